/*
 * Plays effects and scene music through audio source handles, and keeps the two switches as
 * statics that can be read without a manager. Awake registers for scene loads, Start loads the
 * switches from the store, and from then on each scene load picks the music by build index. The
 * plain effect operations go through Play and Stop, which ignore the switches; silence comes from
 * the mute flag that MuteChildren sets on the sources. Only the operations with an underscore in
 * their names test a switch themselves.
 */
#include "game/audio/SoundManager.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/platform/Services.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&SoundManager::ResetStatics};
}  // namespace

// Both switches begin at 1 and hold that until Start replaces them with the stored values or a
// settings click flips them.
int SoundManager::musicOn = 1;
int SoundManager::soundOn = 1;
engine::Handle<SoundManager> SoundManager::instance;

// Neither Awake nor Start fills the handle; the first call here does, by a search. A search that
// finds nothing is not remembered, so later calls search again until a manager exists.
SoundManager* SoundManager::Instance() {
    if (!instance) instance = engine::GameObject::FindObjectOfType<SoundManager>();
    return instance.get();
}

// The handle is emptied too, so that the next Instance() call searches again instead of returning
// a manager of the earlier session. The stored keys are left as they are.
void SoundManager::ResetStatics() {
    musicOn = 1;
    soundOn = 1;
    instance.reset();
}

void SoundManager::Awake() {
    // The callback holds a handle, not a bare this, so a scene load that arrives after the manager
    // is gone is ignored.
    engine::Handle<SoundManager> self(this);
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded([self](const engine::SceneInfo& scene) {
        if (self) self->OnSceneLoaded(scene.buildIndex);
    });
}

void SoundManager::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // "SoundOn" stands for both keys, because they are written as a pair, here and in
    // SoundSettings::SaveSwitches. Code that writes only one of them would break this test.
    if (engine::PlayerPrefs::HasKey("SoundOn")) {
        musicOn = engine::PlayerPrefs::GetInt("MusicOn");
        soundOn = engine::PlayerPrefs::GetInt("SoundOn");
    } else {
        engine::PlayerPrefs::SetInt("SoundOn", 1);
        engine::PlayerPrefs::SetInt("MusicOn", 1);
        musicOn = 1;
        soundOn = 1;
    }
    engine::Services::SetScreenNeverSleeps(true);
}

