/*
 * Chains the static resets of the state, audio, host, progress and arcade code, so a second game
 * in one process does not start with their old values. A class that gains such statics needs its
 * reset called here.
 */
#include "game/state/ProcessState.h"

#include "game/arcade/ArcadeStatics.h"
#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"
#include "game/progress/DailyRewards.h"
#include "game/progress/RacunanjeVremena.h"
#include "game/progress/Rate.h"
#include "game/progress/TimeReward.h"
#include "game/state/GlobalVariables.h"

namespace game {

void ResetProcessState() {
    GlobalVariables::ResetStatics();
    SoundManager::ResetStatics();
    Constant::ResetStatics();
    DailyRewards::ResetStatics();
    RacunanjeVremena::ResetStatics();
    TimeReward::ResetStatics();
    Rate::ResetStatics();
    ResetArcadeStatics();
}

}  // namespace game
