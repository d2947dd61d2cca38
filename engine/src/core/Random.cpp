/*
 * Produces pseudo-random integers and floats from four 64-bit words of state. SplitMix64 stretches
 * a single seed over the four words. Value and both Range overloads draw on NextU64, so the same
 * seed followed by the same calls repeats the same results.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random& Random::Global() {
    static Random global = [] {
        Random r;
        r.SeedFromEntropy();
        return r;
    }();
    return global;
}

void Random::Seed(std::uint64_t seed) {
    for (std::uint64_t& word : state) word = SplitMix64(seed);
}

void Random::SeedFromEntropy() {
    std::random_device device;
    std::uint64_t seed = (std::uint64_t{device()} << 32) ^ device();
    seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(seed);
}

void Random::SetState(const State& s) {
    // With all four words zero NextU64 would return 0 for ever, since its shifts, xors and
    // rotation keep zero at zero.
    if (s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] == 0) {
        Seed(0);
        return;
    }
    state = s;
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, because the span from INT_MIN to INT_MAX does not fit in an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^64 mod span would make the low values a little more likely; skip them.
    const std::uint64_t threshold = (0 - span) % span;
    // For a span of 10 the threshold is 6 (2^64 mod 10), so draws 0 to 5 are thrown away.
    std::uint64_t x = NextU64();
    while (x < threshold) x = NextU64();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = Value();
    const double a = minInclusive, b = maxInclusive;
    // Worked in double so wide ranges do not overflow; clamped so rounding never leaves them.
    const double v = a + (b - a) * t;
    return static_cast<float>(std::clamp(v, std::min(a, b), std::max(a, b)));
}

float Random::Value() {
    // The top 24 bits give k from 0 to 16777215, so the quotient runs from 0 to 1 and can reach
    // both ends.
    const std::uint64_t k = NextU64() >> 40;
    return static_cast<float>(static_cast<double>(k) / 16777215.0);
}

}  // namespace engine
