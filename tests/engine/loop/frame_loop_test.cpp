// The frame loop: the frame-time rule around fixed steps, scripted input fed before
// the frame, and how a run ends.
#include <gtest/gtest.h>

#include <vector>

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
