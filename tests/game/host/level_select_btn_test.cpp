// Numbered level buttons on a fixture scene of three levels (the game itself has no
// numbered level scenes).
#include <gtest/gtest.h>

#include "engine/graphics/Canvas.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameHarness.h"
#include "game/MenuFixture.h"
#include "game/host/Constant.h"
#include "game/host/LevelSelectBtn.h"
#include "game/host/RewardCanvas.h"
#include "game/host/RewardController.h"

using namespace engine;
using game::LevelSelectBtn;

namespace {

// "Levels": buttons "Level1".."Level3", each with a "Lock" and a "Num" label, the host
// bridge and a reward controller; the scene "2" stands for the second level.
void BuildLevels() {
    GameObject::Create("Constant")->AddComponent<game::Constant>();
    GameObject* rewards = GameObject::Create("Rewards");
    rewards->AddComponent<game::RewardController>();
    // Both canvases hang under the controller's object and take their names from its constants, so
    // a renamed constant carries over to the fixture.
    for (const char* name : {game::RewardController::kPortrait, game::RewardController::kLandscape})
        GameObject::CreateUI(name, rewards, {1280, 720})->AddComponent<game::RewardCanvas>();
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
    canvas->AddComponent<Canvas>();
    for (int n = 1; n <= 3; ++n) {
        // Centres the row on the canvas: levels 1, 2 and 3 land at x = -200, 0 and 200.
        Button* b = gametest::MakeButton("Level" + std::to_string(n), canvas, {float(n - 2) * 200, 0});
        GameObject::CreateUI("Lock", b->gameObject(), {40, 40});
        GameObject::CreateUI("Num", b->gameObject(), {80, 60})->AddComponent<Text>();
        // The number is set after the component is added, so the button must not rely on it while
        // being added. The labels are checked only after a few frames have run.
        b->gameObject()->AddComponent<LevelSelectBtn>()->levelName = n;
    }
}

struct LevelSelectBtnTest : ::testing::Test {
    // Outside test mode the video goes through the desktop host and takes time. That gap between
    // the click and the payment is what the video tests below depend on.
    gametest::GameHarness h{1, {.test = false, .channel = "oppo", .reward = true}};
    // The tests save the unlocked level before calling this, so the buttons meet that value on
    // their first frames.
    void Boot() {
        SceneManager::Register(
            "Levels", [](Scene&) { BuildLevels(); }, 42);
        SceneManager::Register(
            "2", [](Scene&) { GameObject::Create("SecondLevel"); }, 43);
        h.Boot("Levels");
        h.Frame(3);
    }
    LevelSelectBtn* Level(int n) { return h.Find("Canvas/Level" + std::to_string(n))->GetComponent<LevelSelectBtn>(); }
    // An open level has its lock switched off, so the lookup has to find inactive objects as well.
    bool Locked(int n) { return h.FindAny("Canvas/Level" + std::to_string(n) + "/Lock")->activeSelf(); }
};

TEST_F(LevelSelectBtnTest, LabelsAndLocksFollowTheUnlockedLevel) {
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 0);
    Boot();
    EXPECT_EQ(PlayerPrefs::GetInt(LevelSelectBtn::kUnlockKey), 1);  // level 1 is always open
    EXPECT_EQ(h.Find("Canvas/Level3/Num")->GetComponent<Text>()->text, "3");
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(2));
    EXPECT_TRUE(Locked(3));
    // Changed while the scene is running and without a new boot, so the locks must follow the
    // saved value and not a copy read at the start.
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 2);
    h.Frame(3);
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(3));
}

TEST_F(LevelSelectBtnTest, TheNextLevelIsOfferedForAVideoAndLaterOnesAskForTheEarlierFirst) {
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 1);
    Boot();
    ASSERT_TRUE(game::RewardController::Instance->isReward);
    h.ClearLog();
    // With level 1 unlocked, only level 2 is next in line. Level 3 is two steps ahead, so it gets
    // the tip and no video.
    Level(3)->LoadSelectScene();
    EXPECT_TRUE(h.LogContains("showTip：请先解锁之前的关卡"));
    EXPECT_FALSE(h.LogContains("openVideo"));

    h.Press("Canvas/Level2");  // the button's own click
    EXPECT_TRUE(h.LogContains("openVideo"));
    EXPECT_EQ(PlayerPrefs::GetInt(LevelSelectBtn::kUnlockKey), 1);  // paid only when the video ends
    h.Advance(2.2);
    EXPECT_TRUE(h.LogContains("解锁新关卡"));
    EXPECT_EQ(PlayerPrefs::GetInt(LevelSelectBtn::kUnlockKey), 2);
    // Unlocking does not enter the level: nothing is remembered as current until the player picks
    // it again.
    EXPECT_FALSE(PlayerPrefs::HasKey(LevelSelectBtn::kCurrentKey));

    // Now open: the level's scene loads and is remembered.
    Level(2)->LoadSelectScene();
    h.Frame(1);
    EXPECT_EQ(h.SceneName(), "2");
    EXPECT_EQ(PlayerPrefs::GetInt(LevelSelectBtn::kCurrentKey), 2);
}

TEST_F(LevelSelectBtnTest, WithoutVideosALockedLevelOnlySaysSo) {
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 1);
    Boot();
    // Switched off after the scene is up, so the button has to ask the controller at the moment of
    // the click.
    game::RewardController::Instance->isReward = false;
    h.ClearLog();
    Level(2)->LoadSelectScene();
    EXPECT_TRUE(h.LogContains("showTip：关卡还未解锁"));
    EXPECT_FALSE(h.LogContains("openVideo"));
}

TEST_F(LevelSelectBtnTest, AnOpenLevelWithoutASceneIsRefusedNotCrashed) {
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 3);
    Boot();
    // Level 3 is unlocked, but the fixture registers a scene only for level 2. The refusal must
    // come before the current level is saved, or a level that cannot load would be remembered.
    Level(3)->LoadSelectScene();
    h.Frame(1);
    EXPECT_EQ(h.SceneName(), "Levels");
    EXPECT_TRUE(h.LogContains("level 3 has no scene"));
    EXPECT_FALSE(PlayerPrefs::HasKey(LevelSelectBtn::kCurrentKey));
}

TEST_F(LevelSelectBtnTest, ALateVideoNeverLowersTheUnlockedLevel) {
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 1);
    Boot();
    ASSERT_TRUE(game::RewardController::Instance->isReward);
    Level(2)->LoadSelectScene();  // the video starts...
    ASSERT_TRUE(h.LogContains("openVideo"));
    PlayerPrefs::SetInt(LevelSelectBtn::kUnlockKey, 3);  // ...and meanwhile level 3 was reached
    h.Advance(2.2);
    // The video was for level 2. Writing 2 over the saved 3 would lock level 3 again, so the
    // payment may only raise the value.
    EXPECT_EQ(PlayerPrefs::GetInt(LevelSelectBtn::kUnlockKey), 3);
}

}  // namespace
