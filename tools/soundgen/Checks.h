// The quality gate every generated file passes before the build accepts it: headroom, no DC,
// clean starts and ends for one-shots, and seamless seams for loops. The generator runs it
// on each file as read back from disk and fails the build on any problem.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class SoundKind {
    OneShot,  // played once: must start and end on (near) zero, having died away by itself
    Loop,     // a looping effect: seamless sample jump and the same level on both sides of the seam
    Music,    // a looping tune: seamless sample jump (its bars may start with a beat)
};

struct SoundStats {
    double seconds = 0.0;
    double peakDb = 0.0;       // dBFS; -inf for silence
    double rmsDb = 0.0;        // dBFS
    double dcOffset = 0.0;     // mean, as a fraction of full scale
    double seamJump = 0.0;     // |last - first| sample, fraction of full scale
    double typicalStep = 0.0;  // RMS of the sample-to-sample steps, fraction of full scale
    double headLevel = 0.0;    // RMS of the first 20 ms, fraction of full scale
    double tailLevel = 0.0;    // RMS of the last 20 ms
    double endingLevel = 0.0;  // RMS of the last 30 ms
};

// Limits, as named in the problem messages.
inline constexpr double kMaxPeakDb = -1.0;
inline constexpr double kMinPeakDb = -20.0;  // anything quieter is a broken recipe
inline constexpr double kMaxDcOffset = 0.002;
inline constexpr double kMaxEdgeSample = 0.002;
inline constexpr double kMaxEndingLevelDb = -36.0;  // last 30 ms of a one-shot, relative to its peak
inline constexpr double kMaxSeamSteps = 3.0;        // seam jump allowed, in typical steps
inline constexpr double kMaxSeamLevelRatio = 2.0;
inline constexpr double kMaxEffectRmsDb = -12.0;  // effects stay near the music's level (about -20)

SoundStats Measure(const std::vector<std::int16_t>& samples);

// Every problem found, each a short sentence; empty when the sound is fine.
std::vector<std::string> FindProblems(const std::vector<std::int16_t>& samples, SoundKind kind);

// Runs the checks on made-up sounds with known faults (clipping, DC, a click at the seam, a
// level dip at the seam, a one-shot cut off mid-wave or still ringing at its end) and on clean ones. Returns an empty
// string when every fault is caught and every clean sound passes, else what went wrong.
std::string SelfTest();

}  // namespace soundgen
