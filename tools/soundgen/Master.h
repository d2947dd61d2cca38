// Final touches applied to every rendered sound before it is written: fades, DC removal and
// normalisation to a target peak, then conversion to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// One-shot sounds get a 2 ms fade-in and a 10 ms fade-out, then lose their DC with a
// correction shaped like the fades, so they still start and end on exact zero.
void FinishOneShot(Buffer& sound, double peakDb);

// Loops only lose their mean (a constant, so the seam is untouched) and are normalised.
void FinishLoop(Buffer& sound, double peakDb);

std::vector<std::int16_t> ToPcm16(const Buffer& sound);

}  // namespace soundgen
