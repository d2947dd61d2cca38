// Building blocks of the sound generator: sample buffers, a seeded noise source, a table
// sine, envelopes and two small filters. All of it is plain per-sample code, so the generator
// stays quick even in an unoptimised sanitizer build.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kDt = 1.0 / kSampleRate;

using Buffer = std::vector<float>;

int Samples(double seconds);
Buffer Silence(double seconds);

// Deterministic noise (xorshift32). The standard distributions differ between library
// implementations, so they would break the fixed-seed promise.
class Rng {
public:
    explicit Rng(std::uint32_t seed);
    float Bipolar();  // uniform in [-1, 1)
    double Range(double lo, double hi);

private:
    std::uint32_t state;
};

namespace detail {
inline constexpr int kSineTableSize = 4096;
extern const float* const kSineTable;  // kSineTableSize + 1 values, the last equal to the first
}  // namespace detail

// sin(2*pi*cycles), from a table with linear interpolation (error below 1e-6). Inline and
// without library calls: it is the innermost operation of nearly every sound.
inline float Sine(double cycles) {
    const double position = cycles * detail::kSineTableSize;
    auto whole = static_cast<long long>(position);
    whole -= position < static_cast<double>(whole) ? 1 : 0;  // floor, also for negative phases
    const int index = static_cast<int>(whole & (detail::kSineTableSize - 1));
    const auto frac = static_cast<float>(position - static_cast<double>(whole));
    return detail::kSineTable[index] + (detail::kSineTable[index + 1] - detail::kSineTable[index]) * frac;
}

// Exponential decay with time constant `seconds`, stepped once per sample (cheaper than exp()).
class Decay {
public:
    explicit Decay(double seconds);
    float Next() {
        const auto current = static_cast<float>(value);
        value *= factor;
        return current;
    }

private:
    double factor;
    double value = 1.0;
};

// Moves exponentially from `from` to `to` while `t01` goes from 0 to 1 (clamped), so pitch
// glides sound even across octaves.
double Glide(double from, double to, double t01);

// Smooth attack over `attack` seconds, then exponential decay with time constant `decay`.
float AttackDecay(double t, double attack, double decay);

// Rises smoothly from 0 to 1 at `peakAt`, then falls smoothly back to 0 at `length`.
float Swell(double t, double length, double peakAt);

// 1 while the note is held, with a smooth attack at the start and release after `length`.
float Gate(double t, double length, double attack, double release);

// Response at `freq` of a resonance at `centre` with half-width `width` (a Lorentzian): 1 at
// the centre, 1/2 at `width` away.
double Resonance(double freq, double centre, double width);

// Nearest rate to `hz` that fits a whole number of cycles (at least one) into a loop of
// `loopSamples` samples, so anything running at that rate is exactly periodic in the loop.
double LoopRate(double hz, int loopSamples);

// A value that moves smoothly (eased) between breakpoints (time, value); held before
// the first and after the last.
class Contour {
public:
    Contour(std::initializer_list<std::pair<double, double>> breakpoints);
    double At(double t) const;

private:
    std::vector<std::pair<double, double>> points;
};

class OnePole {
public:
    explicit OnePole(double cutoff);
    float Low(float x);
    float High(float x) { return x - Low(x); }

private:
    float coefficient;
    float state = 0.0f;
};

// State-variable filter (trapezoidal form), stable while its tuning moves every sample.
class Svf {
public:
    struct Out {
        float low, band, high;  // band is scaled to a gain of 1 at the centre
    };
    void Tune(double centre, double q);
    Out Process(float x);

private:
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, k = 1.0;
    double ic1 = 0.0, ic2 = 0.0;
};

// Adds `voice(t)` (t in seconds since the voice started, one call per sample, in order) times
// `gain` into `out` from `start` for `seconds`. Past the end of `out` samples are dropped, or,
// with `wrap`, added at the start: that is how sounds ring across a loop point. The last 5 ms
// are faded out, so a voice that is still ringing when its time is up does not click.
template <class Voice>
void Add(Buffer& out, double start, double seconds, Voice&& voice, float gain = 1.0f, bool wrap = false) {
    // Raw pointers and no per-sample modulo: unoptimised builds pay for every call.
    float* const data = out.data();
    const int size = static_cast<int>(out.size());
    const int count = Samples(seconds);
    const int first = Samples(start);
    if (size == 0 || (!wrap && first >= size)) {
        return;
    }
    int index = first % size;
    const int fadeFrom = count - std::min(count / 2, Samples(0.005));
    for (int i = 0; i < count; ++i, ++index) {
        if (index == size) {
            if (!wrap) {
                break;
            }
            index = 0;
        }
        const float value = gain * voice(i * kDt);
        data[index] +=
            i < fadeFrom ? value : value * static_cast<float>(count - i) / static_cast<float>(count - fadeFrom);
    }
}

// Makes a seamless loop of `loopSamples` samples from a rendering that runs on past the loop:
// the part past the end is crossfaded into the start with equal power, which keeps the level
// of uncorrelated material (noise) steady through the seam. Exactly periodic material needs no
// fold (and would swell in an equal-power crossfade); render it separately and add it.
Buffer FoldLoop(const Buffer& longer, int loopSamples);

}  // namespace soundgen
