#include "engine/physics/ContactWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

using ColliderId = ContactWorld::ColliderId;
using ContactEvent = ContactWorld::ContactEvent;

// Low bits: slot index + 1 (so that no valid id is 0); high bits: the slot's generation.
constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;
constexpr uint32_t kMaxSlots = kIndexMask;

ColliderId MakeId(uint32_t index, uint32_t generation) { return (generation << kIndexBits) | (index + 1); }

// A pair is keyed by its two ids, smaller first, so that sorting keys sorts pairs by (a, b).
uint64_t PairKey(ColliderId x, ColliderId y) {
    if (x > y) std::swap(x, y);
    return (uint64_t(x) << 32) | y;
}
ColliderId KeyA(uint64_t key) { return ColliderId(key >> 32); }
ColliderId KeyB(uint64_t key) { return ColliderId(key & 0xffffffffu); }

// The Box2D form of a collider placed in the world.
struct Geometry {
    ColliderShape::Kind kind = ColliderShape::Box;
    b2PolygonShape box;
    b2CircleShape circle;
    b2Transform xf;
    b2AABB aabb;

    const b2Shape* Shape() const { return kind == ColliderShape::Box ? static_cast<const b2Shape*>(&box) : &circle; }

    void Build(const ColliderShape& shape, const ColliderPose& pose) {
        const float sx = pose.scale.x, sy = pose.scale.y;
        const b2Vec2 centre(shape.offset.x * sx, shape.offset.y * sy);
        xf.Set(b2Vec2(pose.position.x, pose.position.y), pose.rotationDeg * kDeg2Rad);
        kind = shape.kind;
        if (kind == ColliderShape::Box) {
            box.SetAsBox(std::fabs(shape.size.x * sx) * 0.5f, std::fabs(shape.size.y * sy) * 0.5f, centre, 0.f);
            // Box2D gives polygons a skin of 0.01 units for its solver; triggers want the exact box.
            box.m_radius = 0.f;
        } else {
            circle.m_p = centre;
            circle.m_radius = std::fabs(shape.radius) * std::max(std::fabs(sx), std::fabs(sy));
        }
        Shape()->ComputeAABB(&aabb, xf, 0);
    }

    bool Overlaps(const Geometry& other) const {
        return b2TestOverlap(aabb, other.aabb) && b2TestOverlap(Shape(), 0, other.Shape(), 0, xf, other.xf);
    }
};

}  // namespace

struct ContactWorld::Impl {
    struct Slot {
        ColliderShape shape;
        ColliderPose pose;
        Geometry geometry;
        int32 proxy = b2_nullNode;
        uint32_t generation = 0;
        bool alive = false;
        bool enabled = false;
        bool queued = false;         // in `pending`
        bool geometryStale = false;  // shape or pose changed since the tree last saw it
        bool contactsStale = false;  // its contacts must be searched again at the next Step
    };

    std::vector<Slot> slots;
    std::deque<uint32_t> freeSlots;  // first in, first out, so generations wrap as late as possible
    size_t count = 0;
    b2DynamicTree tree;
    std::vector<uint32_t> pending;   // slots changed since the last Step
    std::vector<uint64_t> touching;  // sorted pairs that overlapped at the last Step
    std::vector<uint64_t> next, merged;
    std::vector<uint64_t> enters, stays;
    std::vector<ContactEvent> events;
    Work work;

    Slot* Find(ColliderId id) {
        const uint32_t low = id & kIndexMask;
        if (low == 0 || low > slots.size()) return nullptr;
        Slot& s = slots[low - 1];
        return s.alive && s.generation == (id >> kIndexBits) ? &s : nullptr;
    }
    const Slot* Find(ColliderId id) const { return const_cast<Impl*>(this)->Find(id); }

    ColliderId IdOf(uint32_t index) const { return MakeId(index, slots[index].generation); }

    void Enqueue(uint32_t index) {
        Slot& s = slots[index];
        if (!s.queued) {
            s.queued = true;
            pending.push_back(index);
        }
    }
    void Touch(Slot& s, bool geometry) {
        s.geometryStale = s.geometryStale || geometry;
        s.contactsStale = true;
        Enqueue(uint32_t(&s - slots.data()));
    }

