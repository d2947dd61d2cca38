// Trigger contacts between 2D colliders: boxes and circles placed by a world pose.
// Each Step finds which pairs of enabled colliders overlap and reports, once per pair,
// whether the contact began, goes on or ended. Also answers exact point queries for hit-testing.
//
// Choices this module makes:
// - Ids. A ColliderId packs a slot index and a generation; 0 is never a valid id. An id stays
//   unique until its slot has been reused 4096 times, so a stale id reads as unknown (calls with
//   it are ignored) instead of reaching a newer collider. Ids are handed out deterministically:
//   the same sequence of calls gives the same ids.
// - Overlap is exact and inclusive: boxes have no collision skin, and shapes whose edges merely
//   touch (a gap below about 1e-6 units) count as overlapping. Point queries are inclusive too.
//   A shape scaled to zero area still takes part as the segment or point it collapses to.
// - Events of a step are ordered: all Exits, then all Enters, then all Stays; inside each phase
//   by (a, b), with a < b. Exits come first so that a collider moving from one trigger into
//   another in the same step is seen leaving the old one before it enters the new one.
// - Remove and SetEnabled(id, false) end that collider's contacts at the next Step, which reports
//   each of its pairs as an Exit (for Remove, carrying the now-unknown id). A collider removed or
//   disabled before any Step saw its contact produces nothing.
// - Contacts are the difference between two Steps' states: a collider switched off and on again
//   between two Steps keeps its contacts (Stay), while a removed and re-added one is a new
//   collider with a new id (Exit of the old pairs, Enter of the new).
// - Poses and shapes are applied at the next Step (or the next QueryPoint); setting a value equal
//   to the current one costs nothing, so callers may feed every pose every step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A collider's shape in its object's local space.
struct ColliderShape {
    enum Kind { Box, Circle };
    Kind kind = Box;
    Vec2 offset;          // centre of the shape relative to the object
    Vec2 size{1, 1};      // box: full width and height
    float radius = 0.5f;  // circle

    static ColliderShape MakeBox(Vec2 size, Vec2 offset = {}) { return {Box, offset, size, 0.5f}; }
    static ColliderShape MakeCircle(float radius, Vec2 offset = {}) { return {Circle, offset, {1, 1}, radius}; }
    bool operator==(const ColliderShape&) const = default;
};

// World pose of the object a collider belongs to. The shape is scaled by |scale| (a circle's
// radius by the larger of |sx| and |sy|), its offset is scaled (with sign, so a mirrored object
// mirrors its offset) and rotated, then the whole is placed at position.
struct ColliderPose {
    Vec2 position;
    float rotationDeg = 0;  // counter-clockwise
    Vec2 scale{1, 1};
    bool operator==(const ColliderPose&) const = default;
};

class ContactWorld {
public:
    using ColliderId = uint32_t;
    static constexpr ColliderId kInvalidId = 0;

    struct ContactEvent {
        enum Phase { Enter, Stay, Exit };
        ColliderId a = kInvalidId;  // a < b
        ColliderId b = kInvalidId;
        Phase phase = Enter;
        bool operator==(const ContactEvent&) const = default;
    };

    ContactWorld();
    ~ContactWorld();
    ContactWorld(ContactWorld&&) noexcept;
    ContactWorld& operator=(ContactWorld&&) noexcept;
    ContactWorld(const ContactWorld&) = delete;
    ContactWorld& operator=(const ContactWorld&) = delete;

    // Returns kInvalidId (and logs) only if about a million colliders are already alive.
    ColliderId Add(ColliderShape shape, ColliderPose pose, bool enabled = true);
    void Remove(ColliderId id);
    void SetShape(ColliderId id, ColliderShape shape);
    void SetPose(ColliderId id, ColliderPose pose);
    // A disabled collider takes part in no contact; it can still be found by QueryPoint.
    void SetEnabled(ColliderId id, bool enabled);

    bool Contains(ColliderId id) const;
    bool IsEnabled(ColliderId id) const;  // false for unknown ids
    size_t Count() const;

    // Brings the broad phase up to date, finds the overlapping pairs of enabled colliders and
    // compares them with the previous step's. Events() then holds this step's events.
    void Step();
    // Valid until the next Step.
    const std::vector<ContactEvent>& Events() const;

    // Exact test of the two colliders' current shapes and poses, whether enabled or not and
    // whether a Step has run since they changed or not. False if either id is unknown.
    bool Overlaps(ColliderId a, ColliderId b) const;

    // Colliders whose shape contains the point, in increasing id order. Disabled colliders are
    // included only on request (an object may take presses while its trigger is off).
    std::vector<ColliderId> QueryPoint(Vec2 worldPoint, bool includeDisabled = false);

    // What the world has done since it was made, for tests and benchmarks of a step's cost.
    struct Work {
        uint64_t placements = 0;  // colliders given a new Box2D shape and place (added or changed)
        uint64_t searches = 0;    // colliders whose overlaps were searched in the tree
    };
    Work WorkDone() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

using ContactEvent = ContactWorld::ContactEvent;

}  // namespace engine
