// The arcade games' process-wide statics in one place, put back to a fresh process's
// values by ResetProcessState.
#pragma once

namespace game {

void ResetArcadeStatics();

}  // namespace game
