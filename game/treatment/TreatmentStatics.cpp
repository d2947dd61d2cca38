#include "game/treatment/TreatmentStatics.h"

#include "engine/core/ProcessState.h"
#include "game/treatment/LevelManager.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&ResetTreatmentStatics};
}  // namespace

void ResetTreatmentStatics() {
    LevelManager::levelManager.reset();
    LevelManager::plastersPasted = 0;
}

}  // namespace game
