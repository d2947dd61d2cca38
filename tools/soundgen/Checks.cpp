/*
 * Judges 16-bit sounds by numbers instead of by ear. Measure reduces the samples to a set of
 * statistics, and FindProblems compares those with the limits for the kind of sound, giving one
 * message for each broken rule. Rules common to the kinds run first, then those for a one-shot's
 * ends or for a loop's seam. SelfTest sends synthetic sounds through the same path and compares
 * the verdicts with the expected ones, so a changed limit or formula should be tried against it.
 */
#include "tools/soundgen/Checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "tools/soundgen/Master.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

namespace {

// Dividing by 32768 maps the lowest 16-bit value to exactly -1.0 and the highest, 32767, to just
// under 1.0.
constexpr double kFullScale = 32768.0;

// Half of full scale gives about -6.02 dB. Zero gives -infinity, which still compares correctly
// with the limits.
double ToDb(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -std::numeric_limits<double>::infinity(); }

// The caller must keep first + count within the samples, as nothing is checked here; a count of
// zero gives 0.
double Rms(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t count) {
    const std::int16_t* const data = samples.data();
    double sum = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
        const double x = data[i] / kFullScale;
        sum += x * x;
    }
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// The text in what must hold exactly one floating-point conversion, such as %.2f. Results over 127
// characters are cut.
std::string Format(const char* what, double value) {
    char text[128];
    std::snprintf(text, sizeof text, what, value);
    return text;
}

}  // namespace

SoundStats Measure(const std::vector<std::int16_t>& samples) {
    SoundStats stats;
    const std::size_t size = samples.size();
    // At least two samples are needed for one step, since the step average divides by size - 1.
    // Shorter input returns the default statistics.
    if (size < 2) {
        return stats;
    }
    const std::int16_t* const data = samples.data();  // raw: the tunes are long, debug builds slow
    int peak = 0;
    double sum = 0.0;
    double steps = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        // The negation is done in int, so -32768 becomes 32768 without overflowing.
        const int level = data[i] < 0 ? -data[i] : data[i];
        peak = level > peak ? level : peak;
        sum += data[i];
        if (i > 0) {
            const double step = (data[i] - data[i - 1]) / kFullScale;
            steps += step * step;
        }
    }
    // Clamped to the size, so for a short sound the head and tail windows overlap instead of
    // reaching outside the data.
    const std::size_t edge = std::min(size, static_cast<std::size_t>(Samples(0.020)));
    stats.seconds = static_cast<double>(size) / kSampleRate;
    stats.peakDb = ToDb(peak / kFullScale);
    stats.rmsDb = ToDb(Rms(samples, 0, size));
    stats.dcOffset = sum / static_cast<double>(size) / kFullScale;
    stats.seamJump = std::abs(samples.back() - samples.front()) / kFullScale;
    stats.typicalStep = std::sqrt(steps / static_cast<double>(size - 1));
    stats.headLevel = Rms(samples, 0, edge);
    stats.tailLevel = Rms(samples, size - edge, edge);
    const std::size_t ending = std::min(size, static_cast<std::size_t>(Samples(0.030)));
    stats.endingLevel = Rms(samples, size - ending, ending);
    return stats;
}

std::vector<std::string> FindProblems(const std::vector<std::int16_t>& samples, SoundKind kind) {
    std::vector<std::string> problems;
    if (samples.size() < static_cast<std::size_t>(Samples(0.020))) {
        problems.push_back("shorter than 20 ms");
        return problems;
    }
    const SoundStats stats = Measure(samples);
    // The comparison includes the limit, so a peak of exactly -1 dBFS, about 0.891 of full scale,
    // is already a problem.
    if (stats.peakDb >= kMaxPeakDb) {
        problems.push_back(Format("peak %.2f dBFS is not below -1 dBFS", stats.peakDb));
    }
    if (stats.peakDb < kMinPeakDb) {
        problems.push_back(Format("peak %.2f dBFS: (nearly) silent", stats.peakDb));
    }
    if (std::abs(stats.dcOffset) > kMaxDcOffset) {
        problems.push_back(Format("DC offset %.4f of full scale", stats.dcOffset));
    }
    if (kind != SoundKind::Music && stats.rmsDb > kMaxEffectRmsDb) {
        problems.push_back(Format("RMS %.2f dBFS: too loud for an effect", stats.rmsDb));
    }
    if (kind == SoundKind::OneShot) {
        // The limit of 0.002 is about 65.5 in sample units, so an end sample of 65 passes and one
        // of 66 fails.
        const double edge = std::max(std::abs(samples.front()), std::abs(samples.back())) / kFullScale;
        if (edge > kMaxEdgeSample) {
            problems.push_back(Format("starts or ends on %.4f of full scale: it would click", edge));
        }
        // The closing fade only guards the last sample; the sound itself must have died away.
        const double ending = ToDb(stats.endingLevel) - stats.peakDb;
        // With a peak of -3 dBFS, an ending at -45 dBFS is 42 dB down and passes, while one at -33
        // dBFS is only 30 dB down and fails. Pure silence gives -infinity minus -infinity, a NaN
        // that compares false, so just the silence message appears.
        if (ending > kMaxEndingLevelDb) {
            problems.push_back(Format("still sounding at its end (last 30 ms at %.1f dB below the peak)", -ending));
        }
        return problems;
    }
    // One LSB of slack so that near-silent seams do not fail on rounding.
    const double allowedJump = kMaxSeamSteps * stats.typicalStep + 1.0 / kFullScale;
    // In playback the last sample is followed by the first, so the seam is one more step and is
    // judged against the sound's own steps. A typical step of 0.01 allows a jump of about 0.03.
    if (stats.seamJump > allowedJump) {
        problems.push_back(Format("loop seam jumps by %.1f typical steps: it would click",
                                  stats.seamJump / std::max(stats.typicalStep, 1.0 / kFullScale)));
    }
    if (kind == SoundKind::Loop) {
        // A quarter of the overall level is the floor, so a loop that is quiet on both sides
        // of the seam (a drip between drops) passes, and one that fades on one side does not.
        const double floor = 0.25 * std::pow(10.0, stats.rmsDb / 20.0);
        // At an overall RMS of -20 dBFS (0.1) the floor is 0.025. A head of 0.1 and a tail of 0.01
        // then compare as 0.1 to 0.025, a ratio of 4, and fail; 0.01 on both sides gives 1 and
        // passes.
        const double head = std::max(stats.headLevel, floor);
        const double tail = std::max(stats.tailLevel, floor);
        const double ratio = std::max(head, tail) / std::min(head, tail);
        if (ratio > kMaxSeamLevelRatio) {
            problems.push_back(Format("level changes %.1f times across the loop seam: it would pulse", ratio));
        }
    }
    return problems;
}

