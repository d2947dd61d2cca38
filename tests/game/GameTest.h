// Base fixture of the game's tests: a fresh engine "process" whose game statics are
// reset as a new process would have them.
#pragma once

#include <gtest/gtest.h>

#include "content/Content.h"
#include "harness/Harness.h"

namespace gametest {

struct GameTest : ::testing::Test {
    engine::testing::Harness h;
};

}  // namespace gametest
