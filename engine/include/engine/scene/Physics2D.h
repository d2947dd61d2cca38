// Trigger colliders on scene objects. Every collider is a trigger; contacts are
// computed each fixed step between enabled colliders of active objects, and both
// objects' components get OnTriggerEnter2D / Stay / Exit with the other collider.
// Switching a collider or its object off ends its contacts with an exit on the
// next step (delivered to both sides). A destroyed collider's contacts end too,
// but the survivor gets no exit for it, as there is nothing left to hand over.
// Colliders are also pointer targets (also while switched off), see RaycastPointer
// in graphics/DrawList.h.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactWorld.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), offset(o.offset) {}
    Vec2 offset;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual ColliderShape Shape() const = 0;
    ColliderPose Pose() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    ContactWorld::ColliderId Id() const { return id_; }

private:
    ContactWorld::ColliderId id_ = ContactWorld::kInvalidId;
};

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};
    ColliderShape Shape() const override { return ColliderShape::MakeBox(size, offset); }
};

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
    ColliderShape Shape() const override { return ColliderShape::MakeCircle(radius, offset); }
};

class Physics2D {
public:
    ContactWorld& World() { return world_; }
    // One fixed step: poses synced, contacts computed and delivered. Once its buffers have
    // grown to the scene's size, a step allocates nothing.
    void Step();
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    Collider2D* Find(ContactWorld::ColliderId id) const;
    std::vector<Collider2D*> CollidersAt(Vec2 worldPoint);

private:
    struct Registered {
        ContactWorld::ColliderId id;
        Handle<Collider2D> collider;
    };
    // Feeds every collider's shape and pose to the world, which keeps what it was fed last and
    // re-places only the colliders whose values differ.
    void SyncPoses();
    void Deliver(ContactEvent::Phase phase, Collider2D* self, Collider2D* other,
                 std::vector<Handle<Component>>& receivers);

    ContactWorld world_;
    std::vector<Registered> colliders_;                           // walked each step without lookups
    std::unordered_map<ContactWorld::ColliderId, size_t> index_;  // where each id is in colliders_
    // Kept from step to step so that delivering contacts reuses their memory.
    std::vector<ContactEvent> delivering_;
    std::vector<Handle<Component>> receivers_;
    std::vector<Component*> components_;
};

}  // namespace engine
