// The treatment level's controller: two patients (the current one at the reception,
// the next one waiting off screen), the current patient's missions worked through one
// at a time, the items progress bar, the high five with its star, the bonus-star offer
// of every third patient, and the patient swap. Every item and mini-game reaches it
// through the static `levelManager`.
//
// What the level scene must provide (all fields set by the scene builder):
//  - "Canvas" with the MenuManager (`menuManager`); `patientMenu` (the reception) and
//    `doctorMenu` are menu panels with a Menu; so are the seven mini-game panels and
//    `bonusStarPopup` (a pop-up: a star for a rewarded video; its accept button calls
//    AcceptBonusStarOffer, its decline button DontWantToWatchVideoForStar).
//  - `deceasedCharacters`: patient templates (see Patient.h); `patientesMenuPatientsHolder`
//    whose child 0 is the patients' slot (a Button bound to SetCurrentLevel);
//    `doctorMenuPatientHolder` in the doctor menu.
//  - the level-owned mission objects, named "CraneGame", "MouthMiniGame",
//    "BonesPuzzleGame", "MagicPotionGame", "SeekAndDestroyBacterias", "SewingWound"
//    (its child "NeedleControler" carries the game), "TeethGame", "PlastersScrollRect"
//    and "FoodScrollRect" (each with an engine::ScrollRect), "Rendgen" (an Animator with
//    "RendgenIdle"); each game carries a MissionGame component (MissionGame.h).
//  - `itemsProgressbar`: a frame whose child 0 has the filled Image; the frame's own
//    Image, if any, is a simple one. `bonesGameProgressBar`.
//  - `settingsButton`, `playPatientButton1`, `playPatientButton2`: objects with a Button
//    (the play buttons are bound to SetCurrentLevel).
//  - `transitionAnimationHolder` (Animator: "TransitionAnimation"), `starAnimationHolder`
//    (Animator: "StarAquired"), `starParticlesHolder` (a ParticleSystem on it or below),
//    `starsNumberEndHolder` (a Text), `newHospitalUnlockedAnimationHolder` (its child 0
//    has an Animator with "NewHospitalUnlockedAnimation" and "NewHospitalIdleAnimation").
//  - `injuryImages` (10 sprites, by ailment), `hospitalBackgrounds` and
//    `receptionBackgrounds` (8 objects each, hidden, by hospital - 1).
//  - `sparcleParticle`, `successParticle`: objects with a ParticleSystem; `plaster` and
//    `food`: templates with an Image.
//
// Choices made here:
//  - Re-entry: a treatment is not started while one runs, while the patient walks or
//    while a pop-up is open; a mission ends once (a second report of the same mission
//    is ignored); the high five awards one star per cured patient.
//  - Buttons are blocked through their interactable flag. Blocking the settings button
//    cancels a release still pending, so a transition keeps it blocked to its end.
//  - Started items are moved under the patient's notAnimatedObjectsHolder keeping their
//    world position. After the high five the patient is put back at its reception place
//    (-17, -66) before it walks out.
//  - The bonus offer: when bonusPopupActive is set, bonusStarPopup is shown through the
//    menu manager if the host has rewarded videos (Constant::getReward) and no other
//    pop-up is open; otherwise the flag is cleared at once. The offer also ends when the
//    pop-up is closed another way (the back key). The bonus star is saved at once.
//  - The bar's comparisons (0.96, 0.97, the target) allow 1e-4 of slack, so that sums
//    of 0.02 steps end where the numbers say.
//  - A mission object missing from the scene is left out of the patient's list.
//  - The food mission shows the items bar, which its bites fill.
//  - A rise of the items bar asked for while another is still under way starts from where
//    that one is heading, so that amounts asked for together add up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/state/MenuManager.h"
#include "game/state/ScreenHooks.h"
#include "game/treatment/PatientPhoto.h"

namespace engine {
class Image;
}

namespace game {

class Patient;

class LevelManager : public engine::Behaviour<LevelManager, LevelScreen> {
public:
    using Obj = engine::Handle<engine::GameObject>;

    // The level's instance (null once its scene is gone); set when it is created.
    static engine::Handle<LevelManager> levelManager;
    // Plasters stuck during the plaster mission.
    static int plastersPasted;

    static constexpr float kReceptionX = -17.f;
    static constexpr float kOffScreenX = 853.f;
    static constexpr float kPatientY = -66.f;
    static constexpr float kSettingsButtonDelay = 0.68f;

    // --- patients ---
    std::vector<Obj> deceasedCharacters;  // templates
    Obj patient, nextPatient;
    Obj patientesMenuPatientsHolder;  // patients hang under its child 0
    Obj doctorMenuPatientHolder;

    // --- missions ---
    std::vector<Obj> missionItems;
    int currentMissionItemIndex = 0;
    std::vector<Obj> allMissionItems;

