/*
 * Moves a patient in and out of the reception by stepping its local x in coroutines and links it
 * to the level. The arrival ends by switching on the slot's button and the level's play button;
 * the departure switches the slot's button off first and ends by asking for the next patient.
 */
#include "game/treatment/Patient.h"

#include "engine/ui/Button.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/SwapPatientsControl.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using namespace treatment;

void Patient::Awake() {
    engine::GameObject* buttonObject = HighFiveButtonObject(highfiveHand.get());
    if (auto* b = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([] {
            if (LevelManager* lm = LevelManager::levelManager.get()) lm->HighFivePressed();
        });
}

void Patient::CharacterHappy() { PlayState(mouth.get(), names::kMouthOpen); }

void Patient::CharacterUnhappy() { PlayState(mouth.get(), names::kMouthClosed); }

// Finds the walks by the names they were started under, so a walk started without its name would
// not count here and a second one could run beside it.
bool Patient::IsWalking() const { return IsRoutineRunning("CharacterComing") || IsRoutineRunning("CharacterLeaving"); }

void Patient::Step() {
    engine::Vec3 p = gameObject()->localPosition();
    gameObject()->SetLocalPosition({p.x - kWalkStep, p.y, p.z});
}

engine::Routine Patient::CharacterComing() {
    PlayState(gameObject(), names::kCharacterWalking);
    // The test comes before each step, so the walk overshoots: from 853, 51 steps reach -14, still
    // above -17, and the 52nd stops at -31.
    while (gameObject()->localPosition().x > kArrivedX) {
        co_await engine::Seconds(kWalkStepSeconds);
        Step();
    }
    PlayState(gameObject(), names::kPatientIdleState);
    if (auto* swap = gameObject()->GetComponent<SwapPatientsControl>()) swap->ChangeNameToPatient();
    SetButtonOn(gameObject()->Parent(), true);
    if (LevelManager* lm = LevelManager::levelManager.get()) SetButtonOn(lm->playPatientButton1.get(), true);
}

void Patient::CharacterComingToOrdination() {
    if (!IsWalking()) StartCoroutine("CharacterComing", CharacterComing());
}

engine::Routine Patient::CharacterLeaving() {
    // Off before the first step, so the slot cannot be pressed while its patient walks away.
    SetButtonOn(gameObject()->Parent(), false);
    PlayState(gameObject(), names::kCharacterWalking);
    while (gameObject()->localPosition().x > kGoneX) {
        co_await engine::Seconds(kWalkStepSeconds);
        Step();
    }
    PlayState(gameObject(), names::kPatientIdleState);
    if (auto* swap = gameObject()->GetComponent<SwapPatientsControl>()) swap->CreatingNextPatient();
}

void Patient::CharacterFinishedLeave() {
    if (!IsWalking()) StartCoroutine("CharacterLeaving", CharacterLeaving());
}

}  // namespace game
