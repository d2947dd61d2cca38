#include "game/state/ProcessState.h"

#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"

namespace game {

void ResetProcessState() {
    GlobalVariables::ResetStatics();
    SoundManager::ResetStatics();
    Constant::ResetStatics();
}

}  // namespace game
