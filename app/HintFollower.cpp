#include "app/HintFollower.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/guidance/HintHand.h"

namespace app {
namespace {

constexpr float kPi = 3.14159265f;
// The finger goes down with the hand: a tap a little into the hand's press, a drag when the
// hand has pressed on the item.
constexpr double kTapReaction = game::HintHand::kTapPressSeconds;
constexpr double kDragReaction = game::HintHand::kDragPressSeconds;
// How long a tap's finger stays down, and the pause after a gesture before the next.
constexpr float kTapDownShortest = 0.06f, kTapDownLongest = 0.2f;
constexpr double kRestAfter = 0.3;
constexpr float kLongestWobble = 10;  // pixels off the straight path, at most

std::string Whole(float v) { return std::to_string(std::lround(v)); }

}  // namespace

HintFollower::HintFollower(std::uint64_t seed, engine::Runtime& runtime, bool narrate)
    : random_(seed ^ 0x8CB92BA72F3D8DD7ull), runtime_(runtime), narrate_(narrate) {}

// A point uniformly in the disc of radius `reach`.
engine::Vec2 HintFollower::Offset(float reach) {
    const float r = reach * std::sqrt(Uniform(0, 1));
    const float a = Uniform(0, 2 * kPi);
    return {r * std::cos(a), r * std::sin(a)};
}

game::HintHand* HintFollower::Hand() {
    if (game::HintHand* hand = hand_.get(); hand && hand->gameObject()->activeInHierarchy()) return hand;
    hand_ = nullptr;
    for (engine::GameObject* root : runtime_.RootsInOrder())
        if (root && root->name == "HintHand" && root->activeInHierarchy())
            if (auto* hand = root->GetComponent<game::HintHand>()) {
                hand_ = hand;
                return hand;
            }
    return nullptr;
}

void HintFollower::Start(game::HintHand& hand) {
    const std::optional<game::HintHand::Gesture> g = hand.ShownGesture();
    if (!g) return;
    const double shown = hand.ShownSeconds();
    if (shown < (g->drag ? kDragReaction : kTapReaction)) return;
    engine::Input& input = engine::Input::Of(runtime_);
    const double now = engine::Time::unscaledTime;
    ++gestures_;
    if (narrate_)
        engine::Log::Debug("autoplay: following \"" + hand.ShownRule() + "\" on " +
                           (hand.Shown().target ? hand.Shown().target->name : std::string("?")) +
                           (hand.Shown().dragTo ? " to " + hand.Shown().dragTo->name : std::string()));
    from_ = g->press + Offset(kReach);
    pointer_ = from_;
    input.FeedPointerMove(pointer_);
    input.FeedPointerDown(pointer_);
    if (!g->drag) {
        if (narrate_) engine::Log::Write("autoplay: press " + Whole(from_.x) + " " + Whole(from_.y));
        step_ = Step::Tap;
        stepEnds_ = now + Uniform(kTapDownShortest, kTapDownLongest);
        return;
    }
    to_ = g->release + Offset(kReach);
    // A waypoint is where the tool picks something up: aimed at as a child aims, a little off.
    via_ = g->via ? std::optional<engine::Vec2>(*g->via + Offset(kReach * 0.5f)) : std::nullopt;
    if (narrate_)
        engine::Log::Write("autoplay: drag " + Whole(from_.x) + " " + Whole(from_.y) + " -> " + Whole(to_.x) + " " +
                           Whole(to_.y));
    slideSeconds_ = g->slideSeconds / Uniform(kSlowest, kFastest);
    slideStarted_ = now;
    wobble_ = Uniform(-kLongestWobble, kLongestWobble);
    wobbleWaves_ = Uniform(0.5f, 2.f);
    wobblePhase_ = Uniform(0, 2 * kPi);
    // A held tool waits as long as the hand waits, and a moment more for a child's hand.
    stepEnds_ = g->holdSeconds > 0 ? g->holdSeconds + Uniform(0.1f, 0.4f) : Uniform(0.f, 0.15f);
    step_ = Step::Slide;
}

void HintFollower::LetGo() {
    if (Busy()) engine::Input::Of(runtime_).FeedPointerUp(pointer_);
    step_ = Step::Waiting;
    restUntil_ = engine::Time::unscaledTime + kRestAfter;
}

void HintFollower::BeforeFrame() {
    engine::Input& input = engine::Input::Of(runtime_);
    const double now = engine::Time::unscaledTime;
    switch (step_) {
        case Step::Waiting:
            if (now < restUntil_) return;
            if (game::HintHand* hand = Hand(); hand && hand->IsShowing()) Start(*hand);
            return;
        case Step::Tap:
            if (now >= stepEnds_) LetGo();
            return;
        case Step::Slide: {
            const float s = slideSeconds_ > 0 ? std::min(1.f, float((now - slideStarted_) / slideSeconds_)) : 1.f;
            // The straight legs (through the waypoint, if any), and the wobble across them,
            // which is nothing at both ends and at the waypoint.
            engine::Vec2 a = from_, b = to_;
            float u = s;
            if (via_) {
                if (s < 0.5f) {
                    b = *via_;
                    u = s * 2;
                } else {
                    a = *via_;
                    u = (s - 0.5f) * 2;
                }
            }
            const engine::Vec2 along = b - a;
            const float length = along.Length();
            const engine::Vec2 side = length > 0 ? engine::Vec2{-along.y / length, along.x / length} : engine::Vec2{};
            const float off = wobble_ * std::sin(kPi * u) * std::sin(2 * kPi * wobbleWaves_ * u + wobblePhase_);
            pointer_ = a + along * u + side * off;
            input.FeedPointerMove(pointer_);
            if (s >= 1.f) {
                step_ = Step::Hold;
                stepEnds_ += now;  // the hold's length, from now
            }
            return;
        }
        case Step::Hold:
            if (now >= stepEnds_) return LetGo();
            // A held finger is never quite still.
            tremble_ = -tremble_;
            pointer_ = pointer_ + engine::Vec2{tremble_, 0};
            input.FeedPointerMove(pointer_);
            return;
    }
}

}  // namespace app
