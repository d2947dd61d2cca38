// The game's first screens as a player meets them: the start-up sequence, the trips
// through the loading scene, the pop-ups and the back key, the sound switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audiosrc/AudioSource.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/GameHarness.h"
#include "game/audio/SoundManager.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"

namespace {

using engine::GameObject;
using gametest::GameHarness;

constexpr const char* kSettingsPopUp = "Canvas/PopUps/PopUpSettings";
constexpr const char* kSoundButton = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/SoundButton";

bool IsOpen(const GameObject* panel) {
    auto* a = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    return a && a->GetBool("IsOpen");
}

engine::AudioSource* SourceAt(GameHarness& h, const std::string& path) {
    GameObject* o = h.FindAny(path);
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

// Boots the main menu the way a player reaches it on a first start.
void ReachMainMenu(GameHarness& h) {
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 3)) << h.SceneName();
    h.Frame();
}

TEST(SceneFlow, FreshStartGoesThroughNoticeAndSplashToAMenuWithoutCurtain) {
    struct Case {
        const char* what;
        content::HostAnswers host;
        double noticeSeconds;
    };
    const Case cases[] = {
        {"a channel that shows the notice", {.test = false, .channel = "xiaomi"}, 3.0},
        {"test mode, which skips it", {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h(1, c.host);
        h.BootFresh();
        ASSERT_EQ(h.SceneName(), "health");
        h.Frame();
        if (c.noticeSeconds > 0) {
            GameObject* notice = h.Find("Canvas/health");
            ASSERT_NE(notice, nullptr);
            h.Advance(c.noticeSeconds - 0.1);
            EXPECT_EQ(h.SceneName(), "health");
        }
        ASSERT_TRUE(h.RunUntilScene("Splash", 0.3)) << h.SceneName();

        // The bar fills from nothing over about a second.
        GameObject* bar = h.Find("ProgressBar");
        ASSERT_NE(bar, nullptr);
        h.Advance(0.5);
        const float half = bar->GetComponent<engine::Image>()->fillAmount;
        EXPECT_GT(half, 0.3f);
        EXPECT_LT(half, 0.8f);
        ASSERT_TRUE(h.RunUntilScene("MainScene", 1.0)) << h.SceneName();

        // The first arrival opens no curtain: it rests raised, above the top of the screen.
        h.Advance(1.0);
        EXPECT_EQ(h.CurtainState(), "Idle");
        EXPECT_LT(h.ScreenPointOf(h.Find("Canvas/Loading/Curtain")).y, 0.f);
        EXPECT_EQ(game::GlobalVariables::lastLoadedLevel, 2);
    }
}

TEST(SceneFlow, PlayGoesThroughTheLoadingSceneAndBackOpensTheCurtainOnTheMenu) {
    GameHarness h;
    ReachMainMenu(h);

    ASSERT_TRUE(h.Press("Canvas/Menu/PlayButton"));
    EXPECT_EQ(h.CurtainState(), "LoadingAppear");
    // The press clicks, and the curtain's own animation swooshes as it drops.
    EXPECT_TRUE(SourceAt(h, "SoundManager/FxHolder/buttonClick")->isPlaying());
    EXPECT_TRUE(SourceAt(h, "SoundManager/FxHolder/loadingSwoosh")->isPlaying());
    h.Press("Canvas/Menu/PlayButton");  // a second press starts no second trip
    ASSERT_TRUE(h.RunUntilScene("LoadingScene", 1.5));
    ASSERT_TRUE(h.RunUntilScene("HospitalSelect", 1.5));
    EXPECT_EQ(h.LogCount("scene: LoadingScene"), 1);
    h.Frame();
    EXPECT_EQ(h.CurtainState(), "LoadingDepart");

    h.Advance(1.0);
    ASSERT_TRUE(h.Press("Canvas/BackButton"));
    ASSERT_TRUE(h.RunUntilScene("LoadingScene", 1.5));
    ASSERT_TRUE(h.RunUntilScene("MainScene", 1.5));
    h.Frame();
    EXPECT_EQ(h.CurtainState(), "LoadingDepart");
    // Lifted away again once it has played.
    h.Advance(1.0);
    EXPECT_LT(h.ScreenPointOf(h.Find("Canvas/Loading/Curtain")).y, 0.f);
}

TEST(SceneFlow, TheHospitalCardLeadsIntoTheLevelAndItsBackButtonReturns) {
    GameHarness h;
    ReachMainMenu(h);
    ASSERT_TRUE(h.Press("Canvas/Menu/PlayButton"));
    ASSERT_TRUE(h.RunUntilScene("HospitalSelect", 3));
    h.Advance(1.0);
    game::GlobalVariables::selectedHospital = 5;

    ASSERT_TRUE(h.Press("Canvas/Menu/Scroller/Worlds/Hospital1/Card"));
    EXPECT_EQ(game::GlobalVariables::selectedHospital, 1);
    ASSERT_TRUE(h.RunUntilScene("LevelScene", 3));
    h.Frame();
    EXPECT_EQ(h.CurtainState(), "LoadingDepart");
    auto* background = h.Find("Canvas/Background")->GetComponent<engine::Image>();
    EXPECT_EQ(background->sprite->name, "reception1");

    h.Advance(1.0);
    ASSERT_TRUE(h.Press("Canvas/BackButton"));
    ASSERT_TRUE(h.RunUntilScene("HospitalSelect", 3));
}

TEST(SceneFlow, BackKeyClosesAFullyOpenedPopUpAndIgnoresOneStillOpening) {
    GameHarness h;
    ReachMainMenu(h);
    engine::Handle<GameObject> settings = h.FindAny(kSettingsPopUp);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->activeSelf());

    ASSERT_TRUE(h.Press("Canvas/Menu/SettingsButton"));
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_TRUE(IsOpen(settings.get()));

    h.Advance(0.5);
    h.BackKey();  // still opening
    EXPECT_TRUE(IsOpen(settings.get()));
    // The veil keeps presses from the menu below while the pop-up is up (the arcade button
    // lies under a bare part of the pop-up; the play button under its row of buttons).
    h.Press("Canvas/Menu/MiniGamesButton");
    h.Frame(2);
    ASSERT_EQ(h.CurtainState(), "Idle");
    ASSERT_EQ(h.SceneName(), "MainScene");

    h.Advance(0.7);
    ASSERT_TRUE(h.Menus()->popupFullyOpened);
    h.BackKey();
    EXPECT_FALSE(IsOpen(settings.get()));
    h.Advance(1.3);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(h.Menus()->popupOpened);

    // Closed again, the menu below takes presses once more.
    ASSERT_TRUE(h.Press("Canvas/Menu/PlayButton"));
    EXPECT_EQ(h.CurtainState(), "LoadingAppear");
}

// The settings pop-up closed by its button is gone to the eye in 0.4 s: from the close on
// it takes no press (a second tap on its button, the back key), and a tap on Play a moment
// later is Play, though the pop-up is only hidden at the end of its 1.2 s.
TEST(SceneFlow, AClosingPopUpTakesNoInputAndPlayJustAfterItIsPlay) {
    GameHarness h;
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu(h));
    h.Advance(1.0);
    ASSERT_TRUE(h.Press("Canvas/Menu/SettingsButton"));
    h.Advance(1.3);
    const std::string close = std::string(kSettingsPopUp) + "/AnimationHolder/Body/CloseButton";
    const engine::Vec2 closeAt = h.ScreenPointOf(h.Find(close));
    h.ClearLog();

    h.Press(closeAt);
    h.Advance(0.1);
    h.Press(closeAt + engine::Vec2{4, 3});  // pressed again as it shrinks
    h.BackKey();
    h.Advance(0.6 - 0.1);
    EXPECT_EQ(h.LogCount("ClosePopUpMenu"), 1);
    ASSERT_TRUE(h.Menus()->popupOpened) << "still on its way out";

    ASSERT_TRUE(h.Press("Canvas/Menu/PlayButton"));
    EXPECT_EQ(h.CurtainState(), "LoadingAppear");
    EXPECT_TRUE(h.RunUntilScene("HospitalSelect", 6)) << h.SceneName();
}