    // Moves the proxies of changed colliders. MoveProxy re-inserts a proxy only once its
    // collider has left the fattened box the tree holds for it (Box2D's margin of 0.1 units,
    // stretched along the last displacement), so a collider creeping along costs no tree work.
    void FlushGeometry() {
        for (uint32_t index : pending) {
            Slot& s = slots[index];
            if (!s.alive || !s.geometryStale) continue;
            const b2Vec2 oldCentre = s.geometry.aabb.GetCenter();
            s.geometry.Build(s.shape, s.pose);
            ++work.placements;
            tree.MoveProxy(s.proxy, s.geometry.aabb, s.geometry.aabb.GetCenter() - oldCentre);
            s.geometryStale = false;
        }
    }

    // Adds to `next` every enabled collider that overlaps the one at `index`.
    void FindContacts(uint32_t index) {
        struct Query {
            Impl* world;
            uint32_t self;
            bool QueryCallback(int32 proxy) {
                const auto other = uint32_t(reinterpret_cast<uintptr_t>(world->tree.GetUserData(proxy)));
                const Slot& o = world->slots[other];
                if (other != self && o.enabled && world->slots[self].geometry.Overlaps(o.geometry))
                    world->next.push_back(PairKey(world->IdOf(self), world->IdOf(other)));
                return true;
            }
        } query{this, index};
        ++work.searches;
        tree.Query(&query, slots[index].geometry.aabb);
    }

    void Step() {
        events.clear();
        FlushGeometry();

        // Pairs of unchanged, enabled colliders keep their state (and stay sorted); the pairs of
        // changed colliders are found again below, after them.
        next.clear();
        for (uint64_t key : touching) {
            const Slot* a = Find(KeyA(key));
            const Slot* b = Find(KeyB(key));
            if (a && b && a->enabled && b->enabled && !a->contactsStale && !b->contactsStale) next.push_back(key);
        }
        const auto kept = std::ptrdiff_t(next.size());
        for (uint32_t index : pending) {
            Slot& s = slots[index];
            s.queued = false;
            if (s.alive && s.enabled && s.contactsStale) FindContacts(index);
            s.contactsStale = false;
        }
        pending.clear();
        // Only the found pairs need sorting; a pair of two changed colliders is found from both
        // sides. No found pair is among the kept ones, which have no changed side.
        if (next.size() > size_t(kept)) {
            std::sort(next.begin() + kept, next.end());
            next.erase(std::unique(next.begin() + kept, next.end()), next.end());
            merged.clear();
            std::merge(next.begin(), next.begin() + kept, next.begin() + kept, next.end(), std::back_inserter(merged));
            next.swap(merged);
        }

        enters.clear();
        stays.clear();
        size_t i = 0, j = 0;
        while (i < touching.size() || j < next.size()) {
            if (j == next.size() || (i < touching.size() && touching[i] < next[j])) {
                events.push_back({KeyA(touching[i]), KeyB(touching[i]), ContactEvent::Exit});
                ++i;
            } else if (i == touching.size() || next[j] < touching[i]) {
                enters.push_back(next[j++]);
            } else {
                stays.push_back(next[j]);
                ++i;
                ++j;
            }
        }
        for (uint64_t key : enters) events.push_back({KeyA(key), KeyB(key), ContactEvent::Enter});
        for (uint64_t key : stays) events.push_back({KeyA(key), KeyB(key), ContactEvent::Stay});
        touching.swap(next);
    }
};

ContactWorld::ContactWorld() : impl_(std::make_unique<Impl>()) {}
ContactWorld::~ContactWorld() = default;
ContactWorld::ContactWorld(ContactWorld&&) noexcept = default;
ContactWorld& ContactWorld::operator=(ContactWorld&&) noexcept = default;

