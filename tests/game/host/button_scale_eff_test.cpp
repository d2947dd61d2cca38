// The breathing button: it pulses between its two scales while the game clock runs and
// hands over to its animator's real-time pulse once the clock stops.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/GameHarness.h"
#include "game/host/ButtonScaleEff.h"

using namespace engine;

namespace {

// Builds a one-button scene for each test and watches the button's scale and its animator from
// outside. Both tests register their own builder under the name "Pulse" before booting, so the
// harness must be told of the scene first. One test samples 300 running frames and then stops the
// game clock to see the animator take over. The other reads back what the component put in place
// of bad scales.
struct PulseTest : ::testing::Test {
    gametest::GameHarness h;
};

TEST_F(PulseTest, TheButtonBreathesBetweenItsScalesThenHandsOverWhenTheClockStops) {
    SceneManager::Register(
        "Pulse",
        [](Scene&) {
            GameObject* b = GameObject::Create("Button");
            // Kept inactive while the component is added and set up, so it first wakes with these
            // scales and not with its defaults.
            b->SetActive(false);
            auto* eff = b->AddComponent<game::ButtonScaleEff>();
            eff->scaleEndValue = 1.2f;
            b->SetActive(true);
        },
        44);
    h.Boot("Pulse");
    GameObject* b = h.Find("Button");
    auto* animator = b->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(animator->HasState("ButtonScale"));
    // Starts above the expected peak, so a button that never reached 1.2 would leave it at 2 and
    // fail the check below.
    float highest = 1, lowestAfterPeak = 2;
    bool peaked = false;
    for (int i = 0; i < 300; ++i) {
        h.Frame();
        const float x = b->localScale().x;
        highest = std::max(highest, x);
        if (x >= 1.2f) peaked = true;
        if (peaked) lowestAfterPeak = std::min(lowestAfterPeak, x);
    }
    EXPECT_NEAR(highest, 1.2f, 0.02f);
    EXPECT_NEAR(lowestAfterPeak, 1.0f, 0.02f);

    Time::timeScale = 0;  // a pause
    h.Frame(3);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->GetCurrentStateName(), "ButtonScale");
    Time::timeScale = 1;
}

TEST_F(PulseTest, ScalesTheWrongWayRoundAreReportedAndReset) {
    SceneManager::Register(
        "Pulse",
        [](Scene&) {
            GameObject* b = GameObject::Create("Button");
            b->SetActive(false);
            auto* eff = b->AddComponent<game::ButtonScaleEff>();
            eff->scaleStartValue = 1.5f;
            eff->scaleEndValue = 1.1f;
            b->SetActive(true);
        },
        44);
    h.Boot("Pulse");
    auto* eff = h.Find("Button")->GetComponent<game::ButtonScaleEff>();
    EXPECT_TRUE(h.LogContains("缩放参数错误，请重新设置"));
    // The given 1.5 and 1.1 are not swapped: both are replaced, by 1.0 and 1.4.
    EXPECT_FLOAT_EQ(eff->scaleStartValue, 1.0f);
    EXPECT_FLOAT_EQ(eff->scaleEndValue, 1.4f);
}

}  // namespace