TEST(SceneFlow, BackKeyInTheLevelOpensItsSettingsPopUp) {
    GameHarness h;
    h.Boot("LevelScene");
    h.Frame();
    GameObject* settings = h.FindAny(kSettingsPopUp);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->activeSelf());

    h.BackKey();
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_TRUE(IsOpen(settings));
    h.Advance(1.3);
    ASSERT_TRUE(h.Find(std::string(kSettingsPopUp) + "/AnimationHolder/Body/HomeButton"));
    ASSERT_TRUE(h.Press(std::string(kSettingsPopUp) + "/AnimationHolder/Body/HomeButton"));
    ASSERT_TRUE(h.RunUntilScene("MainScene", 3));
}

// A store on disk that two "processes" in a row open, as two runs of the game would.
struct StoreFile {
    // Named after the process, so that test runs of several build folders never share it.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vet_scene_flow_store_" + std::to_string(::getpid()) + ".db");
    StoreFile() { Remove(); }
    ~StoreFile() {
        engine::Services::SetStore(engine::SettingsStore::OpenInMemory());
        Remove();
    }
    void Use() const { engine::Services::SetStore(engine::SettingsStore::Open(path.string())); }
    void Remove() const {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    }
};

bool MarkShown(GameHarness& h, const char* mark) {
    GameObject* o = h.Find(mark);
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image && image->enabled();
}

TEST(SceneFlow, TheSoundSwitchIsSavedAndAppliedOnTheNextStart) {
    StoreFile store;
    {
        GameHarness h;
        store.Use();
        ReachMainMenu(h);
        ASSERT_TRUE(h.Press("Canvas/Menu/SettingsButton"));
        h.Advance(1.3);
        EXPECT_FALSE(MarkShown(h, "SoundOnOff"));

        ASSERT_TRUE(h.Press(kSoundButton));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundOn", -1), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicOn", -1), 1);
        EXPECT_TRUE(MarkShown(h, "SoundOnOff"));
        EXPECT_TRUE(SourceAt(h, "SoundManager/FxHolder/buttonClick")->mute());
        EXPECT_FALSE(SourceAt(h, "SoundManager/MusicHolder/menuMusic")->mute());
    }
    {
        GameHarness h;
        store.Use();
        ReachMainMenu(h);
        EXPECT_EQ(game::SoundManager::soundOn, 0);
        ASSERT_TRUE(h.Press("Canvas/Menu/SettingsButton"));
        h.Advance(1.3);
        EXPECT_TRUE(MarkShown(h, "SoundOnOff"));
        EXPECT_FALSE(MarkShown(h, "MusicOnOff"));
        EXPECT_TRUE(SourceAt(h, "SoundManager/FxHolder/popupArrive")->mute());

        ASSERT_TRUE(h.Press(kSoundButton));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundOn", -1), 1);
        EXPECT_FALSE(MarkShown(h, "SoundOnOff"));
        EXPECT_FALSE(SourceAt(h, "SoundManager/FxHolder/popupArrive")->mute());
        // Switched back on, the click is heard at once.
        EXPECT_TRUE(SourceAt(h, "SoundManager/FxHolder/buttonClick")->isPlaying());
    }
}

}  // namespace
