/*
 * Runs game coroutines as tasks that sleep between frames. Starting one runs it at once up to its
 * first wait; the awaiters find the task through the thread's current-task pointer and leave on it
 * the innermost suspended frame and a wait condition. Each scheduler pass resumes the tasks whose
 * condition holds, then sweeps up the ended ones. Stopping a routine only sets a flag, so its
 * frame is destroyed in a sweep and not while it runs.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// The routine being resumed right now; waits record themselves on it.
thread_local RoutineTask* gCurrent = nullptr;
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999 in double,
// which would otherwise miss a wait until 1.0 by a whole frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// Awaiting a nested routine starts it in the same call, with no frame in between. The child
// becomes the leaf, so a later resume goes to the innermost frame and not to the parent.
coro::coroutine_handle<> Routine::await_suspend(coro::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    if (gCurrent) gCurrent->leaf = handle_;
    return handle_;
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(handle_type h) noexcept {
    auto cont = h.promise().continuation;
    // A cancelled task does not go back to its parent frame, so an error in a nested routine ends
    // the whole chain: unhandled_exception has set the flag before this point is reached.
    if (cont && gCurrent && !gCurrent->cancelled) {
        gCurrent->leaf = cont;
        return cont;
    }
    if (gCurrent) gCurrent->finished = true;
    return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Write(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Write("routine stopped by an unknown error");
    }
    if (gCurrent) gCurrent->cancelled = true;
}

void StartedRoutine::await_suspend(coro::coroutine_handle<> h) noexcept {
    if (!gCurrent) return;
    gCurrent->leaf = h;
    gCurrent->wait = WaitSpec{WaitSpec::Task, 0, Time::frameCount, {}, task};
}

void WaitAwaiter::await_suspend(coro::coroutine_handle<> h) noexcept {
    if (!gCurrent) return;
    gCurrent->leaf = h;
    gCurrent->wait = std::move(spec);
}

WaitAwaiter Seconds(double seconds) {
    return {WaitSpec{WaitSpec::GameSeconds, Time::time + seconds, Time::frameCount, {}, {}}};
}
WaitAwaiter RealSeconds(double seconds) {
    return {WaitSpec{WaitSpec::RealSecondsKind, Time::runningTime + seconds, Time::frameCount, {}, {}}};
}
WaitAwaiter NextFrame() { return {WaitSpec{WaitSpec::Frame, 0, Time::frameCount, {}, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitSpec{WaitSpec::Until, 0, Time::frameCount, std::move(predicate), {}}};
}

RoutineRef RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->name = std::move(name);
    task->root = routine.Release();
    task->leaf = task->root;
    if (!task->root) {
        task->finished = true;
        return task;
    }
    // Listed before the first resume, so Stop and IsRunning can already find the routine while it
    // runs.
    tasks_.push_back(task);
    Resume(*task);
    return task;
}

void RoutineScheduler::Resume(RoutineTask& t) {
    // Kept and put back because a routine may start another one, which is then resumed inside the
    // outer resume.
    RoutineTask* previous = gCurrent;
    gCurrent = &t;
    t.running = true;
    t.wait = WaitSpec{};
    t.leaf.resume();
    t.running = false;
    gCurrent = previous;
}

static bool Due(const WaitSpec& w) {
    // A wait cannot end in the frame it began: Seconds(0) awaited in frame 10 is due in frame 11
    // at the earliest.
    if (Time::frameCount <= w.frame) return false;
    switch (w.kind) {
        case WaitSpec::GameSeconds:
            return Time::time + kTimeEpsilon >= w.until;
        case WaitSpec::RealSecondsKind:
            return Time::runningTime + kTimeEpsilon >= w.until;
        case WaitSpec::Until:
            return !w.predicate || w.predicate();
        case WaitSpec::Task:
            return !w.task || w.task->finished || w.task->cancelled;
        case WaitSpec::Frame:
        case WaitSpec::None:
            return true;
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        // Holds its own reference, as a resumed routine may start others and make the vector
        // reallocate. Those new tasks lie past n and wait for the next pass.
        RoutineRef t = tasks_[i];
        if (t->finished || t->cancelled || t->running) continue;
        if (Due(t->wait)) Resume(*t);
    }
    Sweep();
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->cancelled = true;
}

void RoutineScheduler::Stop(Component* owner, const std::string& name) {
    for (auto& t : tasks_)
        if (t->owner == owner && t->name == name) t->cancelled = true;
}

void RoutineScheduler::StopMatching(Component* owner, const std::string& prefix) {
    for (auto& t : tasks_)
        if (t->owner == owner && t->name.rfind(prefix, 0) == 0) t->cancelled = true;
}

bool RoutineScheduler::IsRunning(Component* owner, const std::string& name) const {
    for (auto& t : tasks_)
        if (t->owner == owner && t->name == name && !t->finished && !t->cancelled) return true;
    return false;
}

void RoutineScheduler::Sweep() {
    auto dead = [](const RoutineRef& t) { return (t->finished || t->cancelled) && !t->running; };
    std::vector<RoutineRef> ended;
    for (auto& t : tasks_)
        if (dead(t)) ended.push_back(t);
    if (ended.empty()) return;
    // Taken off the list before any frame is destroyed, because the destructors may start routines
    // and so change tasks_.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), dead), tasks_.end());
    // Destroying a frame runs the destructors of its locals, which may stop other
    // routines; those are collected on the next sweep.
    for (auto& t : ended) {
        t->finished = true;
        if (t->root) {
            auto root = t->root;
            t->root = {};
            root.destroy();
        }
    }
}

void RoutineScheduler::Clear() {
    for (auto& t : tasks_) t->cancelled = true;
    Sweep();
    tasks_.clear();
}

}  // namespace engine
