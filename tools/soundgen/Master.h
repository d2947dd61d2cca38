// Final touches applied to every rendered sound before it is written: fades, DC removal and
// normalisation to a target peak, then conversion to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// Each sound is scaled so that its peak is at `peakDb` dBFS, or less if its RMS would then be
// above `maxRmsDb`: a long, dense effect (a held whistle, a buzz) then sits no louder than
// a short pop, and not far above the music.
inline constexpr double kNoRmsLimit = 0.0;

// One-shot sounds get a 2 ms fade-in and a 10 ms fade-out, then lose their DC with a
// correction shaped like the fades, so they still start and end on exact zero.
void FinishOneShot(Buffer& sound, double peakDb, double maxRmsDb);

// Loops only lose their mean (a constant, so the seam is untouched) and are normalised.
void FinishLoop(Buffer& sound, double peakDb, double maxRmsDb);

std::vector<std::int16_t> ToPcm16(const Buffer& sound);

}  // namespace soundgen