void SoundManager::OnDestroy() {
    // An id of 0 means nothing is registered. The callback list is touched only while the runtime
    // exists, since this can also run during shutdown.
    if (sceneLoadedId_ && engine::Runtime::Exists()) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

// Going from scene 2 to 3 lets the menu music run on without a break. Going 2, 4, 3 stops it at 4
// and starts it again at 3, where it is found silent. Scenes with other numbers leave the menu
// music alone.
void SoundManager::OnSceneLoaded(int sceneNumber) {
    if (sceneNumber == 3) {
        if (menuMusic && !menuMusic->isPlaying()) menuMusic->Play();
    } else if (sceneNumber == 2) {
        Play(menuMusic);
    }
    // Stopping comes before the test for 4, so loading scene 4 again stops the gameplay music and
    // then starts it anew.
    Stop(gameplayMusic);
    if (sceneNumber == 4) {
        Stop(menuMusic);
        Play(gameplayMusic);
    }
}

// An empty handle is skipped, so an effect whose source was never assigned is simply not heard and
// callers need no check.
void SoundManager::Play(const Source& s) {
    if (s) s->Play();
}

void SoundManager::Stop(const Source& s) {
    if (s) s->Stop();
}

void SoundManager::PlayButtonSound() { Play(buttonClick); }
// Unlike PlayButtonSound, this one reads soundOn, so a caller that has just switched the sound on
// must set the static before calling.
void SoundManager::Play_ButtonClick() {
    if (buttonClick && buttonClick->clip && soundOn == 1) buttonClick->Play();
}
void SoundManager::PlayPopupArriveSound() { Play(popupArrive); }
void SoundManager::PlayPopupDepartSound() { Play(popupDepart); }
void SoundManager::PlayUnlockHospitalSound() { Play(unlockHospital); }
void SoundManager::PlayHospitalSwipeSound() { Play(hospitalSwipe); }
void SoundManager::PlayCatSound() { Play(catPlay); }
void SoundManager::PlayThermometerFillSound() { Play(thermometerFill); }
void SoundManager::PlayIceBagSound() { Play(icebag); }
void SoundManager::PlayNoseDropsSound() { Play(noseDrops); }
void SoundManager::StopNoseDropsSound() { Stop(noseDrops); }
void SoundManager::PlaySyrupSound() { Play(syrup); }
void SoundManager::PlayHighFiveSound() { Play(highFive); }
void SoundManager::PlayCatWalkingSound() { Play(catWalking); }
void SoundManager::PlayBacteriaJumpSound() { Play(mouthBacteriaJump); }
void SoundManager::PlayBacteriaKillSound() { Play(bacteriaKill); }
void SoundManager::PlaySuccessParticleSound() { Play(successParticle); }
void SoundManager::PlaySpraySound() { Play(spray); }
void SoundManager::StopSpraySound() { Stop(spray); }
void SoundManager::PlayThornPullSound() { Play(thornPull); }
void SoundManager::PlayTickRemoveSound() { Play(tickRemove); }
void SoundManager::PlayCremeSound() { Play(creme); }
void SoundManager::StopCremeSound() { Stop(creme); }
void SoundManager::PlayRubbingSound() { Play(rubbing); }
void SoundManager::StopRubbingSound() { Stop(rubbing); }
void SoundManager::PlayBrokenBoneFoundSound() { Play(brokenBoneFound); }
void SoundManager::PlayBoneMatchedSound() { Play(boneMatched); }
void SoundManager::PlayBandageSound() { Play(bandage); }
void SoundManager::StopBandageSound() { Stop(bandage); }
void SoundManager::PlayShavingSound() { Play(shaving); }
void SoundManager::StopShavingSound() { Stop(shaving); }
void SoundManager::PlayWoundPatchedSound() { Play(woundPatched); }
void SoundManager::PlayPlasterSound() { Play(plaster); }
void SoundManager::PlayTurnOnLampSound() { Play(turnOnLamp); }
void SoundManager::PlayTeethDrillSound() { Play(teethDrill); }
void SoundManager::StopTeethDrillSound() { Stop(teethDrill); }
void SoundManager::PlayTeethPolishSound() { Play(teethPolisher); }
void SoundManager::StopTeethPolishSound() { Stop(teethPolisher); }
void SoundManager::PlayUltrasoundSound() { Play(ultrasound); }
void SoundManager::StopUltrasoundSound() { Stop(ultrasound); }
void SoundManager::PlayCraneSound() { Play(crane); }
void SoundManager::PlayChewingSound() { Play(chewing); }
void SoundManager::PlaySnakeCaughtSound() { Play(snakeCought); }
void SoundManager::PlayLiquidPourSound() { Play(liquidPouring); }
void SoundManager::PlayWrongLiquidSound() { Play(wrongLiquid); }
void SoundManager::PlayVakcineSound() { Play(vakcine); }
void SoundManager::PlayLoadingSwooshSound() { Play(loadingSwoosh); }
void SoundManager::PlayLoadingTextComeSound() { Play(loadingTextCome); }
void SoundManager::PlayLoadingJumpSound() { Play(loadingJump); }
void SoundManager::PlayBellSound() { Play(bell); }
void SoundManager::PlayCardFlipSound() { Play(cardFlip); }
void SoundManager::PlayPairFoundSound() { Play(pairFound); }
void SoundManager::PlayMoleWhackSound() { Play(moleWhack); }
void SoundManager::PlayWrongHitSound() { Play(wrongHit); }
void SoundManager::PlayTimeBonusSound() { Play(timeBonus); }
void SoundManager::PlayLevelCompleteSound() { Play(levelComplete); }
void SoundManager::PlayGameOverSound() { Play(gameOver); }
void SoundManager::PlayNewBestScoreSound() { Play(newBestScore); }
void SoundManager::PlayCameraShutterSound() { Play(cameraShutter); }

void SoundManager::Play_MenuMusic() {
    if (menuMusic && menuMusic->clip && musicOn == 1) menuMusic->Play();
}
void SoundManager::Stop_MenuMusic() {
    if (menuMusic && menuMusic->clip && musicOn == 1) menuMusic->Stop();
}
void SoundManager::Play_GameplayMusic() {
    if (gameplayMusic && gameplayMusic->clip && musicOn == 1) gameplayMusic->Play();
}
void SoundManager::Stop_GameplayMusic() {
    // At 0.005 a frame a full volume of 1 takes about 200 frames to fade, a little over three
    // seconds at 60 frames a second. The fade counts frames, not time, so a lower frame rate makes
    // it longer.
    if (gameplayMusic && gameplayMusic->clip && musicOn == 1) StartCoroutine(FadeOut(gameplayMusic, 0.005f));
}

// The handle is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait. The step must be above 0, or the volume never reaches the
// end.
engine::Routine SoundManager::FadeOut(Source source, float time) {
    if (!source) co_return;
    const float startVolume = source->volume();
    for (;;) {
        // Tested again after each wait, as the source may have been destroyed between frames.
        if (!source) co_return;
        if (source->volume() == 0.f) {
            source->Stop();
            // The volume is restored only after the stop, so the return to full level is not heard
            // and the next Play starts at the usual volume.
            source->SetVolume(startVolume);
            co_return;
        }
        // The clamp is what makes the exact comparison with 0 work: with a step of 0.005, a volume
        // of 0.007 goes to 0.002 and then to 0, not to -0.003, which would slip past the test and
        // keep falling.
        source->SetVolume(std::max(0.f, source->volume() - time));
        co_await engine::NextFrame();
    }
}

// Only direct children are reached: a source on the holder itself or deeper down keeps its mute
// flag. Children without a source are skipped.
void SoundManager::MuteChildren(const engine::Handle<engine::GameObject>& holder, bool mute) {
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i)
        if (auto* s = holder->Child(i)->GetComponent<engine::AudioSource>()) s->SetMute(mute);
}

// These four set mute flags and nothing else. No source is started or stopped, and whoever calls
// them must update soundOn or musicOn as well.
void SoundManager::TurnOffSound() { MuteChildren(fxObjectsHolder, true); }
void SoundManager::TurnOnSound() { MuteChildren(fxObjectsHolder, false); }
void SoundManager::TurnOffMusic() { MuteChildren(musicObjectsHolder, true); }
void SoundManager::TurnOnMusic() { MuteChildren(musicObjectsHolder, false); }

}  // namespace game
