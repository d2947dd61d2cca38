// The arcade games' process-wide statics in one place, put back to a fresh process's
// values whenever a session starts (registered with engine::ProcessState).
#pragma once

namespace game {

void ResetArcadeStatics();

}  // namespace game
