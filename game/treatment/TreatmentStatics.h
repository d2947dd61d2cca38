// The treatment level's process-wide statics put back to their values before any
// scene load, as a new process would have them (the test harness runs it for each
// fresh game, beside the state's ResetProcessState).
#pragma once

namespace game {

void ResetTreatmentStatics();

}  // namespace game
