// Timed routines: C++20 coroutines owned by the component that started them.
//
//   Routine Blink() { for (;;) { Toggle(); co_await Seconds(0.5f); } }
//   StartCoroutine(Blink());            // runs at once up to its first wait
//   StartCoroutine("blink", Blink());   // named, so StopCoroutine("blink") ends it
//
// Waits: Seconds(t) in game time (scaled; resumes on the first frame whose game
// time is at or after the moment of the wait plus t), RealSeconds(t) in unscaled
// time, NextFrame(), WaitUntil(predicate), a nested Routine (co_await Child()),
// or a routine already started (co_await StartCoroutine(...)).
// Every wait resumes at the earliest in the next frame's routine phase, which runs
// after Update. A routine ends when it returns, when it is stopped, or when its
// owner's object is deactivated or destroyed; stopping destroys its frame (locals
// are destructed), so a routine must hold other objects only by Handle and check
// them after each wait.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace engine::coro
#else
// The browser toolchain's standard library still keeps these under experimental.
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using handle_type = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    handle_type Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return bool(handle_); }

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    handle_type handle_;
};

struct WaitSpec {
    enum Kind { None, GameSeconds, RealSecondsKind, Frame, Until, Task } kind = None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineTask> task;
};

struct Routine::promise_type {
    coro::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(handle_type h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// A started routine. Kept by the scheduler; callers hold it to await or stop it.
struct RoutineTask {
    Component* owner = nullptr;
    std::string name;
    coro::coroutine_handle<> root;
    coro::coroutine_handle<> leaf;  // the innermost routine, resumed next
    WaitSpec wait;
    bool finished = false;
    bool cancelled = false;
    bool running = false;
    void Cancel() { cancelled = true; }
};
using RoutineRef = std::shared_ptr<RoutineTask>;

// The awaitable returned by StartCoroutine; awaiting it waits for that routine to end.
struct StartedRoutine {
    RoutineRef task;
    bool await_ready() const noexcept { return !task || task->finished || task->cancelled; }
    void await_suspend(coro::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter Seconds(double seconds);
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// The scheduler that owns every started routine; the runtime drives it.
class RoutineScheduler {
public:
    RoutineRef Start(Component* owner, std::string name, Routine routine);
    // Resumes every routine whose wait is over; called once per frame after Update.
    void ResumeDue();
    void StopAll(Component* owner);
    void Stop(Component* owner, const std::string& name);
    void StopMatching(Component* owner, const std::string& namePrefix);
    bool IsRunning(Component* owner, const std::string& name) const;
    void Clear();
    size_t Count() const { return tasks_.size(); }
    ~RoutineScheduler() { Clear(); }

    // Frees the frames of routines that ended or were stopped.
    void Sweep();

private:
    void Resume(RoutineTask& t);
    std::vector<RoutineRef> tasks_;
};

}  // namespace engine
