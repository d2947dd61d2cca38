/*
 * Collects reset functions while statics are constructed and runs them all in ResetAll, in the
 * order they registered. That order is not fixed between source files, so no reset may rely on
 * another having run.
 */
#include "engine/core/ProcessState.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A static inside the function exists from its first use, so a registration from another file's
// static works however early it comes.
std::vector<ProcessReset::Function>& Resets() {
    static std::vector<ProcessReset::Function> resets;
    return resets;
}

// The core's own statics: the clocks and the random source.
const ProcessReset kEngineReset{[] {
    Time::Reset();
    Random::Global().SeedFromEntropy();
    LocalClock::Global().UseSystemTime();
    LocalClock::Global().onSet = nullptr;
}};

}  // namespace

ProcessReset::ProcessReset(Function reset) { Resets().push_back(reset); }

namespace ProcessState {

void ResetAll() {
    for (ProcessReset::Function reset : Resets()) reset();
}

std::size_t RegisteredCount() { return Resets().size(); }

}  // namespace ProcessState

}  // namespace engine
