/*
 * Plays random input one event at a time, as a state machine moved on once a frame. While idle it
 * counts down a pause, then StartEvent looks at the scene afresh, rolls for a kind of event and
 * feeds its beginning; later frames carry the event to its end and set the next pause. The
 * monkey's own choices all come from Next, while the hint-follower it lends the finger to has its
 * own random source made from the same seed.
 */
#include "app/Monkey.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"

namespace app {
namespace {

constexpr float kWidth = 1280, kHeight = 720;
// A hint-follower stretch lasts this many seconds of game time: long enough to get through a
// mini-game or most of a patient.
constexpr int kStretchShortest = 20, kStretchLongest = 90;

// The right and bottom edges are outside: x = 1279.5 passes and x = 1280 does not.
bool OnScreen(engine::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight; }

// The exit button ends the session: a monkey that found it would test little else.
bool LeftAlone(const engine::GameObject& object) { return object.name == "ExitButton"; }

// Walks depth first, parent before children, and adds at most one target per object however many
// receivers it carries. An object that is inactive or left alone hides its whole subtree.
void Collect(engine::GameObject& object, std::vector<Monkey::Target>& out) {
    if (!object.activeInHierarchy() || LeftAlone(object)) return;
    bool receiver = false, button = false;
    for (const auto& c : object.Components()) {
        if (!c->enabled() || !c->WantsPointer()) continue;
        if (auto* b = dynamic_cast<engine::Button*>(c.get())) {
            // Skips this component only: another receiver on the same object still makes it a
            // target, then counted as a piece.
            if (!b->interactable) continue;
            button = true;
        }
        receiver = true;
    }
    if (receiver) {
        const engine::Vec2 p = ScreenCentreOf(object);
        if (OnScreen(p)) out.push_back({p, button});
    }
    // Children are visited even when the parent takes no pointer or lies off the screen, since
    // they may have targets of their own.
    for (const auto& child : object.Children()) Collect(*child, out);
}

}  // namespace

engine::Vec2 ScreenCentreOf(const engine::GameObject& o) {
    const engine::ViewMapping view = engine::ViewMapping::Current();
    if (o.IsRect()) {
        const engine::Rect r = o.LocalRect();
        // The middle is found in the object's own space and then transformed, because the
        // rectangle need not be centred on its origin: with x = -50 and w = 200 the middle is at
        // 50.
        return view.ToScreen(o.WorldMatrix().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    }
    return view.ToScreen(o.position().xy());
}

std::vector<Monkey::Target> Monkey::Targets(engine::Runtime& runtime) {
    std::vector<Target> out;
    for (engine::GameObject* root : runtime.RootsInOrder())
        if (root) Collect(*root, out);
    return out;
}

Monkey::Monkey(std::uint64_t seed, long long events, engine::Runtime& runtime)
    : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull),
      events_(events),
      runtime_(runtime),
      follower_(seed, runtime, false) {}

// splitmix64: the monkey's own sequence, so that the game's random source draws exactly what
// it would draw without the monkey (a recorded session then replays the same game).
std::uint64_t Monkey::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

engine::Vec2 Monkey::RandomPoint() {
    // Values in braces are evaluated left to right, so x takes the first draw and y the second; a
    // seed repeats its points only while that order holds.
    return {static_cast<float>(Below(static_cast<int>(kWidth))), static_cast<float>(Below(static_cast<int>(kHeight)))};
}

void Monkey::StartDrag(engine::Vec2 from, engine::Vec2 to) {
    engine::Input& input = engine::Input::Of(runtime_);
    pointer_ = from;
    input.FeedPointerMove(from);
    input.FeedPointerDown(from);
    from_ = from;
    to_ = to;
    frame_ = 0;
    // 6 to 45 frames. The first step of the glide comes with the next BeforeFrame.
    frames_ = 6 + Below(40);
    step_ = Step::Glide;
}

void Monkey::StartEvent() {
    engine::Input& input = engine::Input::Of(runtime_);
    const std::vector<Target> targets = Targets(runtime_);
    std::vector<engine::Vec2> buttons, pieces;
    for (const Target& t : targets) (t.button ? buttons : pieces).push_back(t.point);
    // Counted at the start of the event; done() also waits for Idle, so a last drag or pause is
    // still played out.
    ++eventsDone_;
    const int roll = Below(100);
    // The limits are cumulative, and an empty list passes its share down. With buttons and pieces
    // present, 45 rolls in 100 tap a button, 25 drag and 10 tap anywhere; with neither, all 80
    // become taps anywhere.
    if (roll < 45 && !buttons.empty()) {  // tap a button
        pointer_ = buttons[static_cast<std::size_t>(Below(static_cast<int>(buttons.size())))];
        input.FeedPointerMove(pointer_);
        input.FeedPointerDown(pointer_);
        step_ = Step::Release;
    } else if (roll < 70 && !pieces.empty()) {  // drag a piece onto another target or anywhere
        const engine::Vec2 from = pieces[static_cast<std::size_t>(Below(static_cast<int>(pieces.size())))];
        const engine::Vec2 to = Below(2) == 0 && !targets.empty()
                                    ? targets[static_cast<std::size_t>(Below(static_cast<int>(targets.size())))].point
                                    : RandomPoint();
        StartDrag(from, to);
    } else if (roll < 80) {  // a tap anywhere
        pointer_ = RandomPoint();
        input.FeedPointerMove(pointer_);
        input.FeedPointerDown(pointer_);
        step_ = Step::Release;
    } else if (roll < 85) {  // a swipe anywhere
        StartDrag(RandomPoint(), RandomPoint());
    } else if (roll < 90) {
        input.FeedKey(engine::Key::Back, true);
        input.FeedKey(engine::Key::Back, false);
        wait_ = 1 + Below(30);
    } else if (roll < 93) {
        engine::PauseApplication(runtime_, true);
        step_ = Step::Paused;
        // Counted in calls of BeforeFrame, not in game time, so the pause ends only if the calls
        // go on during it.
        wait_ = 1 + Below(30);
    } else if (roll < 96) {  // the hint-follower plays for a while
        // 20 to 89 seconds, as Below leaves out its upper bound.
        followUntil_ = engine::Time::unscaledTime + kStretchShortest + Below(kStretchLongest - kStretchShortest);
        ++stretches_;
        step_ = Step::Follow;
    } else {  // let the screen's own animations and routines run
        wait_ = 30 + Below(150);
    }
}

void Monkey::BeforeFrame(double) {
    engine::Input& input = engine::Input::Of(runtime_);
    switch (step_) {
        case Step::Release:
            // The release waits for the call after the press, so a frame runs with the finger
            // down.
            input.FeedPointerUp(pointer_);
            step_ = Step::Idle;
            wait_ = 1 + Below(20);
            return;
        case Step::Glide:
            ++frame_;
            // The fraction is exactly 1 on the last step, so the finger arrives at to_ before the
            // hold begins.
            pointer_ = engine::Vec2::Lerp(from_, to_, static_cast<float>(frame_) / static_cast<float>(frames_));
            input.FeedPointerMove(pointer_);
            if (frame_ >= frames_) {
                step_ = Step::Hold;
                wait_ = Below(8);
            }
            return;
        case Step::Hold:
            // With wait_ at 3, three calls pass and the fourth lifts the finger; with 0 the next
            // call does.
            if (wait_-- > 0) return;
            input.FeedPointerUp(pointer_);
            step_ = Step::Idle;
            wait_ = 1 + Below(20);
            return;
        case Step::Paused:
            if (wait_-- > 0) return;
            engine::PauseApplication(runtime_, false);
            step_ = Step::Idle;
            wait_ = 1 + Below(20);
            return;
        case Step::Follow:
            if (engine::Time::unscaledTime < followUntil_) return follower_.BeforeFrame();
            // The stretch can end in the middle of a gesture; without this the finger would still
            // be down when the next event presses.
            follower_.LetGo();
            step_ = Step::Idle;
            wait_ = 1 + Below(20);
            return;
        case Step::Idle:
            if (wait_-- > 0 || eventsDone_ >= events_) return;
            StartEvent();
            return;
    }
}

}  // namespace app
