// The frame loop: the frame-time rule around fixed steps, scripted input fed before
// the frame, and how a run ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/loop/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "harness/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

class TimeProbe : public Behaviour<TimeProbe> {
public:
    std::vector<float> fixedDelta, fixedFrameDelta, updateDelta;
    int updates = 0, quits = 0;
    void FixedUpdate() override {
        fixedDelta.push_back(Time::deltaTime);
        fixedFrameDelta.push_back(Time::frameDeltaTime());
    }
    void Update() override {
        ++updates;
        updateDelta.push_back(Time::deltaTime);
    }
    void OnApplicationQuit() override { ++quits; }
};

class CountingFeed : public FrameFeed {
public:
    std::vector<double> starts;
    int quitAfter = -1;
    void BeforeFrame(double now) override { starts.push_back(now); }
    bool quitRequested() const override { return quitAfter >= 0 && int(starts.size()) >= quitAfter; }
};

TimeProbe* AddProbe(Harness& h) {
    SceneManager::Register("Probe", [](Scene&) { GameObject::Create("probe")->AddComponent<TimeProbe>(); });
    h.Boot("Probe");
    return GameObject::Find("probe")->GetComponent<TimeProbe>();
}

}  // namespace

TEST(FrameLoop, DeltaTimeReadsTheFixedStepOnlyInsideFixedSteps) {
    Harness h;
    TimeProbe* probe = AddProbe(h);
    Time::timeScale = 0.5f;
    // 0.1 s real at half speed: 0.05 s of game time, two fixed steps in one frame.
    h.loop().Run(0.1f);
    ASSERT_EQ(probe->fixedDelta.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(probe->fixedDelta[i], Time::fixedDeltaTime);
        EXPECT_FLOAT_EQ(probe->fixedFrameDelta[i], 0.05f);
    }
    ASSERT_EQ(probe->updateDelta.size(), 1u);
    EXPECT_FLOAT_EQ(probe->updateDelta[0], 0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
}

TEST(FrameLoop, FeedRunsBeforeEachFrameAndItsQuitEndsTheRun) {
    Harness h;
    TimeProbe* probe = AddProbe(h);
    CountingFeed feed;
    feed.quitAfter = 3;
    h.loop().SetFeed(&feed);
    EXPECT_TRUE(h.loop().Run(0.25f));
    EXPECT_TRUE(h.loop().Run(0.25f));
    EXPECT_FALSE(h.loop().Run(0.25f));  // the third feed asks to quit: no third frame
    EXPECT_FALSE(h.loop().Run(0.25f));
    EXPECT_EQ(feed.starts, (std::vector<double>{0.0, 0.25, 0.5}));
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(probe->quits, 1);
    EXPECT_TRUE(h.loop().ended());
}

TEST(FrameLoop, AQuitRequestEndsTheRunUnlessTheLoopKeepsGoing) {
    Harness h;
    TimeProbe* probe = AddProbe(h);
    Application::Quit();
    h.Frame(2);  // the harness keeps running so tests can look at what followed
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(probe->quits, 0);

    h.loop().SetEndOnQuitRequest(true);
    EXPECT_FALSE(h.loop().Run(Harness::kFrame));
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(probe->quits, 1);
}

namespace {
int openedStarts = 0;
struct StartsOnOpen : Behaviour<StartsOnOpen> {
    void Start() override { ++openedStarts; }
};
}  // namespace

// The frame that opens a scene draws it after its Starts, so nothing a Start hides (a
// pop-up built open, say) is ever on screen.
TEST(FrameLoop, ASceneOpenedInAFrameHasStartedBeforeThatFrameDraws) {
    Harness h;
    AddProbe(h);
    openedStarts = 0;
    SceneManager::Register("Opened", [](Scene&) { GameObject::Create("opened")->AddComponent<StartsOnOpen>(); });
    SceneManager::LoadScene("Opened");
    h.loop().Run(1.f / 60.f);
    ASSERT_NE(GameObject::Find("opened"), nullptr);
    EXPECT_EQ(openedStarts, 1);
    h.loop().Run(1.f / 60.f);
    EXPECT_EQ(openedStarts, 1) << "started once";
}

namespace {

// Counts what runs: updates, the steps of a game-time and a real-time routine, the
// application's pause reports, and an unscaled-time animator's clock.
class PauseProbe : public Behaviour<PauseProbe> {
public:
    int updates = 0, gameSteps = 0, realSteps = 0, pauses = 0, resumes = 0;
    void Start() override {
        StartCoroutine(Ticks(false));
        StartCoroutine(Ticks(true));
    }
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    Routine Ticks(bool real) {
        for (;;) {
            if (real) {
                co_await RealSeconds(0.5);
                ++realSteps;
            } else {
                co_await Seconds(0.5);
                ++gameSteps;
            }
        }
    }
};

}  // namespace

TEST(FrameLoop, WhileTheApplicationIsPausedNothingOfTheGameRunsAndTheRealClockMovesOn) {
    Harness h;
    SceneManager::Register("Paused", [](Scene&) {
        GameObject* o = GameObject::Create("probe");
        o->AddComponent<PauseProbe>();
        auto* anim = o->AddComponent<Animator>();
        anim->updateMode = AnimatorUpdateMode::UnscaledTime;
        anim->AddState("Slide",
                       ClipBuilder("Slide", 10).Curve("", AnimProperty::LocalPositionX, {{0, 0}, {10, 10}}).Build());
        anim->defaultState = "Slide";
    });
    h.Boot("Paused");
    GameObject* o = GameObject::Find("probe");
    auto* probe = o->GetComponent<PauseProbe>();
    h.Advance(1.2);  // part-way into the third half second of both routines
    const int updates = probe->updates, game = probe->gameSteps, real = probe->realSteps;
    const double gameTime = Time::time, running = Time::runningTime, unscaled = Time::unscaledTime;
    const float x = o->localPosition().x;
    ASSERT_EQ(game, 2);
    ASSERT_EQ(real, 2);

    h.Pause();
    h.Pause();  // losing focus and going to the background: one pause
    h.Advance(8);
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(probe->gameSteps, game);
    EXPECT_EQ(probe->realSteps, real);
    EXPECT_FLOAT_EQ(o->localPosition().x, x);
    EXPECT_DOUBLE_EQ(Time::time, gameTime);
    EXPECT_DOUBLE_EQ(Time::runningTime, running);
    EXPECT_NEAR(Time::unscaledTime, unscaled + 8, 0.02);

    h.Resume();
    h.Resume();
    EXPECT_EQ(probe->resumes, 1);
    // Both routines go on from where they stood: 0.3 s short of their next step, not due
    // at once for the 8 s away.
    h.Advance(0.25);
    EXPECT_EQ(probe->gameSteps, game);
    EXPECT_EQ(probe->realSteps, real);
    h.Advance(0.1);
    EXPECT_EQ(probe->gameSteps, game + 1);
    EXPECT_EQ(probe->realSteps, real + 1);
    EXPECT_GT(probe->updates, updates);
    EXPECT_NEAR(o->localPosition().x, x + 0.35f, 0.05f);
}
