// The game's sound effects: one recipe per effect source of the sound manager, named exactly
// as the source, so the build writes `<name>.wav` for each. Loops are marked: they are
// rendered as exact loops and checked for a seamless seam.
#pragma once

#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct EffectRecipe {
    const char* name;
    bool loops;
    double peakDb;  // level it is normalised to
    Buffer (*render)();
};

// In the order of the sound manager's sources.
const std::vector<EffectRecipe>& EffectRecipes();

}  // namespace soundgen
