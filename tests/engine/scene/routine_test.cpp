// Timed routines and delayed calls.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The routines write their steps into events, so a test can tell from the order and number of
// entries how far a routine has got.
class Waiter : public Behaviour<Waiter> {
public:
    std::vector<std::string> events;
    double resumedAt = -1;
    int64_t resumedFrame = -1;

    Routine WaitHalf() {
        events.push_back("begin");
        co_await Seconds(0.5);
        resumedAt = Time::time;
        resumedFrame = Time::frameCount;
        events.push_back("end");
    }
    Routine Child() {
        events.push_back("child");
        co_await Seconds(0.1);
        events.push_back("child done");
    }
    Routine Parent() {
        // Two ways to wait for a child: awaiting the routine itself, then awaiting what
        // StartCoroutine returns. In both, the line after the wait must not run before "child
        // done" is logged.
        co_await Child();
        events.push_back("parent after child");
        co_await StartCoroutine(Child());
        events.push_back("parent after started child");
    }
    Routine Forever() {
        for (;;) {
            // The wait comes before the entry, so starting this routine logs nothing, and the loop
            // never ends by itself.
            co_await NextFrame();
            events.push_back("tick");
        }
    }
    Routine RealWait() {
        co_await RealSeconds(0.5);
        events.push_back("real");
    }
};

struct RoutineTest : ::testing::Test {
    Harness h;
    Waiter* w = nullptr;
    void SetUp() override {
        SceneManager::Register("A", [](Scene&) { GameObject::Create("obj")->AddComponent<Waiter>(); });
        h.Boot("A");
        h.Frame();
        w = GameObject::Find("obj")->GetComponent<Waiter>();
    }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndResumesOnTheFirstFrameAtOrAfterTheDelay) {
    double start = Time::time;
    w->StartCoroutine(w->WaitHalf());
    EXPECT_EQ(w->events, (std::vector<std::string>{"begin"}));
    h.Frame(29);  // 0.483 s
    EXPECT_EQ(w->events.size(), 1u);
    h.Frame(1);  // 0.5 s
    ASSERT_EQ(w->events.size(), 2u);
    // The resume time must lie between 0.5 s and one frame more; the 1e-6 absorbs rounding in the
    // summed frame times.
    EXPECT_GE(w->resumedAt - start, 0.5 - 1e-6);
    EXPECT_LT(w->resumedAt - start, 0.5 + Harness::kFrame - 1e-6);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    // At scale 0 game time stands still, so the 0.5 s wait makes no progress during the 1 s
    // advance, while the real-time wait runs out.
    Time::timeScale = 0;
    w->StartCoroutine(w->WaitHalf());
    w->StartCoroutine(w->RealWait());
    h.Advance(1.0);
    EXPECT_EQ(w->events, (std::vector<std::string>{"begin", "real"}));
    Time::timeScale = 1;
    // None of the wait was used up while time stood still, so the full 0.5 s must pass now; 0.6 s
    // covers it.
    h.Advance(0.6);
    EXPECT_EQ(w->events.back(), "end");
}

TEST_F(RoutineTest, NestedAndStartedRoutinesAreAwaited) {
    w->StartCoroutine(w->Parent());
    // The two child waits of 0.1 s follow one another, so 0.5 s leaves ample room.
    h.Advance(0.5);
    EXPECT_EQ(w->events, (std::vector<std::string>{"child", "child done", "parent after child", "child", "child done",
                                                   "parent after started child"}));
}

TEST_F(RoutineTest, StoppedByNameByStopAllAndByDeactivation) {
    w->StartCoroutine("ticker", w->Forever());
    h.Frame(3);
    EXPECT_EQ(w->events.size(), 3u);
    EXPECT_TRUE(w->IsRoutineRunning("ticker"));
    w->StopCoroutine("ticker");
    h.Frame(3);
    EXPECT_EQ(w->events.size(), 3u);
    EXPECT_FALSE(w->IsRoutineRunning("ticker"));

    w->StartCoroutine(w->Forever());
    w->StartCoroutine(w->WaitHalf());
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    // Counted after the switch off and on, so the "begin" that WaitHalf logs on starting is
    // included. The 1 s that follows would show a tick or an "end" if either routine had lived on.
    size_t n = w->events.size();
    h.Advance(1.0);
    EXPECT_EQ(w->events.size(), n) << "deactivation ends every routine of the object";

    w->SetEnabled(false);
    w->StartCoroutine(w->Forever());
    h.Frame(2);
    EXPECT_EQ(w->events.size(), n + 2) << "a disabled component's routines go on";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    w->gameObject()->SetActive(false);
    w->StartCoroutine(w->WaitHalf());
    // WaitHalf logs "begin" before its first wait, so an empty list shows that the body never
    // started.
    EXPECT_TRUE(w->events.empty());
    EXPECT_TRUE(h.LogContains("inactive"));
}

TEST_F(RoutineTest, DestroyEndsRoutinesAndRunsTheirDestructors) {
    auto flag = std::make_shared<bool>(false);
    struct Guard {
        std::shared_ptr<bool> f;
        ~Guard() { *f = true; }
    };
    struct Local {
        static Routine Run(std::shared_ptr<bool> f) {
            // Lives in the suspended routine's frame. The 100 s wait cannot run out within the
            // test's single frame, so the flag turns true only if the frame itself is destroyed.
            Guard g{f};
            co_await Seconds(100);
        }
    };
    w->StartCoroutine(Local::Run(flag));
    GameObject::Destroy(w->gameObject());
    h.Frame();
    EXPECT_TRUE(*flag);
}

TEST_F(RoutineTest, DelayedCallsCanBeCancelledAndReportPending) {
    int calls = 0;
    w->Invoke("DownHealth", 3.f, [&] { ++calls; });
    EXPECT_TRUE(w->IsInvoking("DownHealth"));
    h.Advance(2.9);
    EXPECT_EQ(calls, 0);
    h.Advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w->IsInvoking("DownHealth"));

    // Adding 10 instead of 1 makes a call that slipped past the cancel stand out: 11 rather than
    // 1.
    w->Invoke("Other", 1.f, [&] { calls += 10; });
    w->CancelInvoke("Other");
    EXPECT_FALSE(w->IsInvoking("Other"));
    h.Advance(1.5);
    EXPECT_EQ(calls, 1);

    w->InvokeRepeating("Tick", 0.5f, 0.5f, [&] { ++calls; });
    // Calls fall due at 0.5, 1.0 and 1.5 s, so three are added to the one already counted, giving
    // 4.
    h.Advance(1.6);
    EXPECT_EQ(calls, 4);
    // Without a name it cancels the repeating call too; the next second would otherwise add two or
    // so.
    w->CancelInvoke();
    h.Advance(1.0);
    EXPECT_EQ(calls, 4);
}

}  // namespace
