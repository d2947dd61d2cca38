// All of the game's sound: one audio source per effect and two music sources, on one
// manager that survives every scene load. Other components ask for an effect by the
// name of its operation; the sound and music switches mute the sources that hang
// under the effect holder or the music holder.
#pragma once

#include "engine/audiosrc/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class SoundManager : public engine::Behaviour<SoundManager> {
public:
    using Source = engine::Handle<engine::AudioSource>;

    static int musicOn;  // 1 on, 0 off
    static int soundOn;  // 1 on, 0 off
    static engine::Handle<SoundManager> instance;
    // The manager, looked up among the loaded scene objects when `instance` is empty
    // or gone; null when there is none.
    static SoundManager* Instance();

    // The effect sources, in catalogue order.
    Source buttonClick, popupArrive, popupDepart, unlockHospital, hospitalSwipe, catPlay, thermometerFill, icebag,
        noseDrops, syrup, highFive, catWalking, mouthBacteriaJump, bacteriaKill, successParticle, spray, thornPull,
        tickRemove, creme, rubbing, brokenBoneFound, boneMatched, bandage, shaving, woundPatched, plaster, turnOnLamp,
        teethDrill, teethPolisher, ultrasound, chewing, crane, snakeCought, liquidPouring, wrongLiquid, vakcine,
        characterKuka, loadingSwoosh, loadingTextCome, loadingJump, bell;
    // The arcade games' effects, after the catalogue.
    Source cardFlip, pairFound, moleWhack, wrongHit, timeBonus, levelComplete, gameOver, newBestScore;
    // The camera of the cured patient's photo.
    Source cameraShutter;
    Source menuMusic, gameplayMusic;
    // Every direct child of a holder carries one source; the switches act on these.
    engine::Handle<engine::GameObject> musicObjectsHolder;
    engine::Handle<engine::GameObject> fxObjectsHolder;

    // Listens for scene loads from creation on.
    void Awake() override;
    // Survives loads, reads or creates the two switch keys, keeps the screen on.
    void Start() override;
    void OnDestroy() override;

    // The music for the scene just loaded: 2 restarts the menu music, 3 keeps it
    // (starting it if it is silent), 4 swaps it for the gameplay music; every load
    // stops the gameplay music first. The switches are not consulted.
    void OnSceneLoaded(int sceneNumber);

    // --- effects (none looks at soundOn; muting is on the sources) ---
    void PlayButtonSound();
    void Play_ButtonClick();  // only with a clip and soundOn 1
    void PlayPopupArriveSound();
    void PlayPopupDepartSound();
    void PlayUnlockHospitalSound();
    void PlayHospitalSwipeSound();
    void PlayCatSound();
    void PlayThermometerFillSound();
    void PlayIceBagSound();
    void PlayNoseDropsSound();
    void StopNoseDropsSound();
    void PlaySyrupSound();
    void PlayHighFiveSound();
    void PlayCatWalkingSound();
    void PlayBacteriaJumpSound();
    void PlayBacteriaKillSound();
    void PlaySuccessParticleSound();
    void PlaySpraySound();
    void StopSpraySound();
    void PlayThornPullSound();
    void PlayTickRemoveSound();
    void PlayCremeSound();
    void StopCremeSound();
    void PlayRubbingSound();
    void StopRubbingSound();
    void PlayBrokenBoneFoundSound();
    void PlayBoneMatchedSound();
    void PlayBandageSound();
    void StopBandageSound();
    void PlayShavingSound();
    void StopShavingSound();
    void PlayWoundPatchedSound();
    void PlayPlasterSound();
    void PlayTurnOnLampSound();
    void PlayTeethDrillSound();
    void StopTeethDrillSound();
    void PlayTeethPolishSound();
    void StopTeethPolishSound();
    void PlayUltrasoundSound();
    void StopUltrasoundSound();
    void PlayCraneSound();
    void PlayChewingSound();
    void PlaySnakeCaughtSound();
    void PlayLiquidPourSound();
    void PlayWrongLiquidSound();
    void PlayVakcineSound();
    void PlayLoadingSwooshSound();
    void PlayLoadingTextComeSound();
    void PlayLoadingJumpSound();
    void PlayBellSound();
    // The arcade games: a card turned, a pair found or a right drop, a creature whacked, a
    // wrong hit or drop, time won, a level cleared, the clock run out, a best score beaten.
    void PlayCardFlipSound();
    void PlayPairFoundSound();
    void PlayMoleWhackSound();
    void PlayWrongHitSound();
    void PlayTimeBonusSound();
    void PlayLevelCompleteSound();
    void PlayGameOverSound();
    void PlayNewBestScoreSound();
    void PlayCameraShutterSound();

    // --- music (each only with a clip and musicOn 1) ---
    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_GameplayMusic();
    void Stop_GameplayMusic();  // fades out by 0.005 a frame

    // Lowers the volume by `time` each frame; at exactly 0 the source stops and gets
    // its starting volume back.
    engine::Routine FadeOut(Source source, float time);

    // --- switches (they change neither the statics nor the store) ---
    void TurnOffSound();
    void TurnOnSound();
    void TurnOffMusic();
    void TurnOnMusic();

    // Back to the values of a fresh process.
    static void ResetStatics();

private:
    static void Play(const Source& s);
    static void Stop(const Source& s);
    static void MuteChildren(const engine::Handle<engine::GameObject>& holder, bool mute);
    int sceneLoadedId_ = 0;
};

}  // namespace game
