/*
 * Moves the patient roles on in the level: the arriving object takes over as the current patient,
 * and the leaving one has its successor created, registered and given its missions before it is
 * destroyed.
 */
#include "game/treatment/SwapPatientsControl.h"

#include "engine/scene/GameObject.h"
#include "game/treatment/LevelManager.h"

namespace game {

void SwapPatientsControl::ChangeNameToPatient() {
    engine::GameObject* self = gameObject();
    self->name = "Patient";
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->patient = self;
    self->SetLocalPosition({LevelManager::kReceptionX, LevelManager::kPatientY, 0});
}

void SwapPatientsControl::CreatingNextPatient() {
    if (LevelManager* lm = LevelManager::levelManager.get()) {
        if (engine::GameObject* next =
                lm->CreatePatient({LevelManager::kOffScreenX, LevelManager::kPatientY, 0}, "NextPatient")) {
            lm->nextPatient = next;
            lm->SetCharactersMissions(next);
        }
    }
    // Outside the checks on purpose of order: the leaving patient goes even when there is no level
    // or no new patient was created.
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
