#include "audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.f)) {
    const float frames = std::max(1.f, float(std::max(1, sampleRate)) * std::max(0.001f, releaseSeconds));
    // After `releaseSeconds` the gain has come back about 63% of the way.
    release_ = 1.f - std::exp(-1.f / frames);
}

void PeakLimiter::Process(float* samples, int frames, int channels) {
    if (!samples || frames <= 0 || channels <= 0) return;
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + size_t(f) * size_t(channels);
        float peak = 0;
        for (int c = 0; c < channels; ++c) {
            if (!std::isfinite(frame[c])) frame[c] = 0;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        loudest_ = std::max(loudest_, peak);
        gain_ += (1.f - gain_) * release_;
        // Instant attack: the frame that would pass the ceiling is brought onto it, and
        // every channel of the frame by the same gain, so the stereo picture stays.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * gain_, -ceiling_, ceiling_);
    }
}

}  // namespace engine
