// Scene objects: a name, a tag, an active flag, a parent with ordered children,
// components, and a 2D transform (z is carried along for the camera's depth).
// User-interface objects also have a rectangle: anchors, pivot, anchored position
// and size inside the parent's rectangle, as user-interface layouts usually work.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// 2D affine transform: [a c tx; b d ty].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    // False for a transform that squashes the plane to a line or a point (a scale of 0):
    // no point maps back into it. Inverse() of such a transform is the identity, so a
    // caller that maps screen points into an object checks this first.
    bool Invertible() const;
    Affine Inverse() const;
    static Affine TRS(Vec2 t, float rotationDeg, Vec2 s);
};

struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    ~GameObject() override;

    // --- creation and destruction ---
    // A new object in the scene being built or the active scene, or under parent.
    static GameObject* Create(std::string_view name, GameObject* parent = nullptr);
    // A user-interface object (with a rectangle) under parent.
    static GameObject* CreateUI(std::string_view name, GameObject* parent, Vec2 size = {100, 100});
    // A template: kept by the current scene, never updated, drawn or found; copied
    // by Instantiate.
    static GameObject* CreateTemplate(std::string_view name);
    // Copies the object with all children and components. Handles inside the copy
    // that pointed into the original subtree point into the copy.
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Vec3 position, GameObject* parent = nullptr);
    // Deferred: the object goes at the end of the frame (or after delay seconds of game time).
    static void Destroy(GameObject* obj, float delay = 0);
    static void Destroy(Component* component);
    // Moves the object's root to the objects that survive scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    // --- finding ---
    // Active objects of loaded scenes only. A path "A/B/C" starts at a root named A.
    // A miss returns null and writes a debug line naming the path.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // A path relative to this object ("PopUps/PopUpMessage"); inactive objects included.
    GameObject* FindChild(std::string_view path) const;

    // --- hierarchy ---
    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    int ChildCount() const { return int(children_.size()); }
    GameObject* Child(int i) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    Scene* GetScene() const { return scene_; }

    // --- active state ---
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Off for one of several alternatives that a run shows at most one of (each hospital's
    // room, say): while the object is inactive, a screen made ahead leaves its pictures out.
    void SetMadeAheadWhileInactive(bool madeAhead) { madeAheadWhileInactive_ = madeAhead; }
    bool madeAheadWhileInactive() const { return madeAheadWhileInactive_; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into `out` (cleared first), for callers that ask every frame and keep the buffer.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Calls OnMessage(message, argument) on every component; true if one handled it.
    bool SendMessage(std::string_view message, std::string_view argument = {});

    // --- transform ---
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees);
    float rotation() const;
    void SetRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec2 lossyScale() const;
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    // --- rectangle (user-interface objects) ---
    bool IsRect() const { return bool(rect_); }
    RectData& MakeRect();
    const RectData* Rect() const { return rect_.get(); }
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const;
    void SetSizeDelta(Vec2 s);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    // Stretches to the parent's rectangle with the given insets (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Size of this object's rectangle in its own units (0 for non-rect objects).
    Vec2 RectSize() const;
    // The rectangle in local coordinates (minimum corner and size).
    engine::Rect LocalRect() const;

    bool IsTemplate() const;
    bool IsDestroyQueued() const { return destroyQueued_; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;
    GameObject() = default;

    void AttachComponent(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    std::unique_ptr<GameObject> DetachFromParent();
    Vec2 AnchorReference() const;  // in the parent's local space
    static void CollectComponents(GameObject* root, std::vector<Component*>& out, bool includeInactive);

    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool madeAheadWhileInactive_ = true;

    Vec3 localPosition_;  // for rect objects only z is used; x,y come from the rectangle
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::unique_ptr<RectData> rect_;
};

// ---- templates ----
namespace detail {
std::vector<GameObject*> AllLiveObjects(bool includeInactive);
bool ObjectIsLive(const GameObject* obj);
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (T* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* o : detail::AllLiveObjects(includeInactive))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* o : detail::AllLiveObjects(includeInactive))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

}  // namespace engine
