// The limiter on the mixed output: a pile-up of loud effects over a tune stays under the
// ceiling, a mix that never reaches it passes untouched, and after a loud moment the level
// comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "audio/PeakLimiter.h"

namespace {

using engine::PeakLimiter;

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.2831853f;

float PeakOf(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Stereo: 41 effects at full scale, each its own pitch and start, over a tune at 0.7.
std::vector<float> PileUp(int frames) {
    std::vector<float> out(size_t(frames) * 2, 0.f);
    for (int e = 0; e < 41; ++e) {
        const float hz = 180.f + 37.f * float(e);
        const int start = (e * 997) % (frames / 4);
        for (int f = start; f < frames; ++f) {
            const float v = std::sin(kTwoPi * hz * float(f) / kRate);
            out[size_t(f) * 2] += v;
            out[size_t(f) * 2 + 1] += (e % 2 ? -v : v);
        }
    }
    for (int f = 0; f < frames; ++f) {
        const float tune = 0.7f * std::sin(kTwoPi * 262.f * float(f) / kRate);
        out[size_t(f) * 2] += tune;
        out[size_t(f) * 2 + 1] += tune;
    }
    return out;
}

TEST(PeakLimiter, APileUpOfEffectsOverATuneStaysUnderTheCeiling) {
    std::vector<float> mix = PileUp(kRate);
    ASSERT_GT(PeakOf(mix), 10.f) << "the fixture must be far over full scale";
    PeakLimiter limiter(kRate);
    // In device-sized blocks, as the mixer hands them over.
    for (int at = 0; at < kRate; at += 1024)
        limiter.Process(mix.data() + size_t(at) * 2, std::min(1024, kRate - at), 2);
    EXPECT_LE(PeakOf(mix), limiter.Ceiling());
    EXPECT_GT(limiter.LoudestInput(), 10.f) << "what came in is kept for the log";
    EXPECT_LT(limiter.Ceiling(), std::pow(10.f, -1.f / 20.f)) << "below -1 dBFS";
}

TEST(PeakLimiter, QuietMixPassesUntouchedAndLevelComesBackAfterALoudMoment) {
    PeakLimiter limiter(kRate);
    std::vector<float> quiet(2 * 4410);
    for (size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.5f * std::sin(kTwoPi * 440.f * float(i / 2) / kRate);
    std::vector<float> copy = quiet;
    limiter.Process(copy.data(), 4410, 2);
    EXPECT_EQ(copy, quiet);

    std::vector<float> loud(2 * 4410, 4.f);
    limiter.Process(loud.data(), 4410, 2);
    EXPECT_LE(PeakOf(loud), limiter.Ceiling());
    EXPECT_LT(limiter.Gain(), 0.25f);
    std::vector<float> after(2 * kRate, 0.f);  // a second of near silence
    limiter.Process(after.data(), kRate, 2);
    EXPECT_GT(limiter.Gain(), 0.95f);
}

TEST(PeakLimiter, SamplesThatAreNoNumbersBecomeSilence) {
    PeakLimiter limiter(kRate);
    std::vector<float> s{std::numeric_limits<float>::quiet_NaN(), 0.2f, std::numeric_limits<float>::infinity(), -0.3f};
    limiter.Process(s.data(), 2, 2);
    EXPECT_EQ(s[0], 0.f);
    for (float v : s) EXPECT_LE(std::fabs(v), limiter.Ceiling());
    EXPECT_FALSE(std::isnan(limiter.Gain()));
}

}  // namespace
