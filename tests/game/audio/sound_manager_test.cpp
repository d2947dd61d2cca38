// SoundManager: start-up keys, the effect catalogue, music per scene, fades, switches.
#include <algorithm>

#include "game/SoundFixture.h"
#include "game/audio/SoundManager.h"

using namespace engine;
using game::SoundManager;
using gametest::EffectSources;

namespace {

// Boots the sound manager, calls its operations or loads scenes, and checks the recorded audio
// events together with the state of the sources. The event list grows through a test unless it is
// cleared, so Count gives a total since the last clearing. Events of muted sources are recorded
// under a different prefix and are not counted with the audible ones. The switches live both in
// statics and in the saved preferences, and tests change the statics directly to separate the two.
struct SoundManagerTest : gametest::SoundTest {
    int Count(const std::string& event) const {
        return int(std::count(audio->events.begin(), audio->events.end(), event));
    }
};

TEST_F(SoundManagerTest, FirstRunWritesBothSwitchesOnAndKeepsTheScreenAwake) {
    // The statics outlive a single test, so they are zeroed to prove that the boot sets them to 1.
    SoundManager::musicOn = 0;
    SoundManager::soundOn = 0;
    SoundManager* m = BootManager();
    ASSERT_NE(m, nullptr);
    // The fallback of -1 shows that the keys were really written, not merely read with a default.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn", -1), 1);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_TRUE(Services::ScreenNeverSleeps());

    Load("MainScene");
    EXPECT_EQ(SoundManager::Instance(), m);  // it survives loads
    EXPECT_FALSE(m->buttonClick->mute());    // and mutes nothing by itself
}

TEST_F(SoundManagerTest, SavedSwitchesAreReadAndAMissingMusicKeyMeansOff) {
    struct Case {
        int soundOn;
        bool hasMusic;
        int musicOn;
        int expectSound, expectMusic;
    };
    // In the first case "SoundOn" exists but "MusicOn" does not, giving sound 1 and music 0. Its
    // musicOn field is not used, because hasMusic is false.
    const Case cases[] = {{1, false, 0, 1, 0}, {0, true, 1, 0, 1}, {0, true, 0, 0, 0}};
    for (const Case& c : cases) {
        // Emptying the store keeps a "MusicOn" key from an earlier case or boot out of this one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("SoundOn", c.soundOn);
        if (c.hasMusic) PlayerPrefs::SetInt("MusicOn", c.musicOn);
        BootManager();
        EXPECT_EQ(SoundManager::soundOn, c.expectSound);
        EXPECT_EQ(SoundManager::musicOn, c.expectMusic);
        EXPECT_EQ(PlayerPrefs::HasKey("MusicOn"), c.hasMusic);  // nothing is written back
    }
}

TEST_F(SoundManagerTest, EveryEffectOperationPlaysOrStopsItsOwnSource) {
    using Op = void (SoundManager::*)();
    // Pairs an operation, held as a member pointer, with the name of the one source it must act
    // on.
    struct Row {
        Op op;
        const char* source;
    };
    // The names are those of the sources and do not always match the operation, as with
    // PlayCatSound and "catPlay" or PlayTeethPolishSound and "teethPolisher".
    const Row plays[] = {
        {&SoundManager::PlayButtonSound, "buttonClick"},
        {&SoundManager::PlayPopupArriveSound, "popupArrive"},
        {&SoundManager::PlayPopupDepartSound, "popupDepart"},
        {&SoundManager::PlayUnlockHospitalSound, "unlockHospital"},
        {&SoundManager::PlayHospitalSwipeSound, "hospitalSwipe"},
        {&SoundManager::PlayCatSound, "catPlay"},
        {&SoundManager::PlayThermometerFillSound, "thermometerFill"},
        {&SoundManager::PlayIceBagSound, "icebag"},
        {&SoundManager::PlayNoseDropsSound, "noseDrops"},
        {&SoundManager::PlaySyrupSound, "syrup"},
        {&SoundManager::PlayHighFiveSound, "highFive"},
        {&SoundManager::PlayCatWalkingSound, "catWalking"},
        {&SoundManager::PlayBacteriaJumpSound, "mouthBacteriaJump"},
        {&SoundManager::PlayBacteriaKillSound, "bacteriaKill"},
        {&SoundManager::PlaySuccessParticleSound, "successParticle"},
        {&SoundManager::PlaySpraySound, "spray"},
        {&SoundManager::PlayThornPullSound, "thornPull"},
        {&SoundManager::PlayTickRemoveSound, "tickRemove"},
        {&SoundManager::PlayCremeSound, "creme"},
        {&SoundManager::PlayRubbingSound, "rubbing"},
        {&SoundManager::PlayBrokenBoneFoundSound, "brokenBoneFound"},
        {&SoundManager::PlayBoneMatchedSound, "boneMatched"},
        {&SoundManager::PlayBandageSound, "bandage"},
        {&SoundManager::PlayShavingSound, "shaving"},
        {&SoundManager::PlayWoundPatchedSound, "woundPatched"},
        {&SoundManager::PlayPlasterSound, "plaster"},
        {&SoundManager::PlayTurnOnLampSound, "turnOnLamp"},
        {&SoundManager::PlayTeethDrillSound, "teethDrill"},
        {&SoundManager::PlayTeethPolishSound, "teethPolisher"},
        {&SoundManager::PlayUltrasoundSound, "ultrasound"},
        {&SoundManager::PlayCraneSound, "crane"},
        {&SoundManager::PlayChewingSound, "chewing"},
        {&SoundManager::PlaySnakeCaughtSound, "snakeCought"},
        {&SoundManager::PlayLiquidPourSound, "liquidPouring"},
        {&SoundManager::PlayWrongLiquidSound, "wrongLiquid"},
        {&SoundManager::PlayVakcineSound, "vakcine"},
        {&SoundManager::PlayLoadingSwooshSound, "loadingSwoosh"},
        {&SoundManager::PlayLoadingTextComeSound, "loadingTextCome"},
        {&SoundManager::PlayLoadingJumpSound, "loadingJump"},
        {&SoundManager::PlayBellSound, "bell"},
    };
    const Row stops[] = {
        {&SoundManager::StopNoseDropsSound, "noseDrops"},   {&SoundManager::StopSpraySound, "spray"},
        {&SoundManager::StopCremeSound, "creme"},           {&SoundManager::StopRubbingSound, "rubbing"},
        {&SoundManager::StopBandageSound, "bandage"},       {&SoundManager::StopShavingSound, "shaving"},
        {&SoundManager::StopTeethDrillSound, "teethDrill"}, {&SoundManager::StopTeethPolishSound, "teethPolisher"},
        {&SoundManager::StopUltrasoundSound, "ultrasound"},
    };
    SoundManager* m = BootManager();
    SoundManager::soundOn = 0;  // the effect operations do not look at the switch
    for (const Row& r : plays) {
        // With the list emptied for each row, comparing the whole list also catches an operation
        // that starts a second source.
        audio->events.clear();
        (m->*r.op)();
        EXPECT_EQ(audio->events, std::vector<std::string>{std::string("play:") + r.source}) << r.source;
    }
    for (const Row& r : stops) {
        // The source is looked up by name and started first, so that there is something to stop.
        for (const auto& e : EffectSources())
            if (std::string(e.name) == r.source) (m->*e.field)->Play();
        // Drops the play event just caused, leaving only what the stop operation records.
        audio->events.clear();
        (m->*r.op)();
        EXPECT_EQ(audio->events, std::vector<std::string>{std::string("stop:") + r.source}) << r.source;
    }
}

TEST_F(SoundManagerTest, PlayButtonClickNeedsAClipAndTheSoundSwitchOn) {
    SoundManager* m = BootManager();
    SoundManager::soundOn = 0;
    m->Play_ButtonClick();
    EXPECT_TRUE(audio->events.empty());
    SoundManager::soundOn = 1;
    m->Play_ButtonClick();
    EXPECT_EQ(Count("play:buttonClick"), 1);
    // The switch is still on here, so only the missing clip can keep the event total at 1.
    m->buttonClick->clip = nullptr;
    m->Play_ButtonClick();
    EXPECT_EQ(audio->events.size(), 1u);
}

TEST_F(SoundManagerTest, MusicFollowsTheSceneNumberOfEachLoad) {
    SoundManager* m = BootManager();
    // The count reveals a restart, which isPlaying cannot tell from a tune that simply kept
    // running.
    auto menuPlays = [&] { return Count("play:menuMusic"); };
    EXPECT_FALSE(m->menuMusic->isPlaying());

    Load("MainScene");  // 2: the menu tune from its start
    EXPECT_TRUE(m->menuMusic->isPlaying());
    EXPECT_EQ(menuPlays(), 1);
    Load("HospitalSelect");  // 3: kept running
    EXPECT_EQ(menuPlays(), 1);
    EXPECT_TRUE(m->menuMusic->isPlaying());
    Load("MainScene");  // 2 again: restarted
    EXPECT_EQ(menuPlays(), 2);
    Load("LoadingScene");  // others leave the menu tune alone
    EXPECT_TRUE(m->menuMusic->isPlaying());
    EXPECT_EQ(menuPlays(), 2);

    Load("LevelScene");  // 4: the gameplay tune instead
    EXPECT_FALSE(m->menuMusic->isPlaying());
    EXPECT_TRUE(m->gameplayMusic->isPlaying());
    EXPECT_EQ(Count("play:gameplayMusic"), 1);
    // This load checks that the gameplay tune ends without a fade and that the menu tune does not
    // come back by itself.
    Load("WhackAMole");  // others stop the gameplay tune at once
    EXPECT_FALSE(m->gameplayMusic->isPlaying());
    EXPECT_FALSE(m->menuMusic->isPlaying());
    Load("HospitalSelect");  // 3 with the menu tune silent: it starts
    EXPECT_TRUE(m->menuMusic->isPlaying());
    EXPECT_EQ(menuPlays(), 3);

    // The music switch is not consulted: a muted tune plays silently.
    m->TurnOffMusic();
    Load("MainScene");
    // The load of scene 2 starts the tune again, but the muted source records it under
    // "play-muted:".
    EXPECT_EQ(Count("play-muted:menuMusic"), 1);
}

TEST_F(SoundManagerTest, StopGameplayMusicFadesOverTwoHundredFramesAndRestoresTheVolume) {
    SoundManager* m = BootManager();
    Load("LevelScene");
    ASSERT_TRUE(m->gameplayMusic->isPlaying());
    ASSERT_FLOAT_EQ(m->gameplayMusic->volume(), 1.f);

    m->Stop_GameplayMusic();
    // 99 frames make 100 steps because the first step is taken in the call itself: 1 - 100 * 0.005
    // = 0.5.
    h.Frame(99);  // 100 steps of 0.005 so far
    EXPECT_NEAR(m->gameplayMusic->volume(), 0.5f, 0.01f);
    EXPECT_TRUE(m->gameplayMusic->isPlaying());
    int frames = 99;
    // The count goes on from the 99 frames already run, and the limit of 400 stops a fade that
    // never ends from hanging the test.
    while (m->gameplayMusic->isPlaying() && frames < 400) {
        h.Frame();
        ++frames;
    }
    // A full fade is 1 / 0.005 = 200 steps, or 199 frames after the call. The upper bound leaves a
    // few frames for rounding in the repeated subtraction.
    EXPECT_GE(frames, 199);
    EXPECT_LE(frames, 202);
    EXPECT_FLOAT_EQ(m->gameplayMusic->volume(), 1.f);
}

TEST_F(SoundManagerTest, StopGameplayMusicDoesNothingWithMusicOffOrWithoutAClip) {
    SoundManager* m = BootManager();
    Load("LevelScene");
    SoundManager::musicOn = 0;
    m->Stop_GameplayMusic();
    m->Stop_MenuMusic();
    // 250 frames outlast a whole fade. A finished fade would have restored the volume, so it is
    // isPlaying that would give it away.
    h.Frame(250);
    EXPECT_TRUE(m->gameplayMusic->isPlaying());
    EXPECT_FLOAT_EQ(m->gameplayMusic->volume(), 1.f);
    // Unlike the music started by a scene load, this call does obey the switch.
    m->Play_MenuMusic();
    EXPECT_FALSE(m->menuMusic->isPlaying());

    // Switching music back on leaves the missing clip as the only reason for the fade not to
    // start.
    SoundManager::musicOn = 1;
    m->gameplayMusic->clip = nullptr;
    m->Stop_GameplayMusic();
    // Ten frames are enough here, since a fade under way would have lowered the volume by about
    // 0.05.
    h.Frame(10);
    EXPECT_FLOAT_EQ(m->gameplayMusic->volume(), 1.f);
    m->Play_MenuMusic();
    EXPECT_TRUE(m->menuMusic->isPlaying());
}

TEST_F(SoundManagerTest, SwitchesMuteWhatHangsUnderEachHolder) {
    SoundManager* m = BootManager();
    // A source belongs to the switch of the holder it hangs under, not to its field.
    m->bell->gameObject()->SetParent(m->musicObjectsHolder.get());

    // The bell now hangs under the music holder, so it stays audible while the other effects are
    // muted.
    m->TurnOffSound();
    EXPECT_TRUE(m->buttonClick->mute());
    EXPECT_TRUE(m->characterKuka->mute());
    EXPECT_FALSE(m->bell->mute());
    EXPECT_FALSE(m->menuMusic->mute());
    m->TurnOffMusic();
    EXPECT_TRUE(m->bell->mute());
    EXPECT_TRUE(m->menuMusic->mute());
    EXPECT_TRUE(m->gameplayMusic->mute());
    // Unmuting is just as selective: the bell stays muted until the music is turned on.
    m->TurnOnSound();
    EXPECT_FALSE(m->buttonClick->mute());
    EXPECT_TRUE(m->bell->mute());
    m->TurnOnMusic();
    EXPECT_FALSE(m->bell->mute());

    // The switches themselves leave the statics and the store alone.
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), 1);
}

TEST_F(SoundManagerTest, InstanceIsFoundLazilyAndForgottenWithItsObject) {
    // With no manager in existence the lookup gives null and does not create one.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager* m = BootManager();
    EXPECT_EQ(SoundManager::instance.get(), m);
    GameObject::Destroy(m->gameObject());
    h.Frame();
    // The static must not keep pointing at the destroyed manager, so the lookup gives null again.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

}  // namespace
