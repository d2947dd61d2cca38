/*
 * Plays keyframe clips on a game object and the objects below it, one state at a time. Each update
 * starts the default state if none is current, takes at most one transition, binds the clip's
 * curves to their targets when needed, writes the pose and then fires the events the step crossed.
 * Poses and events can run game code that restarts or disables the animator, so generation_,
 * raised at each restart, is compared afterwards to drop the rest of the update. The system ticks
 * the enabled animators through raw pointers, so each one must unregister before it goes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// A looping clip crossed more often than this in one update fires only the last loops' events.
constexpr long long kMaxLoopsPerUpdate = 16;

// State time runs on without wrapping; only the pose time is folded. At 2.5 s a looping 1 s clip
// is posed at 0.5 and a non-looping one at 1. A loop at exactly 1 s already shows its start.
float PoseTime(const AnimationClip& clip, double t) {
    // fmod by a zero length would give NaN.
    if (clip.length <= 0) return 0;
    if (clip.loop) return float(std::fmod(t, double(clip.length)));
    return float(std::min(t, double(clip.length)));
}
}  // namespace

// ---------------------------------------------------------------- set-up

void Animator::AddState(std::string_view name, ClipRef clip) {
    int i = FindState(name);
    if (i >= 0) {
        states_[size_t(i)].clip = std::move(clip);
        states_[size_t(i)].reportedMissing = false;
        // The bindings hold indices into the old clip's curves, so they must be rebuilt before the
        // next pose. The state keeps its index and its time.
        if (i == current_) boundState_ = -1;
        return;
    }
    states_.push_back({std::string(name), std::move(clip)});
    // A transition that named this state before it existed can now find its index.
    transitionsResolved_ = false;
}

bool Animator::HasState(std::string_view name) const { return FindState(name) >= 0; }

const AnimationClip* Animator::ClipOf(std::string_view state) const {
    const int i = FindState(state);
    return i >= 0 ? states_[size_t(i)].clip.get() : nullptr;
}

std::vector<std::string_view> Animator::StateNames() const {
    std::vector<std::string_view> names;
    for (const State& s : states_) names.push_back(s.name);
    return names;
}

bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }

void Animator::AddParameter(std::string_view name, bool defaultValue) {
    int i = FindParameter(name);
    if (i >= 0) {
        // The current value stays as it is; the new default counts from the next parameter reset.
        parameters_[size_t(i)].defaultValue = defaultValue;
        return;
    }
    parameters_.push_back({std::string(name), defaultValue, defaultValue});
    transitionsResolved_ = false;
}

void Animator::AddTransition(std::string_view fromState, std::string_view toState, std::string_view boolParameter,
                             bool value, bool waitForExit) {
    if (FindParameter(boolParameter) < 0) AddParameter(boolParameter);
    Transition t;
    t.from = fromState;
    t.to = toState;
    t.parameter = boolParameter;
    t.value = value;
    t.waitForExit = waitForExit;
    // States are kept by name until the next update, so a transition may be added before its
    // states. The order of adding is also the priority when several could be taken.
    transitions_.push_back(std::move(t));
    transitionsResolved_ = false;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int Animator::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

std::string Animator::Describe() const {
    GameObject* o = gameObject();
    return "animator on '" + (o ? o->name : std::string("?")) + "'";
}

// ---------------------------------------------------------------- control

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1) {
        Log::Write(Describe() + ": no layer " + std::to_string(layer) + " (only layer 0)");
        return;
    }
    int i = FindState(stateName);
    if (i < 0) {
        Log::Write(Describe() + ": no state named '" + std::string(stateName) + "'");
        return;
    }
    const ClipRef& clip = states_[size_t(i)].clip;
    // A state without a clip has no length to scale by, so it starts at 0.
    double length = clip ? double(clip->length) : 0.0;
    // For a 2 s clip 0.5 starts at 1 s, and 1.5 starts at 3 s, which is in the second loop if it
    // loops. Playing the current state restarts it.
    StartState(i, double(normalizedTime) * length);
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = FindParameter(name);
    if (i < 0) {
        Log::Write(Describe() + ": no parameter '" + std::string(name) + "'");
        return;
    }
    // Only stored here; transitions look at it in the next update, so a value set and put back
    // between two updates has no effect.
    parameters_[size_t(i)].value = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name);
    if (i < 0) {
        Log::Write(Describe() + ": no parameter '" + std::string(name) + "'");
        return false;
    }
    return parameters_[size_t(i)].value;
}

void Animator::StartState(int index, double atTime) {
    current_ = index;
    time_ = std::max(0.0, atTime);
    // Lets the first update include events at exactly the start time, such as one at 0, which a
    // normal step would leave out.
    fresh_ = true;
    // Tells an update still running further up the call stack that its state has been replaced.
    ++generation_;
    // Binding again on each start picks up children added or replaced since the last one.
    boundState_ = -1;
}

void Animator::ResetToDefault(bool resetParameters) {
    if (resetParameters)
        for (Parameter& p : parameters_) p.value = p.defaultValue;
    current_ = -1;
    time_ = 0;
    fresh_ = false;
    // Raised even when no state starts below, because the bindings an update may be walking are
    // about to be cleared.
    ++generation_;
    bindings_.clear();
    boundState_ = -1;
    if (states_.empty()) return;  // the default starts at the first update that has states
    int i = defaultState.empty() ? 0 : FindState(defaultState);
    if (i < 0) {
        // Logged once, since Advance tries again in every update while no state is current.
        if (!reportedDefault_) Log::Write(Describe() + ": default state '" + defaultState + "' is not a state");
        reportedDefault_ = true;
        return;
    }
    StartState(i, 0);
}

void Animator::Rebind() {
    boundBy_ = nullptr;
    ResetToDefault();
}

// A negative speed counts as 0, so speed cannot run time backwards. At 0 transitions are still
// taken and the pose is still written.
void Animator::Update(float deltaTime) { Advance(double(deltaTime) * double(std::max(0.f, speed))); }

void Animator::Tick() {
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Advance(double(dt) * double(std::max(0.f, speed)));
}

// ---------------------------------------------------------------- state

const std::string& Animator::GetCurrentStateName() const {
    // Gives the returned reference something lasting to refer to when no state is current.
    static const std::string kNone;
    return current_ >= 0 ? states_[size_t(current_)].name : kNone;
}

bool Animator::IsInState(std::string_view name) const {
    return current_ >= 0 && states_[size_t(current_)].name == name;
}

float Animator::GetNormalizedTime() const {
    const AnimationClip* clip = GetCurrentClip();
    // Without a clip the time reads 0, so a transition that waits for the exit does not leave such
    // a state; a clip of zero length reads 1 and counts as finished.
    if (!clip) return 0;
    if (clip->length <= 0) return 1;
    // Not wrapped: two and a half loops read 2.5.
    return float(time_ / double(clip->length));
}

const AnimationClip* Animator::GetCurrentClip() const {
    return current_ >= 0 ? states_[size_t(current_)].clip.get() : nullptr;
}

// Looks the paths up afresh instead of using the bindings, so it also answers before the first
// update of a state. The property must match exactly: a Scale curve is not reported for
// LocalScaleX.
bool Animator::Animates(const GameObject* target, AnimProperty property) const {
    GameObject* self = gameObject();
    const AnimationClip* clip = GetCurrentClip();
    if (!self || !target || !clip || !isActiveAndEnabled()) return false;
    for (const AnimationCurve& c : clip->curves)
        if (c.property == property && self->FindChild(c.path) == target) return true;
    return false;
}

// ---------------------------------------------------------------- the update

void Animator::ResolveTransitions() {
    for (Transition& t : transitions_) {
        // An empty source name means any state. It shares -1 with an unknown name, so later checks
        // look at the name as well.
        t.fromIndex = t.from.empty() ? -1 : FindState(t.from);
        t.toIndex = FindState(t.to);
        t.parameterIndex = FindParameter(t.parameter);
        if (t.toIndex < 0 || (!t.from.empty() && t.fromIndex < 0))
            Log::Write(Describe() + ": transition '" + t.from + "' -> '" + t.to + "' names an unknown state");
    }
    // Also set when a name was unknown, so the log is written once and not in every update.
    transitionsResolved_ = true;
}

// The first match in the order added wins, and only one is taken per update: going from A through
// B to C needs two updates.
bool Animator::TakeTransition() {
    for (const Transition& t : transitions_) {
        // Without the last test, a transition from any state would restart its target in every
        // update while its parameter holds.
        if (t.toIndex < 0 || t.parameterIndex < 0 || t.toIndex == current_) continue;
        if (!t.from.empty() && t.fromIndex != current_) continue;
        if (parameters_[size_t(t.parameterIndex)].value != t.value) continue;
        // Tested before the update adds its step. A 1 s clip in steps of 0.4 s reaches 1.2 in the
        // third update and is left in the fourth; the 0.2 s over is not carried on.
        if (t.waitForExit && GetNormalizedTime() < 1) continue;
        StartState(t.toIndex, 0);
        return true;
    }
    return false;
}

void Animator::Advance(double deltaSeconds) {
    if (current_ < 0) {
        if (states_.empty()) return;
        // Parameters keep their values, since game code may have set them before the first update.
        ResetToDefault(false);
        if (current_ < 0) return;
    }
    if (!transitionsResolved_) ResolveTransitions();
    // Comes before the pose, so the new state is shown in this same update, one step in.
    TakeTransition();

    // Held for the update: an event may replace the state's clip.
    ClipRef clip = states_[size_t(current_)].clip;
    // Time does not advance without a clip, and fresh_ stays set for when the state is given one.
    if (!clip) return;
    if (boundBy_ != this || boundState_ != current_) Bind();
    // Update can also be called on a disabled animator; then being inactive must not count as
    // having been switched off midway.
    const bool wasLive = isActiveAndEnabled();
    const double from = time_;
    const bool inclusive = fresh_;
    fresh_ = false;
    time_ += deltaSeconds;
    // The pose is written first, so event code sees the objects where this update puts them.
    if (!ApplyPose(*clip, PoseTime(*clip, time_), wasLive)) return;
    FireEvents(*clip, from, time_, inclusive, wasLive);
}

void Animator::Bind() {
    bindings_.clear();
    boundBy_ = this;
    boundState_ = current_;
    State& state = states_[size_t(current_)];
    const AnimationClip& clip = *state.clip;
    GameObject* root = gameObject();
    if (!root) return;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const AnimationCurve& c = clip.curves[i];
        Binding b;
        // Curves without a target get no binding, so positions in the two lists can differ and the
        // curve's index has to be kept.
        b.curve = int(i);
        GameObject* o = root->FindChild(c.path);
        b.object = o;
        bool found = o != nullptr;
        if (o) {
            switch (c.property) {
                case AnimProperty::ColorR:
                case AnimProperty::ColorG:
                case AnimProperty::ColorB:
                case AnimProperty::ColorA:
                case AnimProperty::Alpha: {
                    Color* color = nullptr;
                    // The raw colour pointer leads into the component, so the component is
                    // recorded with it; ApplyPose checks that before writing. A Graphic is
                    // preferred to a SpriteRenderer.
                    if (auto* g = o->GetComponent<Graphic>()) {
                        color = &g->color;
                        b.component = g;
                    } else if (auto* s = o->GetComponent<SpriteRenderer>()) {
                        color = &s->color;
                        b.component = s;
                    }
                    if (c.property == AnimProperty::Alpha) {
                        // A CanvasGroup takes the alpha ahead of the object's own colour, and
                        // replaces the recorded component so that the check covers the pointer
                        // actually used.
                        if (auto* group = o->GetComponent<CanvasGroup>()) {
                            b.channel = &group->alpha;
                            b.component = group;
                        } else if (color) {
                            b.channel = &color->a;
                        }
                    } else if (color) {
                        float* channels[4] = {&color->r, &color->g, &color->b, &color->a};
                        // Relies on ColorR, ColorG, ColorB and ColorA being consecutive in the
                        // enum: ColorB gives index 2.
                        b.channel = channels[int(c.property) - int(AnimProperty::ColorR)];
                    }
                    found = b.channel != nullptr;
                    break;
                }
                case AnimProperty::Sprite:
                    if (auto* img = o->GetComponent<Image>()) {
                        b.sprite = &img->sprite;
                        b.component = img;
                    } else if (auto* s = o->GetComponent<SpriteRenderer>()) {
                        b.sprite = &s->sprite;
                        b.component = s;
                    }
                    found = b.sprite != nullptr;
                    break;
                // Position, scale, rotation and active state belong to the object itself, so
                // finding it is enough.
                default:
                    break;
            }
        }
        if (found) {
            bindings_.push_back(std::move(b));
        } else if (!state.reportedMissing) {
            Log::Write(Describe() + ": clip '" + clip.name + "' finds nothing to animate for " +
                       PropertyName(c.property) + " at '" + c.path + "'");
        }
    }
    // Reported once per state; the next binding of this state stays quiet.
    bool anyMissing = bindings_.size() != clip.curves.size();
    if (anyMissing) state.reportedMissing = true;
}

bool Animator::ApplyPose(const AnimationClip& clip, float t, bool wasLive) {
    const int generation = generation_;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        GameObject* o = b.object.get();
        // The target was destroyed after binding; the other curves still apply.
        if (!o) continue;
        const AnimationCurve& c = clip.curves[size_t(b.curve)];
        switch (c.property) {
            case AnimProperty::LocalPositionX:
            case AnimProperty::LocalPositionY: {
                // Reads the whole position and replaces one axis, so an axis without a curve stays
                // free for game code.
                Vec3 p = o->localPosition();
                (c.property == AnimProperty::LocalPositionX ? p.x : p.y) = c.Evaluate(t);
                o->SetLocalPosition(p);
                break;
            }
            case AnimProperty::AnchoredPositionX:
            case AnimProperty::AnchoredPositionY: {
                Vec2 p = o->anchoredPosition();
                (c.property == AnimProperty::AnchoredPositionX ? p.x : p.y) = c.Evaluate(t);
                o->SetAnchoredPosition(p);
                break;
            }
            case AnimProperty::LocalScaleX:
            case AnimProperty::LocalScaleY:
            case AnimProperty::Scale: {
                Vec3 s = o->localScale();
                float v = c.Evaluate(t);
                // Scale passes both tests and sets x and y alike; z is left alone.
                if (c.property != AnimProperty::LocalScaleY) s.x = v;
                if (c.property != AnimProperty::LocalScaleX) s.y = v;
                o->SetLocalScale(s);
                break;
            }
            case AnimProperty::Rotation:
                o->SetLocalRotation(c.Evaluate(t));
                break;
            case AnimProperty::ColorR:
            case AnimProperty::ColorG:
            case AnimProperty::ColorB:
            case AnimProperty::ColorA:
            case AnimProperty::Alpha:
                if (b.component) *b.channel = c.Evaluate(t);
                break;
            case AnimProperty::Sprite:
                if (b.component) {
                    const SpriteRef* s = c.EvaluateSprite(t);
                    if (s && *b.sprite != *s) *b.sprite = *s;
                }
                break;
            case AnimProperty::Active: {
                bool v = c.EvaluateBool(t);
                // Skipping an unchanged state keeps SetActive from being called in every update.
                if (o->activeSelf() == v) break;
                o->SetActive(v);  // may disable this animator, or restart it
                // A restart has cleared bindings_, so neither b nor the loop may be used after it.
                if (generation_ != generation || (wasLive && !isActiveAndEnabled())) return false;
                break;
            }
        }
    }
    return true;
}

void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool inclusive, bool wasLive) {
    // A negative step passed to Update moves the pose back but fires nothing.
    if (clip.events.empty() || to < from) return;
    GameObject* self = gameObject();
    if (!self) return;
    const int generation = generation_;
    // Fires one event; false when it ended this update.
    auto fire = [&](const AnimationEvent& e) {
        // A function takes precedence; the message is sent only when there is none.
        if (e.call) {
            e.call(*self);
        } else if (!self->SendMessage(e.message, e.argument)) {
            Log::Write(Describe() + ": no component handles event '" + e.message + "' of clip '" + clip.name + "'");
        }
        return generation_ == generation && (!wasLive || isActiveAndEnabled());
    };
    // The start is left out and the end included, so an event at 0.5 fires in the step ending at
    // 0.5 and not again in the one starting there.
    auto due = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };

    const double length = clip.length;
    // Time keeps growing past the end of a clip that does not loop, so each event is crossed once.
    if (!clip.loop || length <= 0) {
        for (const AnimationEvent& e : clip.events)
            if (due(e.time) && !fire(e)) return;
        return;
    }
    // For a 1 s loop stepping from 0.9 to 2.1, loops 0 to 2 are tried. An event at 0.2 falls at
    // 0.2, 1.2 and 2.2, and only 1.2 is due.
    long long first = (long long)std::floor(from / length);
    long long last = (long long)std::floor(to / length);
    // A step from 0 to 100 in a 1 s loop starts at loop 84, so a long stall cannot fire a flood of
    // events.
    first = std::max(first, last - kMaxLoopsPerUpdate);
    for (long long k = first; k <= last; ++k) {
        const double base = double(k) * length;
        for (const AnimationEvent& e : clip.events)
            if (due(base + e.time) && !fire(e)) return;
    }
}

// ---------------------------------------------------------------- life cycle

void Animator::OnEnable() {
    // Keeps an animator that is already registered from being added, and so ticked, twice.
    if (!registration_.system) {
        registration_.system = &AnimationSystem::Of(Runtime::Current());
        registration_.system->Add(this);
    }
    const bool firstTime = !enabledBefore_;
    enabledBefore_ = true;
    // Carries on in the same state at the same time, with the parameters as they were.
    if (keepStateOnDisable && current_ >= 0) return;
    // The first enabling keeps parameters set during set-up; later ones put the defaults back.
    ResetToDefault(!firstTime);
}

void Animator::OnDisable() { Unregister(); }
void Animator::OnDestroy() { Unregister(); }
Animator::~Animator() { Unregister(); }

void Animator::Unregister() {
    // Disabling, destroying and the destructor all come here, so later calls must find nothing
    // left to do.
    if (!registration_.system) return;
    registration_.system->Remove(this);
    registration_.system = nullptr;
}

// ---------------------------------------------------------------- system

AnimationSystem::~AnimationSystem() {
    // An animator that outlives the system must not call Remove on it from its own destructor.
    for (Animator* a : animators_)
        if (a) a->registration_.system = nullptr;
}

void AnimationSystem::Add(Animator* animator) { animators_.push_back(animator); }

void AnimationSystem::Remove(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) return;
    // Erasing during the pass would shift the later entries down and make the loop skip one, so
    // the slot is emptied and closed up after the pass.
    if (iterating_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

size_t AnimationSystem::Count() const {
    // Slots emptied during a pass are not counted.
    return size_t(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a != nullptr; }));
}

void AnimationSystem::Advance() {
    // Animators enabled during the pass (by an event) are appended and run in it too.
    iterating_ = true;
    // Goes by index and rereads the size, because an animator added during a tick may reallocate
    // the vector.
    for (size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) a->Tick();
    iterating_ = false;
    if (holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = false;
    }
}

}  // namespace engine