ContactWorld::ColliderId ContactWorld::Add(ColliderShape shape, ColliderPose pose, bool enabled) {
    Impl& w = *impl_;
    uint32_t index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.front();
        w.freeSlots.pop_front();
    } else if (w.slots.size() < kMaxSlots) {
        index = uint32_t(w.slots.size());
        w.slots.emplace_back();
    } else {
        Log::Write("ContactWorld: too many colliders, Add refused");
        return kInvalidId;
    }
    Impl::Slot& s = w.slots[index];
    s.shape = shape;
    s.pose = pose;
    s.enabled = enabled;
    s.alive = true;
    s.geometry.Build(shape, pose);
    ++w.work.placements;
    s.proxy = w.tree.CreateProxy(s.geometry.aabb, reinterpret_cast<void*>(uintptr_t(index)));
    s.geometryStale = false;
    s.contactsStale = true;
    w.Enqueue(index);
    ++w.count;
    return w.IdOf(index);
}

void ContactWorld::Remove(ColliderId id) {
    Impl& w = *impl_;
    Impl::Slot* s = w.Find(id);
    if (!s) return;
    w.tree.DestroyProxy(s->proxy);
    s->proxy = b2_nullNode;
    s->alive = false;
    s->generation = (s->generation + 1) & kGenerationMask;
    w.freeSlots.push_back(uint32_t(s - w.slots.data()));
    --w.count;
}

void ContactWorld::SetShape(ColliderId id, ColliderShape shape) {
    Impl::Slot* s = impl_->Find(id);
    if (!s || s->shape == shape) return;
    s->shape = shape;
    impl_->Touch(*s, true);
}

void ContactWorld::SetPose(ColliderId id, ColliderPose pose) {
    Impl::Slot* s = impl_->Find(id);
    if (!s || s->pose == pose) return;
    s->pose = pose;
    impl_->Touch(*s, true);
}

void ContactWorld::SetEnabled(ColliderId id, bool enabled) {
    Impl::Slot* s = impl_->Find(id);
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    // Switching off needs no search: the next Step drops every pair with a disabled side.
    if (enabled) impl_->Touch(*s, false);
}

bool ContactWorld::Contains(ColliderId id) const { return impl_->Find(id) != nullptr; }

bool ContactWorld::IsEnabled(ColliderId id) const {
    const Impl::Slot* s = impl_->Find(id);
    return s && s->enabled;
}

size_t ContactWorld::Count() const { return impl_->count; }

ContactWorld::Work ContactWorld::WorkDone() const { return impl_->work; }

void ContactWorld::Step() { impl_->Step(); }

const std::vector<ContactWorld::ContactEvent>& ContactWorld::Events() const { return impl_->events; }

bool ContactWorld::Overlaps(ColliderId a, ColliderId b) const {
    const Impl::Slot* sa = impl_->Find(a);
    const Impl::Slot* sb = impl_->Find(b);
    if (!sa || !sb) return false;
    // Built afresh: the cached geometry may not have caught up with the latest SetPose yet.
    Geometry ga, gb;
    ga.Build(sa->shape, sa->pose);
    gb.Build(sb->shape, sb->pose);
    return ga.Overlaps(gb);
}

std::vector<ContactWorld::ColliderId> ContactWorld::QueryPoint(Vec2 worldPoint, bool includeDisabled) {
    Impl& w = *impl_;
    w.FlushGeometry();
    struct Query {
        Impl* world;
        b2Vec2 point;
        bool includeDisabled;
        std::vector<ColliderId> hits;
        bool QueryCallback(int32 proxy) {
            const auto index = uint32_t(reinterpret_cast<uintptr_t>(world->tree.GetUserData(proxy)));
            const Impl::Slot& s = world->slots[index];
            if ((s.enabled || includeDisabled) && s.geometry.Shape()->TestPoint(s.geometry.xf, point))
                hits.push_back(world->IdOf(index));
            return true;
        }
    } query{&w, b2Vec2(worldPoint.x, worldPoint.y), includeDisabled, {}};
    b2AABB box;
    box.lowerBound = box.upperBound = query.point;
    w.tree.Query(&query, box);
    std::sort(query.hits.begin(), query.hits.end());
    return query.hits;
}

}  // namespace engine
