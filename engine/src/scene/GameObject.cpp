/*
 * Builds, copies, moves and destroys the tree of game objects and computes their places in the
 * world. Once placed, an object is owned by one list: its parent's children, or its scene's roots
 * or templates; parent_, scene_ and owner_ are plain back pointers that must be kept in step with
 * each move. Transforms are stored relative to the parent, and world values are worked out by
 * walking up the tree on each call. Changes of activity run down the tree through
 * UpdateActiveInHierarchy, which tells the Runtime about live objects only, so an object needs its
 * parent, scene and list before that call.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

// ---------------------------------------------------------------- Affine

Affine Affine::operator*(const Affine& o) const {
    // The right-hand matrix is applied first, so parent * local takes a local point to the
    // parent's space. A scale of 2 times a shift by 3 gives a shift of 6.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

namespace {
// The determinant grows with the square of the scale: a scale of 0.001 on both axes gives 1e-6 and
// can still be inverted, while a scale of 0 on either axis cannot.
constexpr float kSingularDeterminant = 1e-12f;
}

bool Affine::Invertible() const { return std::fabs(a * d - b * c) >= kSingularDeterminant; }

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A singular matrix gives a default Affine instead of a division by nearly zero; Invertible
    // tells the two cases apart.
    if (std::fabs(det) < kSingularDeterminant) return {};
    float id = 1.f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The shift is undone after turning it by the inverse: for a scale of 2 and a shift of 6, r.a
    // is 0.5 and r.tx is -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine Affine::TRS(Vec2 t, float rotationDeg, Vec2 s) {
    float r = rotationDeg * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then turns, then shifts. The first two numbers are where the x axis goes: at
    // 90 degrees and scale 1 that is (0, 1).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// ---------------------------------------------------------------- template copies

GameObject::~GameObject() {
    // Runs before the members are destroyed, so the object is already marked dead while its
    // components and children go. The loop below clears owner_, so that a component's destructor
    // finds null there and not an object half gone.
    MarkDead();
    // Children and components go with their object; none of them is live any more.
    for (auto& c : components_) c->owner_ = nullptr;
}

GameObject* GameObject::Create(std::string_view name, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject());
    obj->name = name;
    // Taken before obj is moved into a list, because obj is empty afterwards.
    GameObject* raw = obj.get();
    if (parent) {
        raw->scene_ = parent->scene_;
        raw->parent_ = parent;
        // Nothing is reported to the Runtime here; AttachComponent does that when a component
        // arrives.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* scene = Runtime::Current().SceneForNewObjects();
        raw->scene_ = scene;
        scene->roots.push_back(std::move(obj));
    }
    return raw;
}

GameObject* GameObject::CreateUI(std::string_view name, GameObject* parent, Vec2 size) {
    GameObject* o = Create(name, parent);
    RectData& r = o->MakeRect();
    r.sizeDelta = size;
    r.anchoredPosition = {};  // a new element sits on its anchors, whatever the parent's pivot
    return o;
}

GameObject* GameObject::CreateTemplate(std::string_view name) {
    auto obj = std::unique_ptr<GameObject>(new GameObject());
    obj->name = name;
    GameObject* raw = obj.get();
    Scene* scene = Runtime::Current().SceneForNewObjects();
    raw->scene_ = scene;
    // Kept apart from the roots, which makes ObjectIsLive false for it and everything under it:
    // components added to a template are not reported to the Runtime.
    scene->templates.push_back(std::move(obj));
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    // First every object of the template gets the id its copy will have, so that a
    // handle copied with a component can follow its target into the copy even when
    // that target is copied later (a child, say).
    ObjectTable& table = ObjectTable::Current();
    detail::CopyIds ids;
    struct Reserver {
        // Skips the same queued components and children as Copier below. The two walks must stay
        // in step, or an object would be copied without an id reserved for it.
        static void Run(const GameObject& src, detail::CopyIds& c, ObjectTable& t) {
            c.ids[src.Id().Key()] = t.Reserve();
            for (auto& comp : src.components_)
                if (!comp->destroyQueued_) c.ids[comp->Id().Key()] = t.Reserve();
            for (auto& ch : src.children_)
                if (!ch->destroyQueued_) Run(*ch, c, t);
        }
    };
    Reserver::Run(*original, ids, table);
    std::unique_ptr<GameObject> copy;
    {
        struct Copying {
            // Makes the table of ids available to the code that runs while components are cloned,
            // and takes it away again on every way out of the block, an exception included.
            explicit Copying(detail::CopyIds* c) { detail::tCopying = c; }
            ~Copying() { detail::tCopying = nullptr; }
        } copying(&ids);
        struct Copier {
            static std::unique_ptr<GameObject> Copy(const GameObject& src, const detail::CopyIds& c) {
                auto o = std::unique_ptr<GameObject>(new GameObject());
                o->TakeId(c.Of(src.Id()));
                o->name = src.name;
                o->tag = src.tag;
                // Only the object's own switch is copied. Whether the copy is active in its new
                // place is settled by UpdateActiveInHierarchy at the end.
                o->activeSelf_ = src.activeSelf_;
                o->localPosition_ = src.localPosition_;
                o->localRotation_ = src.localRotation_;
                o->localScale_ = src.localScale_;
                if (src.rect_) o->rect_ = std::make_unique<RectData>(*src.rect_);
                for (auto& comp : src.components_) {
                    if (comp->destroyQueued_) continue;
                    auto cc = comp->CloneComponent();
                    cc->owner_ = o.get();
                    o->components_.push_back(std::move(cc));
                }
                for (auto& ch : src.children_) {
                    if (ch->destroyQueued_) continue;
                    auto cch = Copy(*ch, c);
                    cch->parent_ = o.get();
                    o->children_.push_back(std::move(cch));
                }
                return o;
            }
        };
        copy = Copier::Copy(*original, ids);
    }
    // An id whose object never took it (a component copied without its base's copy) is freed.
    for (auto& [key, id] : ids.ids)
        if (!table.Find(id)) table.Remove(id);
    // Objects keep the scene of their parent, or go to the scene that takes new objects.
    GameObject* raw = copy.get();
    // The original's scene plays no part: a template's copy goes where its new parent is.
    Scene* scene = parent ? parent->scene_ : Runtime::Current().SceneForNewObjects();
    struct SetScene {
        static void Apply(GameObject* o, Scene* s) {
            o->scene_ = s;
            for (auto& ch : o->children_) Apply(ch.get(), s);
        }
    };
    // The whole subtree gets its scene before the activity update, since ObjectIsLive reads it for
    // each object.
    SetScene::Apply(raw, scene);
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        scene->roots.push_back(std::move(copy));
    }
    // Comes last, because what the Runtime does for newly active objects may look at the parent,
    // the scene and the lists.
    raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject* original, Vec3 position, GameObject* parent) {
    GameObject* o = Instantiate(original, parent);
    // The copy is already in the tree, and reported if active, when it gets this position, which
    // is in world coordinates.
    if (o) o->SetPosition(position);
    return o;
}

void GameObject::Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (delay > 0) {
        // A delayed destroy is a routine of the runtime: it survives the caller.
        Handle<GameObject> h(obj);
        struct Later {
            // The values are parameters because a coroutine keeps its parameters in its own frame;
            // the captures of a lambda would be gone with the lambda after the first wait.
            static Routine Run(Handle<GameObject> target, float seconds) {
                co_await Seconds(seconds);
                // The target may have been destroyed during the wait; the handle then tests false
                // and nothing is done.
                if (target) GameObject::Destroy(target.get());
            }
        };
        Runtime::Current().Routines().Start(nullptr, "destroy", Later::Run(h, delay));
        return;
    }
    // Nothing leaves the tree here. Copies and searches in the meantime skip objects whose
    // destroyQueued_ is set.
    Runtime::Current().QueueDestroy(obj);
}

void GameObject::Destroy(Component* component) {
    if (component) Runtime::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // A child cannot change scene without its parent, so the whole tree it belongs to is kept.
    GameObject* root = obj->Root();
    Runtime& rt = Runtime::Current();
    Scene* target = rt.PersistentScene();
    if (root->scene_ == target) return;
    Scene* from = root->scene_;
    auto& roots = from->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
    // A tree that is not among the roots, such as a template, stays where it is.
    if (it == roots.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    struct SetScene {
        static void Apply(GameObject* o, Scene* s) {
            o->scene_ = s;
            for (auto& ch : o->children_) Apply(ch.get(), s);
        }
    };
    SetScene::Apply(root, target);
    target->roots.push_back(std::move(owned));
}

// ---------------------------------------------------------------- finding

namespace detail {
// Lists a parent before its children, and siblings in their order. An object that is queued for
// destruction, or inactive when those are not wanted, hides its whole subtree.
static void Collect(GameObject* o, bool includeInactive, std::vector<GameObject*>& out) {
    if (!includeInactive && !o->activeInHierarchy()) return;
    if (o->IsDestroyQueued()) return;
    out.push_back(o);
    for (auto& ch : o->Children()) Collect(ch.get(), includeInactive, out);
}

std::vector<GameObject*> AllLiveObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    if (!Runtime::Exists()) return out;
    for (GameObject* r : Runtime::Current().RootsInOrder()) Collect(r, includeInactive, out);
    return out;
}

bool ObjectIsLive(const GameObject* obj) {
    // A scene still being built has no live objects, so nothing in it is reported to the Runtime.
    // Activity plays no part: an inactive object can be live.
    if (!obj || !obj->GetScene() || obj->GetScene()->building) return false;
    return !obj->IsTemplate();
}
}  // namespace detail

// Cuts the first name off the path: "a/b/c" returns "a" and leaves "b/c", while "c" returns "c"
// and leaves nothing.
static std::string_view NextSegment(std::string_view& path) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return seg;
}

GameObject* GameObject::Find(std::string_view path) {
    if (path.empty() || !Runtime::Exists()) return nullptr;
    const auto search = [](std::string_view where) -> GameObject* {
        // The path is known not to be empty, so front() is valid. "/Menu" then means the same as
        // "Menu" and is looked for at any depth.
        if (where.front() == '/') where.remove_prefix(1);
        if (where.find('/') == std::string_view::npos) {
            // A name without a slash takes the first match in tree order. The list of all active
            // objects is built anew for each call, so callers that need the object often should
            // keep a handle.
            for (GameObject* o : detail::AllLiveObjects(false))
                if (o->name == where) return o;
            return nullptr;
        }
        std::string_view rest = where;
        std::string_view first = NextSegment(rest);
        // A path with a slash must start at a root. Several roots may share a name, so a root that
        // lacks the rest of the path does not end the search.
        for (GameObject* r : Runtime::Current().RootsInOrder()) {
            if (r->name != first || !r->activeInHierarchy() || r->destroyQueued_) continue;
            GameObject* found = r->FindChild(rest);
            // FindChild also returns inactive objects, so activity is checked here.
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    };
    GameObject* found = search(path);
    // A miss is not an error (callers skip the step that needed the object), but a misspelt
    // or renamed path would otherwise leave that step undone without a trace.
    if (!found) Log::Debug(std::string("Find: no active object at \"").append(path).append("\""));
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Inactive objects are not seen, and the first match in tree order wins.
    for (GameObject* o : detail::AllLiveObjects(false))
        if (o->tag == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : detail::AllLiveObjects(false))
        if (o->tag == tag) out.push_back(o);
    return out;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        std::string_view seg = NextSegment(path);
        // Empty parts are skipped, so "a//b" equals "a/b"; an empty path gives the object itself.
        if (seg.empty()) continue;
        const GameObject* next = nullptr;
        if (seg == "..") {
            next = cur->parent_;
        } else {
            // Takes the first child of that name and does not come back to try a second one if the
            // rest of the path fails. Inactive children count.
            for (auto& ch : cur->children_)
                if (ch->name == seg && !ch->destroyQueued_) {
                    next = ch.get();
                    break;
                }
        }
        // Also reached when ".." is asked of an object without a parent.
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// ---------------------------------------------------------------- hierarchy

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

GameObject* GameObject::Child(int i) const {
    if (i < 0 || i >= int(children_.size())) return nullptr;
    return children_[size_t(i)].get();
}

// Hands the ownership to the caller: dropping the result destroys the object. scene_ is left as it
// was, so SetParent can still find the roots to put it in.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (scene_) {
        list = &scene_->roots;
        // An object without a parent is either a root or a template; when it is not among the
        // roots, the templates are searched.
        if (std::none_of(list->begin(), list->end(), [&](auto& p) { return p.get() == this; }))
            list = &scene_->templates;
    }
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so making an object its own parent is refused too.
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values depend on the old parents, so they are read before the object is detached.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    std::unique_ptr<GameObject> owned = DetachFromParent();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        struct SetScene {
            static void Apply(GameObject* o, Scene* s) {
                o->scene_ = s;
                for (auto& ch : o->children_) Apply(ch.get(), s);
            }
        };
        SetScene::Apply(this, parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        scene_->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // SetPosition and SetRotation work from the new parent, so parent_ must be set by now.
        // Without worldPositionStays the local values, or a rectangle's anchoredPosition, are kept
        // and the object may move on screen.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. Under a parent
        // scaled to 0 no local scale can keep it, so the world value is stored as it is.
        localScale_.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        localScale_.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
    }
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int GameObject::SiblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return int(i);
    // An object found in neither list also gets 0.
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
    if (!list) return;
    int cur = SiblingIndex();
    // Indexes outside the list are brought to its ends, which SetAsLastSibling relies on with its
    // very large number.
    if (index < 0) index = 0;
    if (index >= int(list->size())) index = int(list->size()) - 1;
    if (cur == index) return;
    auto owned = std::move((*list)[size_t(cur)]);
    list->erase(list->begin() + cur);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    list->insert(list->begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Starts at the object itself, so an object counts as its own child. A null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Only the top object of a template stands in the scene's list, so the walk goes up to it first.
bool GameObject::IsTemplate() const {
    const GameObject* r = this;
    while (r->parent_) r = r->parent_;
    if (!r->scene_) return false;
    for (auto& t : r->scene_->templates)
        if (t.get() == r) return true;
    return false;
}

// ---------------------------------------------------------------- active state

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // activeSelf_ is the object's own switch; it takes effect only while every parent is active as
    // well.
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool live = detail::ObjectIsLive(this);
    if (now != activeInHierarchy_) {
        // The flag is kept up to date in templates and unfinished scenes too; only the report to
        // the Runtime is held back for them.
        activeInHierarchy_ = now;
        if (live && Runtime::Exists()) {
            if (now)
                Runtime::Current().OnBecameActive(this);
            else
                Runtime::Current().OnBecameInactive(this);
        }
    } else if (now && live && Runtime::Exists()) {
        // Freshly copied or re-parented objects may hold components not awake yet.
        Runtime::Current().OnBecameActive(this);
    }
    // Awake and OnEnable may add or remove children: walk a snapshot by handle.
    if (children_.empty()) return;
    // A child destroyed meanwhile gives a null handle, and one moved to another parent was already
    // updated by SetParent. The children get activeInHierarchy_ as it is then, since a callback
    // above may have changed it.
    std::vector<Handle<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& h : kids)
        if (GameObject* ch = h.get(); ch && ch->parent_ == this) ch->UpdateActiveInHierarchy(activeInHierarchy_);
}

// ---------------------------------------------------------------- components

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // On an inactive object or a template the component waits; UpdateActiveInHierarchy reports the
    // object once it is live and active.
    if (activeInHierarchy_ && detail::ObjectIsLive(this)) Runtime::Current().OnBecameActive(this);
    (void)raw;
}

bool GameObject::SendMessage(std::string_view message, std::string_view argument) {
    bool handled = false;
    // Goes by index because OnMessage may add components, which can move the vector's storage.
    // Each component gets the message even after another has handled it.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyQueued_ && components_[i]->OnMessage(message, argument)) handled = true;
    return handled;
}

// ---------------------------------------------------------------- transform

Vec2 GameObject::AnchorReference() const {
    // Finds the point, in the parent's space, from which anchoredPosition is counted.
    if (!rect_) return {};
    Vec2 psize = parent_ ? parent_->RectSize() : Vec2{};
    Vec2 ppivot = parent_ && parent_->rect_ ? parent_->rect_->pivot : Vec2{0.5f, 0.5f};
    // The parent's lower corner seen from its pivot: a parent of 200 × 100 with its pivot in the
    // middle gives (-100, -50).
    Vec2 pmin{-ppivot.x * psize.x, -ppivot.y * psize.y};
    const RectData& r = *rect_;
    // Where the anchors lie apart, the object's own pivot picks the point between them. Anchors 0
    // and 1 with pivot 0.5 give 0.5, the middle of that parent, so x is -100 + 0.5 * 200 = 0.
    Vec2 anchor{r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x,
                r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y};
    return {pmin.x + anchor.x * psize.x, pmin.y + anchor.y * psize.y};
}

Vec3 GameObject::localPosition() const {
    if (!rect_) return localPosition_;
    // A rectangle's x and y are not stored but worked out here, so they follow the parent when its
    // size changes. Only z comes from localPosition_.
    Vec2 p = AnchorReference() + rect_->anchoredPosition;
    return {p.x, p.y, localPosition_.z};
}

void GameObject::SetLocalPosition(Vec3 p) {
    if (rect_) {
        // The reverse of localPosition(): the reference point is taken off again, so that reading
        // the position gives back p.
        rect_->anchoredPosition = p.xy() - AnchorReference();
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
    }
}

Affine GameObject::LocalMatrix() const {
    Vec3 lp = localPosition();
    return Affine::TRS(lp.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine GameObject::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each parent is multiplied on the left, so its transform is applied after those of the
    // objects below it.
    for (const GameObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 GameObject::position() const {
    Vec3 lp = localPosition();
    float z = lp.z;
    // Depth is a plain sum along the parents; their scale and rotation do not touch it.
    for (const GameObject* p = parent_; p; p = p->parent_) z += p->localPosition().z;
    if (!parent_) return lp;
    Vec2 w = parent_->WorldMatrix().Apply(lp.xy());
    return {w.x, w.y, z};
}

void GameObject::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // Goes back through the parent's matrix, so a world position can be kept only if that matrix
    // can be inverted.
    Vec2 local = parent_->WorldMatrix().Inverse().Apply(p.xy());
    float pz = parent_->position().z;
    SetLocalPosition({local.x, local.y, p.z - pz});
}

void GameObject::SetLocalRotation(float degrees) { localRotation_ = degrees; }

float GameObject::rotation() const {
    float r = localRotation_;
    // The sum is not brought back into one turn: 270 under 180 gives 450.
    for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

// Under a parent turned by 30, a world angle of 90 is stored as 60.
void GameObject::SetRotation(float degrees) { localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.f); }

void GameObject::SetLocalScale(Vec3 s) { localScale_ = s; }

Vec2 GameObject::lossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    // Multiplies axis by axis and leaves rotation out, so it is not exact where a turned object
    // lies under an unevenly scaled parent.
    for (const GameObject* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
    }
    return s;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec2 w = WorldMatrix().Apply(local.xy());
    // As in position(), z is only added and not scaled.
    return {w.x, w.y, position().z + local.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec2 l = WorldMatrix().Inverse().Apply(world.xy());
    return {l.x, l.y, world.z - position().z};
}

// ---------------------------------------------------------------- rectangle

RectData& GameObject::MakeRect() {
    if (!rect_) {
        // Once rect_ exists, the position is worked out from the anchors. Storing the old one
        // again through SetLocalPosition turns it into an anchoredPosition, so the object stays
        // where it was.
        Vec3 lp = localPosition_;
        rect_ = std::make_unique<RectData>();
        SetLocalPosition(lp);
    }
    return *rect_;
}

// Without a rectangle this is the plain local position, so callers can move both kinds of object
// alike.
Vec2 GameObject::anchoredPosition() const { return rect_ ? rect_->anchoredPosition : localPosition_.xy(); }
void GameObject::SetAnchoredPosition(Vec2 p) {
    if (rect_)
        rect_->anchoredPosition = p;
    else
        localPosition_ = {p.x, p.y, localPosition_.z};
}
Vec2 GameObject::sizeDelta() const { return rect_ ? rect_->sizeDelta : Vec2{}; }
// Gives the object a rectangle if it has none; reading the size, by contrast, leaves it without
// one.
void GameObject::SetSizeDelta(Vec2 s) { MakeRect().sizeDelta = s; }
void GameObject::SetAnchors(Vec2 min, Vec2 max) {
    RectData& r = MakeRect();
    // anchoredPosition is not adjusted, so the object moves when new anchors shift its reference
    // point.
    r.anchorMin = min;
    r.anchorMax = max;
}
void GameObject::SetPivot(Vec2 pivot) { MakeRect().pivot = pivot; }

void GameObject::StretchToParent(float left, float bottom, float right, float top) {
    RectData& r = MakeRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    // With the anchors on the parent's corners, sizeDelta is what is added to the parent's size.
    // For a width of 200, left 10 and right 30 give -40, so 160 wide; the centre moves by (10 -
    // 30) / 2 = -10, and the edges lie at -90 and 70 from the parent's middle.
    r.sizeDelta = {-(left + right), -(bottom + top)};
    r.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Vec2 GameObject::RectSize() const {
    if (!rect_) return {};
    Vec2 psize = parent_ ? parent_->RectSize() : Vec2{};
    // Anchors that coincide add nothing, and sizeDelta is then the size itself. A parent without a
    // rectangle counts as size 0.
    return {rect_->sizeDelta.x + (rect_->anchorMax.x - rect_->anchorMin.x) * psize.x,
            rect_->sizeDelta.y + (rect_->anchorMax.y - rect_->anchorMin.y) * psize.y};
}

engine::Rect GameObject::LocalRect() const {
    Vec2 size = RectSize();
    Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
    // The pivot is the origin: 160 × 40 with its pivot in the middle starts at (-80, -20). An
    // object without a rectangle gives an empty one at the origin.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
