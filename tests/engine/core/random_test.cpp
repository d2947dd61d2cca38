/*
 * Checks the random generator from two sides: known seeds must give fixed outputs, and hand-built
 * states force the next draw to a chosen 64-bit value. The second way inverts the output function,
 * which reaches the exact ends of the float ranges that ordinary sampling would almost never hit.
 * The sampling tests use fixed seeds, so their statistical limits give the same verdict on every
 * run. Each Random carries its own state apart from the global one, which is reseeded before it is
 * compared.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Builds a state whose next draw is exactly `out`. xoshiro256** outputs
// rotl(s1 * 5, 7) * 9, and 5 and 9 are odd, so the map can be inverted mod 2^64.
std::uint64_t InverseOdd(std::uint64_t a) {
    std::uint64_t x = a;  // correct to 3 bits for odd a; each Newton step doubles that
    // The correct bits go 3, 6, 12, 24, 48, 96, so five steps are the fewest that cover all 64.
    // Unsigned wraparound does the arithmetic mod 2^64; an even a has no inverse.
    for (int i = 0; i < 5; ++i) x *= 2 - a * x;
    return x;
}
Random::State StateWhoseNextDrawIs(std::uint64_t out) {
    // The output steps are undone last to first: the factor 9, then the rotation, then the factor
    // 5.
    std::uint64_t r = out * InverseOdd(9);
    r = (r >> 7) | (r << 57);
    // Only the second word decides the next output. The others just have to be non-zero somewhere:
    // for out = 0 the second word is 0 too, and an all-zero state would be replaced by SetState.
    return {1, r * InverseOdd(5), 2, 3};
}

}  // namespace

// Values worked out from the generator's published definition (splitmix64 seeding,
// xoshiro256** steps), not from this code: they pin the sequence across builds.
TEST(Random, SeedGivesThePublishedSequence) {
    Random r(0);
    EXPECT_EQ(r.NextU64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(r.NextU64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(r.NextU64(), 0x1a5f849d4933e6e0ull);
    EXPECT_EQ(r.NextU64(), 0x6aa594f1262d2d2cull);
    // Reseeding after four draws must restart the sequence with nothing left of the old state.
    r.Seed(12345);
    EXPECT_EQ(r.NextU64(), 0xbe6a36374160d49bull);
    EXPECT_EQ(r.NextU64(), 0x214aaa0637a688c6ull);
}

TEST(Random, SameSeedSameMixedSequenceAndStateResumes) {
    // Mixes the three kinds of draw, 600 values in all, so a kind that used up a different number
    // of draws would shift everything after it.
    auto draw = [](Random& r) {
        std::vector<double> v;
        for (int i = 0; i < 200; ++i) {
            v.push_back(r.Range(-5, 17));
            v.push_back(r.Range(-2.5f, 8.f));
            v.push_back(r.Value());
        }
        return v;
    };
    Random a(42), b(7);
    b.Seed(42);
    EXPECT_EQ(draw(a), draw(b));

    Random c(43);
    EXPECT_NE(draw(a), draw(c));

    // Saved in mid-sequence, so d has to continue from this point and not from a seed.
    const Random::State saved = a.GetState();
    const auto expected = draw(a);
    Random d;
    d.SetState(saved);
    EXPECT_EQ(draw(d), expected);
}

TEST(Random, AllZeroStateIsReplacedByASeededOne) {
    Random r;
    // Zero is a fixed point of xoshiro: left in place, this state would output 0 forever.
    r.SetState({0, 0, 0, 0});
    Random seeded0(0);
    EXPECT_EQ(r.NextU64(), seeded0.NextU64());
    EXPECT_NE(r.NextU64(), 0u);
}

TEST(Random, IntRangeExcludesUpperBoundAndCoversEveryValue) {
    Random r(1);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int v = r.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        // Maps -3..2 onto indexes 0..5. The two asserts above end the test before a bad value
        // could index outside counts.
        ++counts[v + 3];
    }
    // One standard deviation is about 91 here, so the margin of 500 is more than five of them.
    for (int c : counts) {  // expected 10000 each; a biased or shifted draw misses this widely
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
}

TEST(Random, IntRangeSpanningTheWholeIntTypeStaysInBounds) {
    Random r(2);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 2000; ++i) {
        // The width is 2^32 - 1, which does not fit an int, so computing it as a signed difference
        // would overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(r.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(Random, DegenerateRanges) {
    Random r(3);
    const Random::State before = r.GetState();
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(r.GetState(), before) << "an empty int range must not use up a draw";

    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Range(4.f, 1.f);  // reversed bounds give a value between them
        ASSERT_GE(v, 1.f);
        ASSERT_LE(v, 4.f);
    }
}

TEST(Random, FloatBoundsAreBothReachable) {
    Random r;
    // All ones is the largest draw and has to land exactly on the upper bound. The state is set
    // again before each check because every draw moves it on.
    r.SetState(StateWhoseNextDrawIs(~0ull));
    EXPECT_EQ(r.Value(), 1.f);
    r.SetState(StateWhoseNextDrawIs(~0ull));
    EXPECT_EQ(r.Range(-2.f, 3.f), 3.f);
    r.SetState(StateWhoseNextDrawIs(~0ull));
    // The width is 6e38, while FLT_MAX is about 3.4e38, so hi - lo taken in float would be
    // infinite.
    EXPECT_EQ(r.Range(-3e38f, 3e38f), 3e38f) << "a range wider than FLT_MAX must not overflow";

    r.SetState(StateWhoseNextDrawIs(0));
    EXPECT_EQ(r.Value(), 0.f);
    r.SetState(StateWhoseNextDrawIs(0));
    EXPECT_EQ(r.Range(-2.f, 3.f), -2.f);
}

TEST(Random, FloatDrawsStayInsideAndSpreadOut) {
    Random r(4);
    std::set<int> tenths;
    for (int i = 0; i < 20000; ++i) {
        const float u = r.Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
        const float v = r.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        // A draw of exactly 1 would give 10; min folds it into the last bucket, so full coverage
        // is ten entries.
        tenths.insert(std::min(9, static_cast<int>(u * 10)));
    }
    EXPECT_EQ(tenths.size(), 10u);
}

TEST(Random, GlobalIsOneSharedInstance) {
    EXPECT_EQ(&Random::Global(), &Random::Global());
    // Seeded through one call and drawn through another, which agrees with local only if both
    // reach the same state.
    Random::Global().Seed(99);
    Random local(99);
    EXPECT_EQ(Random::Global().NextU64(), local.NextU64());
}
