// SplashScene: the start count and twenty bar steps before the main menu.
#include <climits>

#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/state/SplashScene.h"

using namespace engine;
using game::SplashScene;

namespace {

// Builds the splash scene with an empty, filled-type bar that SplashScene can drive, and a
// MainScene with nothing but one object, so that the load at the end of the bar has somewhere to
// go.
struct SplashSceneTest : gametest::GameTest {
    void SetUp() override {
        SceneManager::Register(
            "Splash",
            [](Scene&) {
                GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
                GameObject* bar = GameObject::CreateUI("ProgressBar", canvas, {600, 40});
                auto* image = bar->AddComponent<Image>();
                image->type = Image::Type::Filled;
                image->fillAmount = 0;
                GameObject::Create("Splash")->AddComponent<SplashScene>();
            },
            1);
        SceneManager::Register(
            "MainScene", [](Scene&) { GameObject::Create("Menu"); }, 2);
    }
};

TEST_F(SplashSceneTest, TwentyStepsOfProgressThenTheMainMenu) {
    h.Boot("Splash");
    Handle<Image> bar(h.Find("Canvas/ProgressBar")->GetComponent<Image>());
    h.Frame();  // Start: the first step
    // One step of twenty is 1/20, or 0.05.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.05f);
    const double start = Time::time;
    h.Advance(0.5);
    // Twenty steps in about a second make one every 0.05 s. Half a second adds ten to the first:
    // 0.05 + 10 * 0.05 = 0.55. The tolerance is just over one step, since a step may fall on
    // either side of the frame.
    EXPECT_NEAR(bar->fillAmount, 0.55f, 0.051f);
    ASSERT_TRUE(h.RunUntil([] { return SceneManager::GetActiveScene().name == "MainScene"; }, 2.0));
    EXPECT_NEAR(Time::time - start, 1.0, 0.05);
}

TEST_F(SplashSceneTest, CountsTheStarts) {
    h.Boot("Splash");
    h.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), 1);
    EXPECT_EQ(h.Find("Splash")->GetComponent<SplashScene>()->appStartedNumber, 1);

    PlayerPrefs::SetInt("appStartedNumber", 41);
    // Booting again builds a new SplashScene, which has to take the count from the store: 41
    // becomes 42.
    h.Boot("Splash");
    h.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), 42);

    PlayerPrefs::SetInt("appStartedNumber", INT_MAX);  // an edited file: the count stays at its end
    h.Boot("Splash");
    h.Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), INT_MAX);
}

}  // namespace
