// The Animator plays named states (each an AnimationClip) on one layer, switches
// states on bool parameters, and fires the clips' events. Every live animator is
// advanced once per frame by the AnimationSystem, after routines and before
// LateUpdate (step 6 of the frame, see Runtime.h).
//
// Choices where engines differ, made the way the common ones make them:
//  - Time: a state's time starts at 0 (or at the normalised time given to Play) and
//    grows by deltaTime * speed at each animator update (unscaled deltaTime in
//    UnscaledTime mode). The pose is the clip at that time: clamped to the length for
//    a one-shot clip (it holds its last pose), wrapped for a looping one.
//    GetNormalizedTime() is time / length and keeps growing past 1: a finished
//    one-shot clip reads above 1, a looping clip's whole part counts the loops.
//    A negative speed is taken as 0.
//  - The pose is written at every update, also once a one-shot clip has ended, so a
//    property a clip drives belongs to the animator while that state plays.
//  - Play switches at once (the pose follows at the next animator update, or call
//    Update(0)); Play always restarts the state, also the one already playing.
//  - Events fire once each as the time crosses theirs: an event at the start time
//    fires at the first update after the state starts; a big frame that jumps past
//    several fires them all, in order; a looping clip fires them once per loop. The
//    pose is written before that update's events, so an event may override it. An
//    event that plays another state (or deactivates the object) ends the rest of
//    that update.
//  - Transitions are instant and checked at each update before time advances, in the
//    order added; the first whose condition holds is taken. A transition to the
//    state already playing is never taken; waitForExit waits for normalised time 1.
//  - Re-enabling an animator (or re-activating its object) resets it, as the common
//    engines do: parameters go back to their defaults and the default state starts
//    from its beginning. Set keepStateOnDisable to resume where it was instead.
//    While disabled or inactive its time stands still, and a Play or SetBool made
//    then is undone by that reset. Parameters set before the very first activation
//    (by a scene builder) are kept.
//  - Rebind() re-finds the curve targets by path (after the hierarchy changed) and
//    resets the animator like re-enabling does; Rebind() then Update(0) shows the
//    default state's first pose at once.
//  - Curve targets are found by path (inactive objects included) when a state starts
//    and kept by handle; a target missing then is logged once per state. A frame
//    writes the pose and fires events without allocating.
//  - A looping clip crossed more than 16 times in one update fires only the events of
//    its last 16 loops.
//  - Only layer 0 exists: Play accepts layer 0 or -1 ("any layer").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour<Animator> {
public:
    std::string defaultState;  // empty: the first state added
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // --- set-up ---
    void AddState(std::string_view name, ClipRef clip);  // replaces a state of that name
    bool HasState(std::string_view name) const;
    // The clip of a state, null for a state the animator does not have.
    const AnimationClip* ClipOf(std::string_view state) const;
    // The states in the order they were added.
    std::vector<std::string_view> StateNames() const;
    bool HasParameter(std::string_view name) const;
    // Declares a bool parameter; AddTransition declares the parameter it names too.
    void AddParameter(std::string_view name, bool defaultValue = false);
    // fromState "" means any state.
    void AddTransition(std::string_view fromState, std::string_view toState, std::string_view boolParameter, bool value,
                       bool waitForExit = false);

    // --- control ---
    // Unknown states log one line and change nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Unknown parameters log one line; GetBool then reads false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void Rebind();
    // Advances by deltaTime (times speed), writes the pose and fires the events due.
    void Update(float deltaTime);
    using Behaviour<Animator>::Update;

    // --- state ---
    const std::string& GetCurrentStateName() const;  // empty before the first state starts
    bool IsInState(std::string_view name) const;
    float GetNormalizedTime() const;
    float GetStateTime() const { return float(time_); }  // seconds into the current state
    const AnimationClip* GetCurrentClip() const;
    // True when this animator is enabled and the state playing now drives `property` on
    // `target` (widgets use it not to fight the animator for a property).
    bool Animates(const GameObject* target, AnimProperty property) const;

    // --- life cycle ---
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Animator() override;

private:
    friend class AnimationSystem;

    struct State {
        std::string name;
        ClipRef clip;
        bool reportedMissing = false;  // a curve target was missing (logged once)
    };
    struct Parameter {
        std::string name;
        bool value = false;
        bool defaultValue = false;
    };
    struct Transition {
        std::string from, to, parameter;
        bool value = true;
        bool waitForExit = false;
        int fromIndex = -1, toIndex = -1, parameterIndex = -1;  // resolved from the names
    };
    // A curve bound to the thing it writes.
    struct Binding {
        int curve = -1;
        Handle<GameObject> object;
        Handle<Component> component;  // the graphic or canvas group written to
        float* channel = nullptr;     // colour channel or canvas-group alpha
        SpriteRef* sprite = nullptr;
    };
    // The animator's registration with the system; a copied animator starts unregistered.
    struct Registration {
        AnimationSystem* system = nullptr;
        Registration() = default;
        Registration(const Registration&) {}
        Registration& operator=(const Registration&) { return *this; }
    };

    void Tick();  // the system's per-frame step
    void Advance(double deltaSeconds);
    void StartState(int index, double atTime);
    void ResetToDefault(bool resetParameters = true);
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    void ResolveTransitions();
    bool TakeTransition();
    void Bind();
    // False when writing the pose made the animator stop (it deactivated its object).
    bool ApplyPose(const AnimationClip& clip, float t, bool wasLive);
    void FireEvents(const AnimationClip& clip, double from, double to, bool inclusive, bool wasLive);
    void Unregister();
    std::string Describe() const;

    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    bool transitionsResolved_ = false;

    int current_ = -1;
    double time_ = 0;
    bool fresh_ = false;  // the current state has not had an update yet
    bool enabledBefore_ = false;
    bool reportedDefault_ = false;  // an unknown default state was logged
    int generation_ = 0;            // bumped whenever a state starts
    std::vector<Binding> bindings_;
    const Animator* boundBy_ = nullptr;  // `this` when bindings_ were made by this object
    int boundState_ = -1;
    Registration registration_;
};

// Keeps the live animators of one runtime; the frame loop advances them in the
// animation phase, after the routines. Made on first use through
// Runtime::Subsystem and destroyed with the runtime.
class AnimationSystem final {
public:
    AnimationSystem() = default;
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Of(Runtime& runtime) { return runtime.Subsystem<AnimationSystem>(); }

    void Add(Animator* animator);
    void Remove(Animator* animator);
    size_t Count() const;
    void Advance();

private:
    std::vector<Animator*> animators_;  // removed entries turn null until the pass ends
    bool iterating_ = false;
    bool holes_ = false;
};

}  // namespace engine
