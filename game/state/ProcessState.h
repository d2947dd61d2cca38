// The game's process-wide statics in one place: ResetProcessState puts every one of
// them back to its value before any scene load, as a new process would. The test
// harness runs it for each fresh game (Harness::AddProcessReset).
#pragma once

namespace game {

void ResetProcessState();

}  // namespace game
