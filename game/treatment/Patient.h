// An animal patient: the references to everything on the animal that a treatment
// needs (its own medical items, the ailment markers, the body places, the mouth, the
// high-five hand), and its walks in and out of the reception and its moods.
//
// What a patient template must provide (every field below is set in the template;
// the level copies it with GameObject::Instantiate, so the handles point into the copy):
//  - the template's own object: an Animator with "CharacterWalking" and "IdleState",
//    a Patient and a SwapPatientsControl; it is a rect object (positions are local
//    canvas units) and hangs, once copied, under the patients' slot (child 0 of the
//    level's patientesMenuPatientsHolder), which carries a Button bound to
//    LevelManager::SetCurrentLevel.
//  - mission items (the 19 item fields), inactive in the template, each named as the
//    level's dispatch reads it: "ThermometerItem", "IceBag", "NoseDropsBottle", "Spoon",
//    "PincetteItem", "TickRemovalBottle", "Creme", "CottonStickItem", "EarLamp",
//    "CottonPiece", "MouthSpray", "ClampItem", "Vakcine", "ShawingItem", "AlcoholCoton",
//    "Needle", "UltraSound", "BandageItem", "EyeDropsBottle". Each carries an
//    ItemDragScritp, a BoxCollider2D and an Animator, plus DragItemToAppropriatePlace
//    (IceBag, Spoon, CottonPiece, Vakcine, Needle, BandageItem), HoldingItemOverItem
//    (NoseDropsBottle, Creme, CottonStickItem, EarLamp, MouthSpray, AlcoholCoton,
//    UltraSound, EyeDropsBottle), ThermometerItem (the thermometer) or a MissionGame
//    component (tweezers, clamp, razor, tick spray; see MissionGame.h).
//  - mouth: named "Mouth", an Animator with "MouthOpen", "MouthClosed", "MouthSwallow"
//    and a BoxCollider2D. nose: named "Nose", a collider, its child 0 an Image (the
//    drops' mark). ear: named "Ear", a collider, child 0 an Image (the highlight).
//    stomackPlace: named "StomackPlace", an Image and a collider. bandagePlace: an Image.
//    bandageImageHolder: an Animator with "BandageImageShow". Eyes for the eye drops
//    are objects named "LeftEye" and "RightEye" with colliders.
//  - injuryImage: an Image inside the reception speech bubble (its parent).
//  - thermometerProgressBar: a filled Image (the fill); its parent is the bar's frame.
//  - highfiveHand: hidden; its child 0 has a child 0 with a Button.
//  - notAnimatedObjectsHolder: where started items are moved, outside the animated body.
//  - the twenty ailment markers, all shown in the template.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class Patient : public engine::Behaviour<Patient> {
public:
    using Obj = engine::Handle<engine::GameObject>;

    // Walking: 17 units of local x every 0.01 s (at most one step a frame).
    static constexpr float kWalkStep = 17.f;
    static constexpr float kWalkStepSeconds = 0.01f;
    static constexpr float kArrivedX = -17.f;
    static constexpr float kGoneX = -900.f;

    // The ailment the patient was given (0..9), -1 before it has one.
    int ailment = -1;

    // The patient's own mission items.
    Obj thermometerItem, iceBag, noseDropsBottle, spoon, pincetteItem, tickRemovalBottle, cremeItem, cottonStickItem,
        earLamp, cottonPieceItem, mouthSpray, clampItem, vakcineItem, shawingItem, alcoholCotonItem, needleItem,
        ultraSoundItem, bandageItem, eyeDropsBottleItem;
    // Leftovers shown during the tweezers and clamp missions.
    Obj removedThorns, removedCreatures;
    Obj thermometerProgressBar;
    // Ailment markers (nose and forhead are body places too).
    Obj shawingHolder, pinceteThornsHolder, eyeDropsHolder, cottonHolder, thermometerHolder, noseDropsHolder,
        sirupHolder, tickRemoveHolder, cremeHolder, earLampHolder, mouthSprayHolder, removeCreaturesHolder,
        vakcineHolder, needleHolder, alcoholCottonHolder, ultrasoundHolder, cottonStickHolder, bandageHolder;
    // Body places and holders.
    Obj mouth, ear, nose, forhead, stomackPlace, bandagePlace, bandageImageHolder, injuryImage,
        notAnimatedObjectsHolder;
    // The missions in order; empty in the template, filled by LevelManager::SetCharactersMissions.
    std::vector<Obj> characterMissionItems;
    Obj highfiveHand;

    // The high-five button gets its listener (LevelManager::HighFivePressed).
    void Awake() override;

    void CharacterHappy();    // "MouthOpen"
    void CharacterUnhappy();  // "MouthClosed"

    // Walks in from the right (local x 853) to the reception, then becomes the current
    // patient and frees the play buttons. A walk already under way is not started again.
    engine::Routine CharacterComing();
    void CharacterComingToOrdination();
    // Walks out to the left past x -900, then creates the next patient and goes.
    engine::Routine CharacterLeaving();
    void CharacterFinishedLeave();

    bool IsWalking() const;

private:
    void Step();
};

}  // namespace game