std::string SelfTest() {
    // Each faulty sound breaks one rule and is otherwise clean, so each rule is shown to bite.
    const int n = Samples(1.0);
    // The window is a raised cosine, zero at both ends, which gives a one-shot its quiet start and
    // finish. Unwindowed, 440 Hz fits whole cycles into the second and loops smoothly, while
    // 440.25 Hz stops a quarter cycle on, near its crest.
    auto tone = [n](double freq, double amplitude, bool window) {
        Buffer sound(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double w = window ? 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1)) : 1.0;
            sound[i] = static_cast<float>(amplitude * w * std::sin(2.0 * std::numbers::pi * freq * i / kSampleRate));
        }
        return sound;
    };
    const Buffer clean = tone(440.0, 0.3, true);

    Buffer spike = clean;
    // 0.95 is about -0.45 dBFS, over the peak limit, and a single sample in the middle leaves the
    // ends and the averages nearly as they were.
    spike[static_cast<std::size_t>(n / 2)] = 0.95f;

    Buffer offset = clean;
    for (int i = 0; i < n; ++i) {
        // The bias follows the same window, so the ends stay at zero while the mean rises to about
        // 0.025, far over the 0.002 limit.
        offset[i] += static_cast<float>(0.05 * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1))));
    }

    // Still loud when it ends, though faded over its last 10 ms as one-shots are.
    Buffer cutOff = tone(440.0, 0.3, false);
    for (int i = 0; i < Samples(0.01); ++i) {
        const float fade = static_cast<float>(i) / static_cast<float>(Samples(0.01));
        cutOff[i] *= fade;
        cutOff[n - 1 - i] *= fade;
    }

    Rng rng(7);
    Buffer noise(static_cast<std::size_t>(n));
    double sum = 0.0;
    for (float& x : noise) {
        x = 0.3f * rng.Bipolar();
        sum += x;
    }
    // Random samples seldom average to exactly zero; taking the mean out keeps the DC rule from
    // deciding the noise cases.
    for (float& x : noise) {
        x -= static_cast<float>(sum / n);
    }
    Buffer dipped = noise;
    // Fades the last 50 ms to zero. The final 20 ms drop below the quarter-level floor, so the
    // floor is used and the ratio comes to about 4 against a limit of 2.
    for (int i = n - Samples(0.05); i < n; ++i) {
        dipped[i] *= static_cast<float>(n - 1 - i) / static_cast<float>(Samples(0.05));
    }

    struct Case {
        const char* name;
        Buffer sound;
        SoundKind kind;
        bool fine;
    };
    // The 0.85 tone peaks near -1.4 dBFS with an RMS near -4.4 dBFS, so it is accepted as Music
    // but too loud as a Loop. The 0.05 tone peaks at about -26 dBFS, under the -20 minimum.
    const Case cases[] = {
        {"windowed tone", clean, SoundKind::OneShot, true},
        {"tone of whole cycles", tone(440.0, 0.3, false), SoundKind::Loop, true},
        {"steady noise loop", noise, SoundKind::Loop, true},
        {"loud tune", tone(440.0, 0.85, false), SoundKind::Music, true},
        {"tone with a spike above -1 dBFS", spike, SoundKind::OneShot, false},
        {"tone with DC", offset, SoundKind::OneShot, false},
        {"too quiet tone", tone(440.0, 0.05, true), SoundKind::OneShot, false},
        {"one-shot cut off while ringing", cutOff, SoundKind::OneShot, false},
        {"one-shot cut mid-wave", tone(440.25, 0.3, false), SoundKind::OneShot, false},
        {"loop cut mid-wave", tone(440.25, 0.3, false), SoundKind::Loop, false},  // 440.25 cycles
        {"tune cut mid-wave", tone(440.25, 0.3, false), SoundKind::Music, false},
        {"loop fading out at the seam", dipped, SoundKind::Loop, false},
        {"loop as loud as a tune", tone(440.0, 0.85, false), SoundKind::Loop, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = FindProblems(ToPcm16(c.sound), c.kind);
        if (problems.empty() != c.fine) {
            // Stops at the first wrong verdict. Only a wrongly rejected sound has a problem to
            // quote in brackets.
            return std::string("the checks ") + (c.fine ? "reject" : "accept") + " a " + c.name +
                   (problems.empty() ? "" : " (" + problems.front() + ")");
        }
    }
    return {};
}

}  // namespace soundgen
