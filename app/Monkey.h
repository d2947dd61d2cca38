// A tester that never tires: seeded random taps, drags, back keys and pauses, most of them
// aimed at what the current screen offers. It finds its targets in the scene itself (every
// active object with an enabled pointer receiver: buttons, draggable items, mini-game pieces),
// so a new screen is played without being named here. Input goes through the same seam as a
// real finger (engine::Input), so a recorder hears it as it hears a player. It leaves the
// exit button alone (a session it ends tests nothing), and now and then hands over to the
// hint-follower for a stretch, so that its random taps also land deep inside treatments,
// mini-games and arcade games.
#pragma once

#include <cstdint>
#include <vector>

#include "app/HintFollower.h"
#include "engine/core/Math.h"
#include "engine/loop/Frame.h"

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace app {

// The screen point (reference pixels) a finger would press on the object: the centre of a
// user-interface rectangle, or the object's position.
engine::Vec2 ScreenCentreOf(const engine::GameObject& object);

class Monkey : public engine::FrameFeed {
public:
    struct Target {
        engine::Vec2 point;
        bool button = false;  // a button (tapped) rather than a piece to drag
    };

    Monkey(std::uint64_t seed, long long events, engine::Runtime& runtime);
    // Feeds this frame's input; called once before each frame.
    void BeforeFrame(double now = 0) override;
    bool done() const { return eventsDone_ >= events_ && step_ == Step::Idle; }
    // The session ends once every event is played out.
    bool quitRequested() const override { return done(); }
    long long eventsDone() const { return eventsDone_; }
    long long followerStretches() const { return stretches_; }

    // What the current screen offers: every on-screen point of an active object with an
    // enabled pointer receiver (a button that is not interactable is left out).
    static std::vector<Target> Targets(engine::Runtime& runtime);

private:
    enum class Step { Idle, Release, Glide, Hold, Paused, Follow };
    std::uint64_t Next();
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    engine::Vec2 RandomPoint();
    void StartEvent();
    void StartDrag(engine::Vec2 from, engine::Vec2 to);

    std::uint64_t state_;
    long long events_;
    long long eventsDone_ = 0;
    engine::Runtime& runtime_;
    Step step_ = Step::Idle;
    int wait_ = 30;  // frames before the next event
    engine::Vec2 pointer_{640, 360};
    engine::Vec2 from_, to_;
    int frame_ = 0, frames_ = 0;
    HintFollower follower_;
    double followUntil_ = 0;
    long long stretches_ = 0;
};

}  // namespace app
