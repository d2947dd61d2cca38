// The treatment level's process-wide statics put back to their values before any
// scene load, as a new process would have them (registered with engine::ProcessState, so
// every session start and every test's fresh game runs it).
#pragma once

namespace game {

void ResetTreatmentStatics();

}  // namespace game
