// Keeps the mixed output below full scale. Any number of effects and a tune may play at
// once, so their sum can exceed what the device can take; the limiter turns the whole mix
// down at once when a frame would pass the ceiling and lets it back up slowly, so quiet
// moments pass untouched and loud ones never clip.
#pragma once

namespace engine {

class PeakLimiter {
public:
    // -1.5 dBFS: the art direction asks for peaks below -1 dBFS.
    static constexpr float kDefaultCeiling = 0.8414f;
    static constexpr float kDefaultReleaseSeconds = 0.25f;

    explicit PeakLimiter(int sampleRate = 44100, float ceiling = kDefaultCeiling,
                         float releaseSeconds = kDefaultReleaseSeconds);

    // Limits interleaved float samples in place. Samples that are not finite numbers become silence.
    void Process(float* samples, int frames, int channels);

    float Gain() const { return gain_; }
    // The loudest frame peak that came in, before limiting: how far over the ceiling the
    // mix went.
    float LoudestInput() const { return loudest_; }
    float Ceiling() const { return ceiling_; }

private:
    float ceiling_;
    float release_;  // share of the way back to unity gain covered each frame
    float gain_ = 1;
    float loudest_ = 0;
};

}  // namespace engine
