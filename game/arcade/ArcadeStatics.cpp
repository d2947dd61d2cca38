#include "game/arcade/ArcadeStatics.h"

#include "engine/core/ProcessState.h"
#include "game/arcade/MatchItManager.h"
#include "game/arcade/MemoryGameManager.h"
#include "game/arcade/SplitItGameManager.h"
#include "game/arcade/Timer.h"
#include "game/arcade/WhackAMoleManager.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&ResetArcadeStatics};
}  // namespace

void ResetArcadeStatics() {
    Timer::instance.reset();
    MemoryGameManager::ResetStatics();
    WhackAMoleManager::ResetStatics();
    MatchItManager::ResetStatics();
    SplitItGameManager::ResetStatics();
}

}  // namespace game
