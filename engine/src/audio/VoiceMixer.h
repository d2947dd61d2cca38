// The mixing at the heart of the sound device: channels, each a clip already converted to
// the output's format, played once or looping at a gain, summed into interleaved float
// frames. It knows no device and no thread; the backend that owns it locks around it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class VoiceMixer {
public:
    // Interleaved float samples of the output's channel count.
    using Samples = std::shared_ptr<const std::vector<float>>;

    explicit VoiceMixer(int outputChannels = 2) : outputChannels_(outputChannels < 1 ? 1 : outputChannels) {}

    int OutputChannels() const { return outputChannels_; }
    // Channels 0 .. count - 1 exist; more are added silent, none is ever taken away.
    void Reserve(int count);
    int ChannelCount() const { return int(channels_.size()); }

    // Starts the samples from their first frame (a channel playing something else stops it).
    // Empty or missing samples leave the channel silent.
    void Start(int channel, Samples samples, bool loop);
    void Stop(int channel);
    bool Playing(int channel) const;
    void SetGain(int channel, float gain);
    float Gain(int channel) const;
    // The frame of its samples the channel plays next.
    size_t Position(int channel) const;
    // What the channel plays (or last played), null when nothing.
    const Samples& SamplesOf(int channel) const;

    // Paused, Mix gives silence and no channel moves on, so each resumes where it was.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    // Writes `frames` frames of the sum of every playing channel into `out`, in full: it is
    // not clamped here (the limiter after it brings the sum under full scale).
    void Mix(float* out, size_t frames);

private:
    struct Channel {
        Samples samples;
        size_t at = 0;  // in frames
        float gain = 1.0f;
        bool loop = false;
        bool playing = false;
    };
    const Channel* Find(int channel) const;
    Channel* Find(int channel);

    int outputChannels_;
    std::vector<Channel> channels_;
    bool paused_ = false;
};

}  // namespace engine
