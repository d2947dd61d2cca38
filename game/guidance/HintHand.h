// The helper's hand: after a while without a touch it shows a child who cannot read what
// to touch next, tapping on it or sliding along the path of a drag. Each screen gives it
// an ordered list of rules (the first that names a target wins) and of quiet conditions
// (transitions, the completion sequence, the star flight) during which it never shows.
// It takes no touch itself and hides at the next one. A touch on nothing that takes
// presses gets a soft ripple where the finger landed: no sound, just an answer.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// What the hand shows: a tap on `target`, or a drag from `target` to `dragTo` (passing over
// `via` on the way, where a tool picks something up and carries it on), resting pressed at
// the end for `holdSeconds` where a tool has to be held against its place. A rule that
// answers `holdBack` stops the rules after it (an open pop-up hides the screen below).
struct HintTarget {
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> dragTo;
    bool holdBack = false;
    float holdSeconds = 0;
    engine::Handle<engine::GameObject> via;

    static HintTarget HoldBack() { return {{}, {}, true, 0, {}}; }
};

// A rectangle on screen in reference pixels, origin top left, y down.
struct ScreenBox {
    engine::Vec2 centre;
    engine::Vec2 size;
};

class HintHand : public engine::Behaviour<HintHand> {
public:
    // Seconds without a touch before the hand shows (real time, so it also helps in pause).
    static constexpr float kIdleSeconds = 4.f;
    // One tap, or one slide of a drag and its rest, in seconds.
    static constexpr float kTapSeconds = 0.9f;
    // How far into its showing a tap's hand is pressed well down: a finger that follows it
    // goes down then.
    static constexpr float kTapPressSeconds = 0.15f;
    static constexpr float kDragSeconds = 1.6f;  // the whole cycle of a drag with no hold
    // Dots drawn along a drag path.
    static constexpr int kPathDots = 6;
    // A drag: the finger goes down, slides, lifts (after any hold), rests; in seconds.
    static constexpr float kDragPressSeconds = 0.24f;
    static constexpr float kDragSlideSeconds = 0.88f;
    static constexpr float kDragLiftSeconds = 0.16f;
    static constexpr float kDragRestSeconds = 0.32f;

    // The gesture the hand shows, in screen pixels (origin top left): where its fingertip
    // goes down, where it lifts, how long it slides between them and rests there pressed.
    // A tap goes down and lifts at `press`, with no slide.
    struct Gesture {
        engine::Vec2 press;
        engine::Vec2 release;
        bool drag = false;
        float slideSeconds = 0;
        float holdSeconds = 0;
        std::optional<engine::Vec2> via;  // passed half way through the slide
        // Where the fingertip is at `along` (0 at the press, 1 at the release) of the slide.
        engine::Vec2 At(float along) const;
    };

    using Rule = std::function<std::optional<HintTarget>()>;
    using Quiet = std::function<bool()>;

    // Rules are asked in the order given; a rule whose target (or drag end) is missing or
    // inactive counts as no answer; one that holds back ends the asking with no answer.
    void AddRule(std::string name, Rule rule);
    void AddQuiet(Quiet quiet);

    // A ripple's life in seconds.
    static constexpr float kRippleSeconds = 0.35f;

    // The hand's picture (child "Hand"), the path dots (children "PathDot0".."PathDot5")
    // and the ripple ("TouchRipple"), none of them pointer targets.
    void Awake() override;
    void Update() override;

    bool IsShowing() const { return showing_; }
    // The rule and target being shown; empty when hidden.
    const std::string& ShownRule() const { return shownRule_; }
    const HintTarget& Shown() const { return shown_; }
    // The gesture being shown and how long it has been shown (real seconds); empty when hidden.
    std::optional<Gesture> ShownGesture() const;
    double ShownSeconds() const;
    float IdleSeconds() const { return idle_; }
    bool RippleShowing() const { return ripple_ && ripple_->activeInHierarchy(); }

    // Where an object lies on screen: its rectangle for user-interface objects, a box of
    // `fallbackSize` round its position for the others.
    static ScreenBox BoxOf(const engine::GameObject& obj, engine::Vec2 fallbackSize = {120, 120});
    // Where the fingertip rests to point at `box` without covering it, and the hand's turn
    // (0, 90, 180 or 270 degrees) that keeps the hand itself on screen.
    struct Pose {
        engine::Vec2 tip;
        float rotation = 0;
    };
    static Pose PoseFor(const ScreenBox& box);
    // Where the fingertip rests on `box` with the hand at that turn.
    static engine::Vec2 TipFor(const ScreenBox& box, float rotation);

private:
    struct NamedRule {
        std::string name;
        Rule rule;
    };
    std::optional<HintTarget> Ask(std::string* ruleName) const;
    bool QuietNow() const;
    void Hide();
    void Place(double t);
    Gesture DragGesture(const engine::GameObject& from, const engine::GameObject& to,
                        const engine::GameObject* via) const;
    void SetHandAt(engine::Vec2 tipScreen, float rotation, float pressDepth);
    void UpdateRipple(bool pressedNothing);

    std::vector<NamedRule> rules_;
    std::vector<Quiet> quiets_;
    engine::Handle<engine::GameObject> hand_;
    std::vector<engine::Handle<engine::GameObject>> dots_;
    engine::Handle<engine::GameObject> ripple_;
    double rippleSince_ = 0;
    float idle_ = 0;
    bool showing_ = false;
    double shownSince_ = 0;
    std::string shownRule_;
    HintTarget shown_;
};

// The first active object named one of `names` in the subtree of `root` (depth first), the
// names tried in the order given: what the screens' hint rules point at.
engine::GameObject* FindActiveNamed(engine::GameObject* root, std::initializer_list<std::string_view> names);

}  // namespace game
