// The game's one seedable random source: a xoshiro256** generator written here, with its
// distributions worked out by hand, so a seed gives the same numbers with every compiler and
// standard library. Not for anything secret.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    using State = std::array<std::uint64_t, 4>;

    // A default-made source is seeded with 0, so it is deterministic.
    Random() { Seed(0); }
    explicit Random(std::uint64_t seed) { Seed(seed); }

    // The process-wide source. It starts seeded from the system's entropy, so the game
    // differs from run to run; the test harness and replays call Seed on it.
    static Random& Global();

    // The four state words are filled from the seed by splitmix64, as the generator's
    // authors advise; every seed, 0 included, gives a usable state.
    void Seed(std::uint64_t seed);
    void SeedFromEntropy();

    // The raw state, to save and later resume the exact sequence. An all-zero state
    // (the one state the generator cannot leave) is taken as Seed(0).
    State GetState() const { return state; }
    void SetState(const State& s);

    // The next raw 64-bit draw.
    std::uint64_t NextU64();

    // An integer in [minInclusive, maxExclusive), every value equally likely (no modulo
    // bias). Returns minInclusive when maxExclusive <= minInclusive, without drawing.
    int Range(int minInclusive, int maxExclusive);

    // A float between the two bounds, both included: a + (b - a) * Value(). When a > b
    // the result lies in [b, a]; when a == b it is a (one draw is still used).
    float Range(float minInclusive, float maxInclusive);

    // A float in [0, 1], both ends included: one of 2^24 evenly spaced steps k / (2^24 - 1),
    // k taken from the top 24 bits of one draw.
    float Value();

private:
    State state{};
};

}  // namespace engine
