/*
 * Links a component to its owner object and to the runtime that carries out its enable callbacks
 * and coroutines. Changes of the enabled flag are passed on only while the owner is live. Delayed
 * and repeated calls are ordinary coroutines whose names carry the prefix "invoke:", so starting,
 * cancelling and querying them all go through the same named-routine calls.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Component::~Component() { MarkDead(); }

const std::string& Component::name() const {
    // The function returns a reference, so a component without an owner needs a string that
    // outlives the call.
    static const std::string empty;
    return owner_ ? owner_->name : empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag is stored even if the owner is not live; only the callback is left out. It is set
    // before the runtime is told, so callbacks see the new state.
    enabled_ = on;
    if (!owner_ || !Runtime::Exists() || !detail::ObjectIsLive(owner_)) return;
    if (on)
        Runtime::Current().OnComponentEnabled(this);
    else
        Runtime::Current().OnComponentDisabled(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

StartedRoutine Component::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

StartedRoutine Component::StartCoroutine(std::string routineName, Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Write("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return {Runtime::Current().Routines().Start(this, std::move(routineName), std::move(routine))};
}

void Component::StopCoroutine(const std::string& routineName) { Runtime::Current().Routines().Stop(this, routineName); }

// A routine started by another component is left alone.
void Component::StopCoroutine(const StartedRoutine& routine) {
    if (routine.task && routine.task->owner == this) routine.task->Cancel();
}

void Component::StopAllCoroutines() {
    if (Runtime::Exists()) Runtime::Current().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(const std::string& routineName) const {
    return Runtime::Current().Routines().IsRunning(const_cast<Component*>(this), routineName);
}

namespace {
// All parameters are taken by value, because the coroutine goes on after its caller has returned.
// A repeat of 0 or less means a single call.
Routine DelayedCall(double delay, double repeat, std::function<void()> operation) {
    co_await Seconds(delay);
    operation();
    while (repeat > 0) {
        co_await Seconds(repeat);
        operation();
    }
}
}  // namespace

void Component::Invoke(const std::string& key, float delaySeconds, std::function<void()> operation) {
    // The prefix keeps a key apart from a coroutine that a component started under the same name.
    StartCoroutine("invoke:" + key, DelayedCall(delaySeconds, 0, std::move(operation)));
}

void Component::InvokeRepeating(const std::string& key, float delaySeconds, float repeatSeconds,
                                std::function<void()> operation) {
    StartCoroutine("invoke:" + key, DelayedCall(delaySeconds, repeatSeconds, std::move(operation)));
}

void Component::CancelInvoke(const std::string& key) { StopCoroutine("invoke:" + key); }

void Component::CancelInvoke() {
    // Every delayed call of this component; other routines go on.
    Runtime::Current().Routines().StopMatching(this, "invoke:");
}

bool Component::IsInvoking(const std::string& key) const { return IsRoutineRunning("invoke:" + key); }

}  // namespace engine
