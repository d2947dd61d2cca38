#include "game/arcade/ArcadeStatics.h"

#include "game/arcade/MemoryGameManager.h"
#include "game/arcade/Timer.h"

namespace game {

void ResetArcadeStatics() {
    Timer::instance.reset();
    MemoryGameManager::ResetStatics();
}

}  // namespace game
