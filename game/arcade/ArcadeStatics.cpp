/*
 * Clears the clock handle directly and leaves the rest to each manager, so a new static of a
 * manager belongs in its own ResetStatics.
 */
#include "game/arcade/ArcadeStatics.h"

#include "game/arcade/MatchItManager.h"
#include "game/arcade/MemoryGameManager.h"
#include "game/arcade/SplitItGameManager.h"
#include "game/arcade/Timer.h"
#include "game/arcade/WhackAMoleManager.h"

namespace game {

void ResetArcadeStatics() {
    Timer::instance.reset();
    MemoryGameManager::ResetStatics();
    WhackAMoleManager::ResetStatics();
    MatchItManager::ResetStatics();
    SplitItGameManager::ResetStatics();
}

}  // namespace game
