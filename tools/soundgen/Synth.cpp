/*
 * Supplies the sample-level parts that voices are built from: envelopes, noise, filters and loop
 * folding. The envelopes that take a time depend on nothing else that changes and can be asked in
 * any order, while Rng, Decay, OnePole and Svf keep state that moves on with each step, so the
 * number and order of calls matter. The sine table is filled once during static initialisation and
 * shared by all calls of Sine().
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Smooth 0-to-1 step (smoothstep: zero slope at both ends) for attacks, releases and contours.
double Ease(double u) {
    u = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
    return u * u * (3.0 - 2.0 * u);
}

}  // namespace

namespace detail {

namespace {

const float* MakeSineTable() {
    static float table[kSineTableSize + 1];
    for (int i = 0; i <= kSineTableSize; ++i) {
        // The loop runs one past the table size so that Sine() can read index + 1 at the last
        // index, 4095, without wrapping.
        table[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    }
    return table;
}

}  // namespace

// A plain array rather than std::array: unoptimised builds pay for every operator[] call.
const float* const kSineTable = MakeSineTable();

}  // namespace detail

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(Samples(seconds)), 0.0f); }

// Seeds are small neighbouring numbers (one per grain or hit); hashing them first keeps the
// streams apart, as the raw xorshift sequences of neighbouring seeds are related.
Rng::Rng(std::uint32_t seed) {
    seed += 0x9E3779B9u;
    seed = (seed ^ (seed >> 16)) * 0x85EBCA6Bu;
    seed = (seed ^ (seed >> 13)) * 0xC2B2AE35u;
    seed ^= seed >> 16;
    state = seed == 0 ? 1u : seed;
}

float Rng::Bipolar() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * 0.5 * (Bipolar() + 1.0); }

Decay::Decay(double seconds) : factor(std::exp(-kDt / seconds)) {}

// The ratio needs both ends non-zero and of the same sign. Halfway from 150 to 55 this gives 150 *
// sqrt(55 / 150), about 90.8, where a linear move would give 102.5.
double Glide(double from, double to, double t01) { return from * std::pow(to / from, std::clamp(t01, 0.0, 1.0)); }

float AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) {
        return 0.0f;
    }
    if (t < attack) {
        return static_cast<float>(Ease(t / attack));
    }
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

float Swell(double t, double length, double peakAt) {
    if (t <= 0.0 || t >= length) {
        return 0.0f;
    }
    if (t < peakAt) {
        return static_cast<float>(Ease(t / peakAt));
    }
    return static_cast<float>(1.0 - Ease((t - peakAt) / (length - peakAt)));
}

float Gate(double t, double length, double attack, double release) {
    if (t < 0.0 || t >= length + release) {
        return 0.0f;
    }
    // Most calls fall in the held part; answer those without easing anything.
    double level = 1.0;
    if (t < attack) {
        level = Ease(t / attack);
    }
    if (t > length) {
        // Multiplying keeps the level continuous when a note ends before its attack is over.
        level *= 1.0 - Ease((t - length) / release);
    }
    return static_cast<float>(level);
}

double Resonance(double freq, double centre, double width) {
    const double x = (freq - centre) / width;
    return 1.0 / (1.0 + x * x);
}

double LoopRate(double hz, int loopSamples) {
    const double loopSeconds = static_cast<double>(loopSamples) / kSampleRate;
    // In a 1.5 s loop, 3.3 Hz would be 4.95 cycles, which rounds to 5 and gives 3.33 Hz; 0.2 Hz
    // would round to none and is raised to one cycle, 0.67 Hz.
    return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

Contour::Contour(std::initializer_list<std::pair<double, double>> breakpoints) : points(breakpoints) {}

double Contour::At(double t) const {
    if (t <= points.front().first) {
        return points.front().second;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto& [t1, v1] = points[i];
        // Relies on points in rising order of time. Two points at the same time make a step: the
        // segment between them is never chosen, so its zero length is not divided by.
        if (t < t1) {
            const auto& [t0, v0] = points[i - 1];
            return v0 + (v1 - v0) * Ease((t - t0) / (t1 - t0));
        }
    }
    return points.back().second;
}

OnePole::OnePole(double cutoff)
    : coefficient(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate))) {}

// High() calls this too, so use one of the two per sample, or the state moves twice.
float OnePole::Low(float x) {
    state += coefficient * (x - state);
    return state;
}

void Svf::Tune(double centre, double q) {
    // The tangent below grows without bound towards half the sample rate, so the centre stops at
    // 19845 Hz.
    centre = std::clamp(centre, 20.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * centre / kSampleRate);
    k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

Svf::Out Svf::Process(float x) {
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    // Before scaling, v1 is the band output and v2 the low one. The high output is what is left of
    // the input, so the three add up to x.
    return {static_cast<float>(v2), static_cast<float>(k * v1), static_cast<float>(x - k * v1 - v2)};
}

Buffer FoldLoop(const Buffer& longer, int loopSamples) {
    // The surplus must not be negative or exceed loopSamples, since it is mixed over the loop's
    // start. The first sample becomes almost purely longer[loopSamples], which follows on from the
    // loop's last sample; by the end of the fade the original start has taken over.
    const int fade = static_cast<int>(longer.size()) - loopSamples;
    Buffer loop(longer.begin(), longer.begin() + loopSamples);
    for (int i = 0; i < fade; ++i) {
        const double angle = 0.5 * std::numbers::pi * (i + 0.5) / fade;
        loop[i] = static_cast<float>(longer[i] * std::sin(angle) + longer[loopSamples + i] * std::cos(angle));
    }
    return loop;
}

}  // namespace soundgen
