// SoundSettings: the saved switches applied on a settings screen, and the two buttons.
#include "engine/graphics/UIGraphics.h"
#include "game/SoundFixture.h"
#include "game/audio/SoundSettings.h"

using namespace engine;
using game::SoundManager;
using game::SoundSettings;

namespace {

// Opens a settings screen over a booted sound manager and checks that the saved switches reach the
// sources, the marks and the store. Any saved keys are set before BootManager, and the screen is
// opened after it. OpenSettings runs a frame so that the component has started before a test uses
// it. A visible mark means that its switch is off.
struct SoundSettingsTest : gametest::SoundTest {
    void SetUp() override {
        SoundTest::SetUp();
        SceneManager::Register(
            "Settings",
            [](Scene&) {
                GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
                for (const char* name : {"SoundOnOff", "MusicOnOff"}) {
                    GameObject* mark = GameObject::CreateUI(name, canvas, {80, 80});
                    // Starting hidden means that a mark seen later was enabled by the settings
                    // component.
                    mark->AddComponent<Image>()->SetEnabled(false);  // hidden in the scene
                }
                canvas->AddComponent<SoundSettings>();
            },
            6);
    }
    SoundSettings* OpenSettings() {
        Load("Settings");
        h.Frame();  // Start
        return h.Find("Canvas")->GetComponent<SoundSettings>();
    }
    // Reads the image's own enabled flag, as the object stays active and can be found even while
    // its mark is hidden.
    bool MarkShown(const char* name) const {
        return h.Find(std::string("Canvas/") + name)->GetComponent<Image>()->enabled();
    }
};

TEST_F(SoundSettingsTest, SavedMusicOffIsAppliedWhenTheScreenStarts) {
    // Having this key keeps the boot from counting as a first run, which would write both switches
    // as on.
    PlayerPrefs::SetInt("SoundOn", 1);  // "MusicOn" missing: music is off
    SoundManager* m = BootManager();
    OpenSettings();
    EXPECT_TRUE(m->menuMusic->mute());
    EXPECT_TRUE(m->gameplayMusic->mute());
    EXPECT_FALSE(m->buttonClick->mute());
    EXPECT_TRUE(MarkShown("MusicOnOff"));
    EXPECT_FALSE(MarkShown("SoundOnOff"));
}

TEST_F(SoundSettingsTest, FirstRunLeavesEverythingOnAndTheMarksHidden) {
    SoundManager* m = BootManager();
    OpenSettings();
    EXPECT_FALSE(m->menuMusic->mute());
    EXPECT_FALSE(m->bell->mute());
    EXPECT_FALSE(MarkShown("MusicOnOff"));
    EXPECT_FALSE(MarkShown("SoundOnOff"));
}

TEST_F(SoundSettingsTest, TurningSoundOnPlaysTheClickOnceAfterUnmuting) {
    SoundManager* m = BootManager();
    SoundSettings* s = OpenSettings();
    // Drops whatever the boot and the load recorded, so that the list holds only what the button
    // causes.
    audio->events.clear();

    s->SoundOnOff();  // off: silent, saved
    EXPECT_TRUE(audio->events.empty());
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(m->buttonClick->mute());
    EXPECT_TRUE(MarkShown("SoundOnOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn"), 1);

    // With sound off the effects still play, unheard.
    m->PlayBellSound();
    EXPECT_EQ(audio->events, std::vector<std::string>{"play-muted:bell"});
    // Gives the unheard bell time to end before the sound comes back.
    h.Advance(1.0);
    audio->events.clear();

    s->SoundOnOff();  // on: the click, unmuted, exactly once
    // The plain "play:" prefix proves the order: a click played before unmuting would be recorded
    // as "play-muted:buttonClick".
    EXPECT_EQ(audio->events, std::vector<std::string>{"play:buttonClick"});
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(MarkShown("SoundOnOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), 1);
    EXPECT_FALSE(m->bell->isPlaying());  // an effect that ended does not resume
}

TEST_F(SoundSettingsTest, TheMusicButtonTogglesSilently) {
    SoundManager* m = BootManager();
    SoundSettings* s = OpenSettings();
    audio->events.clear();
    s->MusicOnOff();
    EXPECT_EQ(SoundManager::musicOn, 0);
    EXPECT_TRUE(m->menuMusic->mute());
    EXPECT_FALSE(m->buttonClick->mute());
    EXPECT_TRUE(MarkShown("MusicOnOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn"), 0);
    s->MusicOnOff();
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_FALSE(m->menuMusic->mute());
    EXPECT_FALSE(MarkShown("MusicOnOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn"), 1);
    // The list was cleared before the first toggle, so this covers both directions.
    EXPECT_TRUE(audio->events.empty());
}

}  // namespace
