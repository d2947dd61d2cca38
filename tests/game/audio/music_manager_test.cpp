// MusicManager: the master volume switch under the key "music".
#include "engine/audiosrc/AudioSource.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/audio/MusicManager.h"

using namespace engine;
using game::MusicManager;

namespace {

// Boots a small scene holding a MusicManager and its two marks, then checks the stored key, the
// listener's volume and which mark is active. Preferences are written before Boot, which loads the
// scene and runs one frame. Changes made later through setMusic are checked for volume and marks
// after another frame.
struct MusicManagerTest : gametest::GameTest {
    void SetUp() override {
        SceneManager::Register(
            "Menu",
            [](Scene&) {
                GameObject* root = GameObject::Create("Volume");
                auto* m = root->AddComponent<MusicManager>();
                m->music_on = GameObject::Create("On", root);
                m->music_off = GameObject::Create("Off", root);
            },
            2);
    }
    MusicManager* Boot() {
        h.Boot("Menu");
        h.Frame();
        return h.Find("Volume")->GetComponent<MusicManager>();
    }
    bool Shown(const char* name) const { return h.FindAny(std::string("Volume/") + name)->activeSelf(); }
};

TEST_F(MusicManagerTest, MissingKeyIsCreatedOnAndPlaysAtFullVolume) {
    // Starting from 0.3 proves that the full volume below was set by the manager and not just left
    // over.
    AudioListener::SetVolume(0.3f);
    Boot();
    // The fallback of -1 tells a missing key from a stored 1.
    EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(Shown("On"));
    EXPECT_FALSE(Shown("Off"));
}

TEST_F(MusicManagerTest, ZeroSilencesEverythingWhateverTheSoundSwitch) {
    PlayerPrefs::SetInt("music", 0);
    PlayerPrefs::SetInt("SoundOn", 1);
    Boot();
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FALSE(Shown("On"));
    EXPECT_TRUE(Shown("Off"));
}

TEST_F(MusicManagerTest, SetMusicIsAppliedOnTheNextFrameAndOtherValuesChangeNothing) {
    MusicManager* m = Boot();
    m->setMusic(0);
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 0);
    h.Frame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    // The music is off at this point, so a 5 taken as "on" would raise the volume from 0.
    m->setMusic(5);
    h.Frame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_TRUE(Shown("Off"));
    m->setMusic(1);
    h.Frame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(Shown("On"));
}

}  // namespace
