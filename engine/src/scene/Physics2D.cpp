#include "engine/scene/Physics2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

ColliderPose Collider2D::Pose() const {
    GameObject* o = gameObject();
    if (!o) return {};
    return {o->position().xy(), o->rotation(), o->lossyScale()};
}

void Collider2D::Awake() {
    Physics2D& p = Runtime::Current().GetPhysics();
    id_ = p.World().Add(Shape(), Pose(), isActiveAndEnabled());
    p.Register(this);
}

void Collider2D::OnEnable() {
    if (id_) Runtime::Current().GetPhysics().World().SetEnabled(id_, true);
}

void Collider2D::OnDisable() {
    if (id_) Runtime::Current().GetPhysics().World().SetEnabled(id_, false);
}

void Collider2D::OnDestroy() {
    if (!id_) return;
    Physics2D& p = Runtime::Current().GetPhysics();
    p.Unregister(this);
    p.World().Remove(id_);
    id_ = ContactWorld::kInvalidId;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!id_) return false;
    auto hits = Runtime::Current().GetPhysics().World().QueryPoint(worldPoint, true);
    return std::find(hits.begin(), hits.end(), id_) != hits.end();
}

void Physics2D::Register(Collider2D* c) {
    colliders_[c->Id()] = Handle<Collider2D>(c);
    order_.push_back(c->Id());
}

void Physics2D::Unregister(Collider2D* c) {
    colliders_.erase(c->Id());
    order_.erase(std::remove(order_.begin(), order_.end(), c->Id()), order_.end());
}

Collider2D* Physics2D::Find(ContactWorld::ColliderId id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second.get();
}

void Physics2D::Step() {
    for (ContactWorld::ColliderId id : order_) {
        Collider2D* c = Find(id);
        if (!c || !c->gameObject()) continue;
        // Shapes may be edited by game code at any time; poses follow the objects.
        world_.SetShape(id, c->Shape());
        world_.SetPose(id, c->Pose());
    }
    world_.Step();
    const auto events = world_.Events();  // a copy: callbacks may add or remove colliders
    for (const auto& e : events) {
        Handle<Collider2D> a(Find(e.a)), b(Find(e.b));
        if (!a || !b) continue;
        auto deliver = [&](Collider2D* self, Collider2D* other) {
            GameObject* o = self->gameObject();
            if (!o || o->IsDestroyQueued()) return;
            auto comps = o->GetComponents<Component>();
            std::vector<Handle<Component>> handles(comps.begin(), comps.end());
            for (auto& h : handles) {
                Component* c = h.get();
                if (!c) continue;
                switch (e.phase) {
                    case ContactEvent::Enter:
                        c->OnTriggerEnter2D(other);
                        break;
                    case ContactEvent::Stay:
                        c->OnTriggerStay2D(other);
                        break;
                    case ContactEvent::Exit:
                        c->OnTriggerExit2D(other);
                        break;
                }
            }
        };
        deliver(a.get(), b.get());
        if (a && b) deliver(b.get(), a.get());
    }
}

std::vector<Collider2D*> Physics2D::CollidersAt(Vec2 worldPoint) {
    for (ContactWorld::ColliderId id : order_) {
        Collider2D* c = Find(id);
        if (c && c->gameObject()) {
            world_.SetShape(id, c->Shape());
            world_.SetPose(id, c->Pose());
        }
    }
    std::vector<Collider2D*> out;
    for (auto id : world_.QueryPoint(worldPoint, true))
        if (Collider2D* c = Find(id); c && c->gameObject() && c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
}

}  // namespace engine
