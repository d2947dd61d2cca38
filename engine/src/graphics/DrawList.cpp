/*
 * Walks the scene tree to build either the sorted list of things to draw or the list of pointer
 * targets, so that presses go to what is drawn in front. Walker::Visit numbers components in tree
 * order and hands canvas order, alpha, clipping and input flags down to the children.
 * CollectDrawList sorts by order and then index; RaycastPointer uses the same pair to keep the
 * frontmost target that contains the point.
 */
#include "graphics/DrawList.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/RectMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Quad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Runtime.h"

namespace engine {

Quad ScreenQuad(const Affine& world, Rect r, const ViewMapping& view) {
    auto map = [&](float x, float y) { return view.ToScreen(world.Apply({x, y})); };
    return {map(r.x, r.y + r.h), map(r.x + r.w, r.y + r.h), map(r.x + r.w, r.y), map(r.x, r.y)};
}

namespace {

// What an object passes on to its children. Visit takes it by value, so a change made in one
// branch does not reach its siblings.
struct WalkState {
    int canvasOrder = 0;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;  // screen pixels
};

// The screen bounding box of a rect object's rectangle.
Rect ScreenBox(const GameObject* o, const ViewMapping& view) {
    const Quad q = ScreenQuad(o->WorldMatrix(), o->LocalRect(), view);
    float x0 = q.tl.x, y0 = q.tl.y, x1 = x0, y1 = y0;
    for (const Vec2& p : {q.tl, q.tr, q.br, q.bl}) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of 0, not a negative one: x ranges 0 to 10 and 20 to
    // 30 give x 20 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// One of graphic and collider is set and the other is null.
struct Target {
    int order, index;
    GameObject* obj;
    const Graphic* graphic;  // or
    const Collider2D* collider;
    bool interactable;
    bool clipped;
    Rect clip;
};

struct Walker {
    std::vector<DrawItem>* draws = nullptr;
    std::vector<Target>* targets = nullptr;
    ViewMapping view = ViewMapping::Current();
    int index = 0;

    void Visit(GameObject* o, WalkState st) {
        // Returning here also skips the children, so an inactive or dying object hides its whole
        // subtree.
        if (!o->activeInHierarchy() || o->IsDestroyQueued()) return;
        // State is gathered in a pass of its own, so a group or mask also affects drawables listed
        // before it on the same object.
        for (auto& c : o->Components()) {
            Component* comp = c.get();
            if (!comp->enabled()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                // A nested canvas keeps the order it inherited unless it overrides sorting.
                if (canvas->IsRoot() || canvas->overrideSorting) st.canvasOrder = canvas->sortingOrder;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. The two flags can
                // be switched off on the way down but not on again.
                st.alpha *= group->alpha;
                st.blocksRaycasts = st.blocksRaycasts && group->blocksRaycasts;
                st.interactable = st.interactable && group->interactable;
            } else if (dynamic_cast<RectMask*>(comp) && o->IsRect()) {
                const Rect box = ScreenBox(o, view);
                st.clip = st.clipped ? Overlap(st.clip, box) : box;
                st.clipped = true;
            }
        }
        for (auto& c : o->Components()) {
            Component* comp = c.get();
            if (!comp->enabled()) continue;
            auto* d = dynamic_cast<Drawable*>(comp);
            int order = d ? (d->UsesCanvasOrder() ? st.canvasOrder : d->OwnSortingOrder()) : 0;
            if (d && draws) draws->push_back({order, index, d, st.alpha, st.clipped, st.clip});
            if (targets) {
                if (auto* g = dynamic_cast<Graphic*>(comp); g && g->raycastTarget && st.blocksRaycasts)
                    targets->push_back({order, index, o, g, nullptr, st.interactable, st.clipped, st.clip});
            }
            // Counts enabled components whether or not they were listed, so no two entries from
            // different components share an index.
            ++index;
        }
        if (targets) {
            // Colliders take presses also while switched off; they sort with the object's sprite.
            for (auto& c : o->Components()) {
                if (auto* col = dynamic_cast<Collider2D*>(c.get())) {
                    auto* sr = o->GetComponent<SpriteRenderer>();
                    targets->push_back(
                        {sr ? sr->sortingOrder : 0, index++, o, nullptr, col, st.interactable, st.clipped, st.clip});
                }
            }
        }
        // Children come after their parent and so lie in front of it when the orders are equal.
        for (size_t i = 0; i < o->Children().size(); ++i) Visit(o->Children()[i].get(), st);
    }
};

bool Later(int ao, int ai, int bo, int bi) { return ao != bo ? ao > bo : ai > bi; }

}  // namespace

std::vector<DrawItem> CollectDrawList() {
    std::vector<DrawItem> out;
    Walker w;
    w.draws = &out;
    for (GameObject* r : Runtime::Current().RootsInOrder()) w.Visit(r, {});
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    return out;
}

PointerHit RaycastPointer(Vec2 screen) {
    // Must come before the Walker reads any matrices, so that canvas hit areas match the present
    // camera.
    Canvas::SyncAll();
    std::vector<Target> targets;
    Walker w;
    w.targets = &targets;
    for (GameObject* r : Runtime::Current().RootsInOrder()) w.Visit(r, {});
    ViewMapping view = w.view;
    Vec2 world = view.ToWorld(screen);
    const Target* best = nullptr;
    for (const Target& t : targets) {
        // A target behind the best one so far cannot win, so its shape is not tested at all.
        if (best && !Later(t.order, t.index, best->order, best->index)) continue;
        if (t.clipped && !t.clip.Contains(screen)) continue;  // masked away there
        bool inside = false;
        if (t.graphic) {
            inside = t.graphic->ContainsScreenPoint(screen, view);
        } else if (t.collider) {
            // A collider is a target only for objects that take presses.
            bool wants = false;
            // The search goes up through the parents, so a collider on a child can serve a handler
            // higher up.
            for (GameObject* o = t.obj; o && !wants; o = o->Parent())
                for (auto& c : o->Components())
                    if (c->WantsPointer() && c->isActiveAndEnabled()) {
                        wants = true;
                        break;
                    }
            inside = wants && t.collider->OverlapPoint(world);
        }
        if (inside) best = &t;
    }
    PointerHit hit;
    if (!best) return hit;
    hit.hit = best->obj;
    hit.interactable = best->interactable;
    // A graphic can be hit without anything above it wanting the press; receiver then stays null
    // while hit still names the object.
    for (GameObject* o = best->obj; o; o = o->Parent()) {
        for (auto& c : o->Components())
            if (c->WantsPointer() && c->isActiveAndEnabled()) {
                hit.receiver = o;
                return hit;
            }
    }
    return hit;
}

}  // namespace engine
