// Process-wide state: statics that live as long as the process. A desktop process runs one
// session, but a phone starts the game again in the same process each time its activity
// starts, and the tests start many games in one process; so each subsystem that keeps state
// in statics registers, beside the statics themselves, the function that puts them back to
// a fresh process's values, and a session start (or a test's fresh game) runs them all.
//
//     namespace { const engine::ProcessReset kReset{[] { Counter::value = 0; }}; }
//
// The registration runs during static initialisation, so it must sit in a source file the
// program links for other reasons (the one that defines the statics does).
#pragma once

#include <cstddef>

namespace engine {

class ProcessReset {
public:
    using Function = void (*)();
    explicit ProcessReset(Function reset);
};

namespace ProcessState {

// Runs every registered reset, in the order they were registered.
void ResetAll();
// How many resets are registered (for diagnostics and tests).
std::size_t RegisteredCount();

}  // namespace ProcessState

}  // namespace engine
