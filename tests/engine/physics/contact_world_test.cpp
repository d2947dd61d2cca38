/*
 * Drives a ContactWorld through its public calls and compares whole event vectors, so the order
 * and number of events count as much as their content. Most tests change poses, shapes, enabled
 * states or membership, then take one step through StepEvents; such changes reach the events at
 * the next Step, while Overlaps and QueryPoint answer for the current state at once. A table of
 * placed pairs pins down the overlap test by hand-worked geometry. The random scene then uses that
 * same overlap test on all pairs as the reference for the events of each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/ContactWorld.h"

namespace engine {

// Lets GoogleTest print events readably when a comparison fails.
void PrintTo(const ContactEvent& e, std::ostream* os) {
    // Indexed by the phase's numeric value, so the words have to stand in the order of the
    // enumerators; otherwise a failing test prints the wrong phase.
    static const char* names[] = {"Enter", "Stay", "Exit"};
    *os << "{" << e.a << "," << e.b << " " << names[e.phase] << "}";
}

namespace {

using Id = ContactWorld::ColliderId;
using Phase = ContactEvent::Phase;
using Events = std::vector<ContactEvent>;

// Events name the smaller id first. Sorting here lets a test name the two colliders in either
// order: ids 7 and 3 both ways give the pair 3,7.
ContactEvent Ev(Id x, Id y, Phase phase) { return {std::min(x, y), std::max(x, y), phase}; }

// Returns a copy, so the result of one step stays intact when the world steps again.
Events StepEvents(ContactWorld& world) {
    world.Step();
    return world.Events();
}

// Width and height are full extents, not halves: two Box(1, 1) placed 1 apart just touch.
ColliderShape Box(float w, float h, Vec2 offset = {}) { return ColliderShape::MakeBox({w, h}, offset); }
ColliderShape Circle(float r, Vec2 offset = {}) { return ColliderShape::MakeCircle(r, offset); }
ColliderPose At(float x, float y, float rotationDeg = 0, Vec2 scale = {1, 1}) { return {{x, y}, rotationDeg, scale}; }

// Two unit boxes that overlap where they start; `Separate` moves b well away.
class ContactLifecycle : public ::testing::Test {
protected:
    // Must stay declared before the ids, because members are initialised in this order and both
    // ids come from adding to the world.
    ContactWorld world;
    Id a = world.Add(Box(1, 1), At(0, 0));
    Id b = world.Add(Box(1, 1), At(0.5f, 0));
    void Separate() { world.SetPose(b, At(5, 0)); }
    void Rejoin() { world.SetPose(b, At(0.5f, 0)); }
};

// Five situations in one run: first overlap, lasting overlap, first step apart, still apart, and
// together again. The empty step after the Exit shows that an ended contact is dropped, and the
// last Enter that it can begin anew.
TEST_F(ContactLifecycle, EnterThenStayEachStepThenExitOnce) {
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Enter)}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Stay)}));
    Separate();
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Exit)}));
    EXPECT_EQ(StepEvents(world), Events{});
    Rejoin();
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Enter)}));
}

// A disabled collider leaves its contacts as if it had moved away: one Exit, then silence.
// Enabling it again gives an Enter, not a Stay, because the steps in between had no contact.
TEST_F(ContactLifecycle, DisablingEndsTheContactAndReEnablingStartsItAgain) {
    world.Step();
    world.SetEnabled(b, false);
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Exit)}));
    // Still overlapping, even moved while off, but a disabled collider has no contacts at all.
    world.SetPose(b, At(0.2f, 0));
    EXPECT_EQ(StepEvents(world), Events{});
    EXPECT_EQ(StepEvents(world), Events{});
    world.SetEnabled(b, true);
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Enter)}));
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Stay)}));
}

TEST_F(ContactLifecycle, ColliderAddedDisabledMeetsNothingUntilEnabled) {
    Id c = world.Add(Box(1, 1), At(0, 0.5f), false);
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Enter)}));
    world.SetEnabled(c, true);
    // The new box spans y 0 to 1 and x -0.5 to 0.5, so it overlaps both others. Its two Enters
    // come before the older pair's Stay, although that pair would sort between or before them by
    // id alone.
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, c, Phase::Enter), Ev(b, c, Phase::Enter), Ev(a, b, Phase::Stay)}));
}

// Contacts are judged from step to step, not from call to call. Both switches fall between two
// steps, so neither an Exit nor an Enter may appear.
TEST_F(ContactLifecycle, SwitchedOffAndOnBetweenStepsKeepsTheContact) {
    world.Step();
    world.SetEnabled(a, false);
    world.SetEnabled(a, true);
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Stay)}));
}

// The id is already gone from the world when the Exit is reported, so whoever handles the event
// can't count on looking the collider up.
TEST_F(ContactLifecycle, RemovalReportsExitWithTheRemovedIdOnce) {
    world.Step();
    world.Remove(b);
    EXPECT_FALSE(world.Contains(b));
    EXPECT_EQ(world.Count(), 1u);
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Exit)}));
    EXPECT_EQ(StepEvents(world), Events{});
}

// The replacement has the same shape and place as the removed box. Only its different id separates
// the two; with the id reused, the step would look like an unbroken Stay.
TEST_F(ContactLifecycle, RemovedAndReAddedIsANewColliderAndExitComesFirst) {
    world.Step();
    world.Remove(b);
    Id c = world.Add(Box(1, 1), At(0.5f, 0));  // takes the freed slot
    EXPECT_NE(c, b);
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Exit), Ev(a, c, Phase::Enter)}));
}

// No step runs before the removal, so no contact with the old id exists and no Exit is due. Each
// call with the stale id must leave the new collider alone: had the pose change to x 50 got
// through, the Enter below would be missing.
TEST_F(ContactLifecycle, StaleIdDoesNotReachTheColliderThatReusedItsSlot) {
    world.Remove(b);
    Id c = world.Add(Box(1, 1), At(0.5f, 0));
    world.SetPose(b, At(50, 0));
    world.SetEnabled(b, false);
    world.SetShape(b, Circle(0.01f));
    world.Remove(b);
    EXPECT_TRUE(world.Contains(c));
    EXPECT_TRUE(world.IsEnabled(c));
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, c, Phase::Enter)}));
    EXPECT_FALSE(world.Overlaps(a, b));
}

TEST_F(ContactLifecycle, ShapeChangeAloneStartsAndEndsContacts) {
    Separate();
    world.SetShape(b, Box(1, 1));  // same shape: nothing to do
    EXPECT_EQ(StepEvents(world), Events{});
    world.SetShape(a, Circle(4.7f));  // reaches b's near edge at 4.5
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Enter)}));
    // Now 0.1 short of the edge at 4.5. Neither pose has changed since the last step, so the shape
    // alone has to end the contact.
    world.SetShape(a, Circle(4.4f));
    EXPECT_EQ(StepEvents(world), (Events{Ev(a, b, Phase::Exit)}));
}

TEST(ContactWorld, EventsOfAStepAreExitsThenEntersThenStaysEachByPair) {
    ContactWorld world;
    Id zone1 = world.Add(Box(2, 2), At(0, 0));
    Id zone2 = world.Add(Box(2, 2), At(4, 0));
    Id pad1 = world.Add(Circle(1), At(0, 10));
    Id pad2 = world.Add(Circle(1), At(1, 10));
    Id tool = world.Add(Circle(0.2f), At(0, 0));
    // 1.5 from pad1 and 2.5 from pad2. The radii add up to 2, so it meets pad1 only, and the pads
    // give two pairs, not three.
    Id pad3 = world.Add(Circle(1), At(-1.5f, 10));
    EXPECT_EQ(StepEvents(world),
              (Events{Ev(zone1, tool, Phase::Enter), Ev(pad1, pad2, Phase::Enter), Ev(pad1, pad3, Phase::Enter)}));
    // The tool moves from one zone into the other; the pads stay put.
    world.SetPose(tool, At(4, 0));
    EXPECT_EQ(StepEvents(world), (Events{Ev(zone1, tool, Phase::Exit), Ev(zone2, tool, Phase::Enter),
                                         Ev(pad1, pad2, Phase::Stay), Ev(pad1, pad3, Phase::Stay)}));
}

// Each case places two colliders and says whether their shapes overlap.
struct OverlapCase {
    // Shown through SCOPED_TRACE when a check of this case fails.
    const char* name;
    ColliderShape shapeA;
    ColliderPose poseA;
    ColliderShape shapeB;
    ColliderPose poseB;
    // Holds for both argument orders, and also decides whether the first step reports an Enter.
    bool overlap;
};

// The distances sit close to the limit on purpose. The corner cases have the box corner at (1, 1)
// and the circle's centre at (1.3, 1.3), about 0.424 away, so radius 0.4 misses and 0.45 reaches.
// Turned by 45 degrees, the 2 by 2 box has a corner at x 1.414, which a circle reaching back to
// 1.35 covers. For the offset scaled before turning, (1, 0) becomes (2, 0) and then (0, 2).
const OverlapCase kOverlapCases[] = {
    // Thin boxes: apart while level, crossing once the second is turned; and the other way round,
    // where the turned box still overlaps the small box's bounds but not the box itself.
    {"thin boxes apart while level", Box(4, 0.2f), At(0, 0), Box(4, 0.2f), At(0, 1.2f), false},
    {"thin boxes cross when one is turned 45", Box(4, 0.2f), At(0, 0), Box(4, 0.2f), At(0, 1.2f, 45), true},
    {"small box on a level thin box", Box(4, 0.2f), At(0, 0), Box(0.2f, 0.2f), At(1.5f, 0), true},
    {"small box off a thin box turned 45", Box(4, 0.2f), At(0, 0, 45), Box(0.2f, 0.2f), At(1.5f, 0), false},
    {"thin box turned 90 misses its old end", Box(4, 0.2f), At(0, 0, 90), Box(0.2f, 0.2f), At(1.5f, 0), false},
    // Circles and boxes: near a corner the bounds overlap long before the shapes do.
    {"circle short of a box corner", Box(2, 2), At(0, 0), Circle(0.4f), At(1.3f, 1.3f), false},
    {"circle reaching a box corner", Box(2, 2), At(0, 0), Circle(0.45f), At(1.3f, 1.3f), true},
    {"circle reaching a box side", Box(2, 2), At(0, 0), Circle(0.4f), At(1.35f, 0), true},
    {"circle beside a level box", Box(2, 2), At(0, 0), Circle(0.25f), At(1.6f, 0), false},
    {"circle on the corner of a box turned 45", Box(2, 2), At(0, 0, 45), Circle(0.25f), At(1.6f, 0), true},
    {"circles apart", Circle(0.5f), At(0, 0), Circle(0.5f), At(1.01f, 0), false},
    // Edges: touching counts; a small gap does not (no collision skin).
    {"boxes touching edge to edge", Box(1, 1), At(0, 0), Box(1, 1), At(1, 0), true},
    {"boxes a thousandth apart", Box(1, 1), At(0, 0), Box(1, 1), At(1.001f, 0), false},
    {"circles touching", Circle(0.5f), At(0, 0), Circle(0.5f), At(1, 0), true},
    {"box and circle a thousandth apart", Box(1, 1), At(0, 0), Circle(0.5f), At(1.001f, 0), false},
    // Scale.
    {"box stretched by scale x", Box(1, 1), At(0, 0, 0, {3, 1}), Circle(0.1f), At(1.55f, 0), true},
    {"box unstretched", Box(1, 1), At(0, 0), Circle(0.1f), At(1.55f, 0), false},
    {"negative scale stretches the same", Box(1, 1), At(0, 0, 0, {-3, 1}), Circle(0.1f), At(1.55f, 0), true},
    {"stretched box then turned 90", Box(1, 1), At(0, 0, 90, {4, 1}), Circle(0.05f), At(0, 1.9f), true},
    {"stretched box turned 90 is narrow", Box(1, 1), At(0, 0, 90, {4, 1}), Circle(0.05f), At(1.9f, 0), false},
    {"circle radius takes the larger scale", Circle(0.5f), At(0, 0, 0, {1, 3}), Circle(0.05f), At(1.5f, 0), true},
    {"circle radius takes larger |scale|", Circle(0.5f), At(0, 0, 0, {0.5f, -3}), Circle(0.05f), At(1.5f, 0), true},
    {"circle radius takes the larger scale x", Circle(0.5f), At(0, 0, 0, {-3, 0.5f}), Circle(0.05f), At(0, 1.5f), true},
    {"zero scale box is a point inside", Box(1, 1), At(0, 0, 0, {0, 0}), Box(1, 1), At(0.2f, 0), true},
    // Offsets: scaled (with sign), then rotated counter-clockwise with the object.
    {"offset box", Box(1, 1, {3, 0}), At(0, 0), Circle(0.1f), At(3, 0), true},
    {"offset box leaves the origin", Box(1, 1, {3, 0}), At(0, 0), Circle(0.1f), At(0, 0), false},
    {"offset turns counter-clockwise", Box(0.5f, 0.5f, {1, 0}), At(0, 0, 90), Circle(0.1f), At(0, 1), true},
    {"offset does not turn clockwise", Box(0.5f, 0.5f, {1, 0}), At(0, 0, 90), Circle(0.1f), At(0, -1), false},
    {"offset scaled before turning", Circle(0.2f, {1, 0}), At(0, 0, 90, {2, 1}), Circle(0.1f), At(0, 2), true},
    {"mirrored object mirrors its offset", Circle(0.2f, {1, 0}), At(5, 0, 0, {-1, 1}), Circle(0.1f), At(4, 0), true},
    {"offset circles on moved objects", Circle(0.3f, {0, 1}), At(2, 2), Circle(0.3f, {0, -1}), At(2, 4.5f), true},
};

TEST(ContactWorld, ShapesOverlapAsExpected) {
    for (const OverlapCase& c : kOverlapCases) {
        SCOPED_TRACE(c.name);
        ContactWorld world;
        Id a = world.Add(c.shapeA, c.poseA);
        Id b = world.Add(c.shapeB, c.poseB);
        // Asked before the first Step, so the answer can't depend on contacts found by one. The
        // step below then has to agree with it.
        EXPECT_EQ(world.Overlaps(a, b), c.overlap);
        EXPECT_EQ(world.Overlaps(b, a), c.overlap);
        EXPECT_EQ(StepEvents(world), c.overlap ? Events{Ev(a, b, Phase::Enter)} : Events{});
    }
}

// Only rotations change here; positions stay as they were added. At 45 degrees the centre line of
// bar2 is 1.5 up at the x of the box on its end, so that contact ends, while the other pair starts
// to cross.
TEST(ContactWorld, TurningAThinBoxStartsAndEndsContacts) {
    ContactWorld world;
    // Two thin bars that cross once one is turned, and far away a bar with a box on its end.
    Id bar = world.Add(Box(4, 0.2f), At(0, 0));
    Id above = world.Add(Box(4, 0.2f), At(0, 1.2f));
    Id bar2 = world.Add(Box(4, 0.2f), At(20, 0));
    Id onEnd = world.Add(Box(0.2f, 0.2f), At(21.5f, 0));
    EXPECT_EQ(StepEvents(world), (Events{Ev(bar2, onEnd, Phase::Enter)}));
    world.SetPose(above, At(0, 1.2f, 45));
    world.SetPose(bar2, At(20, 0, 45));
    // The Exit comes first although its pair was added later: the phase outranks the order by
    // pair.
    EXPECT_EQ(StepEvents(world), (Events{Ev(bar2, onEnd, Phase::Exit), Ev(bar, above, Phase::Enter)}));
    world.SetPose(above, At(0, 1.2f, 0));
    world.SetPose(bar2, At(20, 0, 0));
    EXPECT_EQ(StepEvents(world), (Events{Ev(bar, above, Phase::Exit), Ev(bar2, onEnd, Phase::Enter)}));
}

// The turned box covers the points where |x| + |y| is at most about 1.414. So (-0.9, 0.9), with a
// sum of 1.8, is outside it, yet inside its bounds, which reach 1.414 on each axis. The second
// argument set to true brings in disabled colliders as well. No Step is taken in this test.
TEST(ContactWorld, QueryPointIsExactInclusiveAndSorted) {
    ContactWorld world;
    Id turned = world.Add(Box(2, 2), At(0, 0, 45));
    Id circle = world.Add(Circle(1), At(1, 0));
    Id off = world.Add(Box(1, 1), At(0, 0), false);
    using Ids = std::vector<Id>;
    EXPECT_EQ(world.QueryPoint({0, 0}), (Ids{turned, circle}));
    EXPECT_EQ(world.QueryPoint({0, 0}, true), (Ids{turned, circle, off}));
    EXPECT_EQ(world.QueryPoint({-0.9f, 0.9f}), Ids{});  // inside the turned box's bounds only
    EXPECT_EQ(world.QueryPoint({1.35f, 0}), (Ids{turned, circle}));
    EXPECT_EQ(world.QueryPoint({2, 0}), (Ids{circle}));                           // on the circle's edge
    EXPECT_EQ(world.QueryPoint({0.5f, 0.5f}, true), (Ids{turned, circle, off}));  // box corner
    // A pose set since the last Step is already seen.
    world.SetPose(circle, At(10, 0));
    EXPECT_EQ(world.QueryPoint({10, 0}), (Ids{circle}));
    EXPECT_EQ(world.QueryPoint({1.35f, 0}), (Ids{turned}));
    world.Remove(turned);
    // The disabled box still covers this point, but the default query leaves it out.
    EXPECT_EQ(world.QueryPoint({0, 0}), Ids{});
}

// A seeded random scene where colliders creep (within the broad phase's fat margin), jump,
// turn, change shape, switch off and on, and come and go. After every step the events must be
// exactly what comparing a brute-force overlap test of all pairs with the previous step gives.
std::vector<Events> RunRandomScene(uint32_t seed) {
    // The only source of randomness, so a seed replays the same scene within one build. The
    // standard fixes this engine's numbers but not those of the distributions, so another standard
    // library may give another scene.
    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };
    auto randomShape = [&] {
        Vec2 offset = chance(0.3f) ? Vec2{uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)} : Vec2{};
        return chance(0.5f) ? Box(uniform(0.1f, 1.2f), uniform(0.1f, 1.2f), offset)
                            : Circle(uniform(0.05f, 0.6f), offset);
    };
    auto randomPose = [&] {
        // The x scale runs through zero, so mirrored and very thin colliders turn up too.
        Vec2 scale = chance(0.3f) ? Vec2{uniform(-1.5f, 1.5f), uniform(0.5f, 1.5f)} : Vec2{1, 1};
        return ColliderPose{{uniform(0, 10), uniform(0, 6)}, uniform(0, 360), scale};
    };

    ContactWorld world;
    std::vector<Id> ids;
    // Runs parallel to the ids: index i is the same collider in both, and a replacement has to
    // write both.
    std::vector<ColliderPose> poses;
    for (int i = 0; i < 60; ++i) {
        poses.push_back(randomPose());
        ids.push_back(world.Add(randomShape(), poses.back(), chance(0.9f)));
    }

    std::vector<Events> log;
    // Pairs are stored smaller id first, and the set iterates in sorted order, which gives the
    // order by pair within each phase.
    std::set<std::pair<Id, Id>> previous;
    for (int step = 0; step < 300; ++step) {
        for (int k = 0; k < 10; ++k) {
            size_t i = rng() % ids.size();
            float what = uniform(0, 1);
            // Of the changes, 70% creep by at most 0.03 per axis, 10% jump, 10% turn and 10% take
            // a new shape.
            if (what < 0.7f) {
                poses[i].position += Vec2{uniform(-0.03f, 0.03f), uniform(-0.03f, 0.03f)};
            } else if (what < 0.8f) {
                poses[i].position = randomPose().position;
            } else if (what < 0.9f) {
                poses[i].rotationDeg += uniform(-30, 30);
            } else {
                world.SetShape(ids[i], randomShape());
            }
            // Runs after a shape change too, with the pose unchanged, so setting an equal pose is
            // exercised as well.
            world.SetPose(ids[i], poses[i]);
        }
        if (chance(0.3f)) {
            Id id = ids[rng() % ids.size()];
            world.SetEnabled(id, !world.IsEnabled(id));
        }
        // Happens in about 15 of the 300 steps. The old id is still in the previous set and can't
        // be in the current one, so its contacts are expected to exit while the new id's enter.
        if (chance(0.05f)) {
            size_t i = rng() % ids.size();
            world.Remove(ids[i]);
            poses[i] = randomPose();
            ids[i] = world.Add(randomShape(), poses[i]);
        }

        world.Step();

        // The reference: all 1770 pairs of the 60 colliders are tested, with nothing carried over
        // from earlier steps.
        std::set<std::pair<Id, Id>> current;
        for (size_t i = 0; i < ids.size(); ++i)
            for (size_t j = i + 1; j < ids.size(); ++j)
                if (world.IsEnabled(ids[i]) && world.IsEnabled(ids[j]) && world.Overlaps(ids[i], ids[j]))
                    current.insert({std::min(ids[i], ids[j]), std::max(ids[i], ids[j])});
        // Filled in the order the world must report: exits, then enters, then stays.
        Events expected;
        for (auto [a, b] : previous)
            if (!current.count({a, b})) expected.push_back({a, b, Phase::Exit});
        for (auto [a, b] : current)
            if (!previous.count({a, b})) expected.push_back({a, b, Phase::Enter});
        for (auto [a, b] : current)
            if (previous.count({a, b})) expected.push_back({a, b, Phase::Stay});
        EXPECT_EQ(world.Events(), expected) << "seed " << seed << " step " << step;
        // Stops at the first step that differs, so one fault doesn't bring a failure for each
        // later step. That step isn't logged.
        if (world.Events() != expected) break;
        previous = std::move(current);
        log.push_back(world.Events());
    }
    return log;
}

TEST(ContactWorld, RandomSceneMatchesBruteForceEveryStep) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::vector<Events> log = RunRandomScene(seed);
        size_t contacts = 0;
        // Counts events of all phases, Stays included. More than 300 over 300 steps means more
        // than one per step on average; a nearly empty scene could match the reference without
        // proving much.
        for (const Events& events : log) contacts += events.size();
        EXPECT_GT(contacts, 300u) << "the scene should be busy enough to exercise the contacts";
    }
}

// Two separate worlds must agree on ids as well as on order, so neither may depend on memory
// addresses or on state left by the first run.
TEST(ContactWorld, SameScriptGivesTheSameEvents) { EXPECT_EQ(RunRandomScene(7), RunRandomScene(7)); }

}  // namespace
}  // namespace engine
