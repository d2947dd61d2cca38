// A player that does only what the hint hand shows, the way a young child would: it waits
// for the hand, presses within a child's reach of where the hand presses (up to 24 px off
// at 1280x720), drags along the hand's path with a wobble and at 0.5 to 2 times the hand's
// speed, rests pressed as long as the hand rests, lets go near where the hand lets go, and
// otherwise does nothing. It reads the hand of the current screen (game/guidance/HintHand.h)
// as a child sees it and nothing else, so a screen it cannot get through is a screen whose
// hint does not lead. Its random draws are its own, seeded, so the game draws the same.
//
// Each gesture goes on the log: "autoplay: press X Y" for a tap, "autoplay: drag X1 Y1 -> X2 Y2"
// for a drag (reference pixels, origin top left).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {
class HintHand;
}  // namespace game

namespace app {

class HintFollower {
public:
    static constexpr float kReach = 24;                      // how far from the hand's fingertip a press may land
    static constexpr float kSlowest = 0.5f, kFastest = 2.f;  // a drag's speed, times the hand's

    // `narrate`: each gesture goes on the game's log. The monkey's stretches keep quiet, so
    // that a recorded monkey session replays to the same log.
    HintFollower(std::uint64_t seed, engine::Runtime& runtime, bool narrate = true);

    // Feeds this frame's input (called once before each frame).
    void BeforeFrame();
    // A gesture is under way (the finger is down).
    bool Busy() const { return step_ != Step::Waiting; }
    // Lifts the finger if it is down and forgets the gesture under way.
    void LetGo();
    long long gestures() const { return gestures_; }

private:
    enum class Step { Waiting, Tap, Slide, Hold };
    float Uniform(float lo, float hi) { return random_.Range(lo, hi); }
    engine::Vec2 Offset(float reach);
    game::HintHand* Hand();
    void Start(game::HintHand& hand);

    engine::Random random_;  // its own, not the game's: the game draws what it would without it
    engine::Runtime& runtime_;
    engine::Handle<game::HintHand> hand_;
    Step step_ = Step::Waiting;
    double stepEnds_ = 0, slideStarted_ = 0, slideSeconds_ = 0, restUntil_ = 0;
    engine::Vec2 from_, to_, pointer_;
    std::optional<engine::Vec2> via_;
    float wobble_ = 0, wobbleWaves_ = 1, wobblePhase_ = 0, tremble_ = 1;
    long long gestures_ = 0;
    bool narrate_ = true;
};

}  // namespace app
