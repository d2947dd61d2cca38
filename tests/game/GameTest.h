// Base fixture of the game's tests: a fresh engine "process" whose game statics are
// reset as a new process would have them.
#pragma once

#include <gtest/gtest.h>

#include "content/Content.h"
#include "harness/Harness.h"

namespace gametest {

struct RegisterGameReset {
    RegisterGameReset() {
        static const bool registered = [] {
            engine::testing::Harness::AddProcessReset(content::ResetProcessState);
            return true;
        }();
        (void)registered;
    }
};

struct GameTest : ::testing::Test {
    RegisterGameReset registerReset;  // before the harness, which runs the resets
    engine::testing::Harness h;
};

}  // namespace gametest
