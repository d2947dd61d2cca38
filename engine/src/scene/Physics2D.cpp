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
    index_[c->Id()] = colliders_.size();
    colliders_.push_back({c->Id(), Handle<Collider2D>(c)});
}

// The last collider takes the place of the one that goes, so a scene of many colliders is
// unloaded in linear time. The order they are fed in does not change what the world reports.
void Physics2D::Unregister(Collider2D* c) {
    auto it = index_.find(c->Id());
    if (it == index_.end()) return;
    const size_t at = it->second;
    index_.erase(it);
    if (at + 1 != colliders_.size()) {
        colliders_[at] = colliders_.back();
        index_[colliders_[at].id] = at;
    }
    colliders_.pop_back();
}

Collider2D* Physics2D::Find(ContactWorld::ColliderId id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : colliders_[it->second].collider.get();
}

void Physics2D::SyncPoses() {
    for (const Registered& r : colliders_) {
        Collider2D* c = r.collider.get();
        if (!c || !c->gameObject()) continue;
        // Shapes may be edited by game code at any time; poses follow the objects.
        world_.SetShape(r.id, c->Shape());
        world_.SetPose(r.id, c->Pose());
    }
}

void Physics2D::Step() {
    SyncPoses();
    world_.Step();
    // Callbacks may add, remove or switch colliders, which only the next Step looks at; the
    // events are still copied, into a buffer of our own, in case a callback steps the world.
    // A nested Step finds the buffers taken and makes its own.
    std::vector<ContactEvent> events = std::move(delivering_);
    events.assign(world_.Events().begin(), world_.Events().end());
    std::vector<Handle<Component>> receivers = std::move(receivers_);
    for (const ContactEvent& e : events) {
        Handle<Collider2D> a(Find(e.a)), b(Find(e.b));
        if (!a || !b) continue;
        Deliver(e.phase, a.get(), b.get(), receivers);
        if (a && b) Deliver(e.phase, b.get(), a.get(), receivers);
    }
    delivering_ = std::move(events);
    receivers_ = std::move(receivers);
}

void Physics2D::Deliver(ContactEvent::Phase phase, Collider2D* self, Collider2D* other,
                        std::vector<Handle<Component>>& receivers) {
    GameObject* o = self->gameObject();
    if (!o || o->IsDestroyQueued()) return;
    o->GetComponents(components_);
    receivers.clear();
    for (Component* c : components_) receivers.emplace_back(c);
    for (const Handle<Component>& h : receivers) {
        Component* c = h.get();
        if (!c) continue;
        switch (phase) {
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
}

std::vector<Collider2D*> Physics2D::CollidersAt(Vec2 worldPoint) {
    SyncPoses();
    std::vector<Collider2D*> out;
    for (auto id : world_.QueryPoint(worldPoint, true))
        if (Collider2D* c = Find(id); c && c->gameObject() && c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
}

}  // namespace engine
