/*
 * Drops the shared level manager and sets the static plaster count to zero.
 */
#include "game/treatment/TreatmentStatics.h"

#include "game/treatment/LevelManager.h"

namespace game {

void ResetTreatmentStatics() {
    LevelManager::levelManager.reset();
    LevelManager::plastersPasted = 0;
}

}  // namespace game