    // --- level-owned mission objects ---
    Obj craneGame, mouthBacteriaGame, bonesPuzzleGame, magicPotionGame, seekAndDestroyBacteriasGame, sewingWoundGame,
        teethGame, plastersScrollRect, foodScrollRect, rendgenItem;
    Obj plastersPlateHolder, foodPlateHolder;

    // --- copied from the treated patient ---
    Obj highFiveHand, removedThorns;
    Obj thermometerProgressBar;  // its own Image is the fill; its parent is the frame

    // --- bars ---
    Obj itemsProgressbar;  // child 0 carries the fill image
    Obj bonesGameProgressBar;

    // --- menus and buttons ---
    engine::Handle<MenuManager> menuManager;
    Obj doctorMenu, patientMenu;
    Obj settingsButton, playPatientButton1, playPatientButton2;
    Obj bonusStarPopup;

    // --- presentation ---
    std::vector<engine::SpriteRef> injuryImages;
    std::vector<Obj> hospitalBackgrounds, receptionBackgrounds;
    Obj transitionAnimationHolder, starAnimationHolder, starParticlesHolder, starsNumberEndHolder,
        newHospitalUnlockedAnimationHolder;

    // --- used by items and mini-games ---
    engine::SpriteRef clickedPlasterImage;
    Obj plaster, food;  // templates
    engine::SpriteRef fixedThornAndWoundSprite;
    Obj woundForSewing, potionPouringPosition, successParticle, sparcleParticle;

    // --- flags ---
    bool bonusPopupActive = false;
    bool rewardPlayerWithOneStar = false;

    // Creation: places the bars, creates the two patients with their ailments and
    // takes the static instance.
    void Awake() override;
    // A press that selects no user-interface object forgets the pressed tray piece.
    void Update() override;

    // Starts the treatment of `patient`.
    void SetCurrentLevel();
    engine::Routine SetCurrentLevelCoroutine();

    // Ends the current mission. Items start FinishedUsingItemCoroutine on this component.
    void FinishedUsingItem();
    engine::Routine FinishedUsingItemCoroutine();

    // Raises the items bar by `amount` in steps of 0.02 every 0.02 s (on top of a rise still
    // under way); a bar that reaches 0.97 ends the mission 1 s later.
    void FillProgressBarForAmount(float amount);
    engine::Routine FillProgressBar(float amount);
    engine::Routine LowerThermometerProgressBar(float amount);

    // Gives a patient its ailment: missions, markers, injury picture, reception background.
    void SetCharactersMissions(engine::GameObject* character);

    // The high five: a star, the unlock check, the bonus offer, the swap.
    void HighFivePressed();
    // The camera of the cured patient's photo, offered from the high five until the patient
    // leaves; the patient waits while its dialog is open. Optional.
    engine::Handle<PatientPhoto> patientPhoto;
    engine::Routine HighFivePressedCoroutine();

    engine::Routine StartAppropriateItemGame(Obj item);
    void TurnOffAdditionalItems(engine::GameObject* item);
    engine::Routine ChangePatients();

    void CreatePlaster();
    void CreateFood();

    void DisableSettingsButton() override;  // at once; a pending release is cancelled
    void EnableSettingsButton() override;   // after 0.68 s

    // The bonus-star offer. Declining clears the offer and closes the pop-up; accepting
    // asks for a rewarded video whose success sets rewardPlayerWithOneStar, clears the
    // offer and closes the pop-up.
    void DontWantToWatchVideoForStar();
    void AcceptBonusStarOffer();

    // Bound in the scene; they do nothing.
    void WatchVideoForBonusStar() {}
    void RewardPlayerForWachedVideo() {}
    void ShowVideoReward() {}
    void SetMissionAccordingToPlague() {}
    void LoadAdequateNativeAd() {}
    void UnloadAdequateNativeAd() {}

    // A copy of a random template under the patients' slot, at scale 1, named and placed
    // as given; null when there is no template or no slot.
    engine::GameObject* CreatePatient(engine::Vec3 localPosition, const std::string& name);

    // A patient is being treated or cured and not yet back at the reception.
    bool InTreatment() const { return inTreatment_; }
    // Every mission of the patient in treatment is done; the high five is still to come.
    bool Cured() const { return cured_; }

private:
    engine::Routine ReleaseButtonAfter(Obj button, float seconds);
    void OfferBonusStar();
    bool BonusPopupOpen() const;
    void ShowStar();
    void ShowMenu(const Obj& menu);
    engine::Image* ItemsFill() const;
    Patient* CurrentPatient() const;
    void CreatePiece(const Obj& templ, const Obj& tray);

    bool inTreatment_ = false;
    bool missionFinishing_ = false;  // the current mission has reported its end
    bool cured_ = false;             // all missions done, the high five not yet pressed
    float barGoal_ = 0;              // where the latest rise of the items bar is heading
};

}  // namespace game
