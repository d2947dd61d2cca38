/*
 * Sums one-shot and looping channels into one interleaved float buffer. Start hands a channel its
 * samples and rewinds it; Mix then moves the channel's frame position on and clears its playing
 * flag when a one-shot ends. Channel numbers are resolved by Find, which gives null for one that
 * Reserve has not made, so commands on it do nothing and queries answer false, zero or null.
 */
#include "audio/VoiceMixer.h"

#include <algorithm>

namespace engine {

void VoiceMixer::Reserve(int count) {
    if (count > int(channels_.size())) channels_.resize(size_t(count));
}

const VoiceMixer::Channel* VoiceMixer::Find(int channel) const {
    return channel >= 0 && channel < int(channels_.size()) ? &channels_[size_t(channel)] : nullptr;
}
VoiceMixer::Channel* VoiceMixer::Find(int channel) {
    return channel >= 0 && channel < int(channels_.size()) ? &channels_[size_t(channel)] : nullptr;
}

void VoiceMixer::Start(int channel, Samples samples, bool loop) {
    Channel* c = Find(channel);
    if (!c) return;
    // Only whole frames count. Anything shorter than one frame is stored as null and not played,
    // which Mix depends on: a looping channel of zero length would never leave its inner loop.
    const size_t frames = samples ? samples->size() / size_t(outputChannels_) : 0;
    c->samples = frames > 0 ? std::move(samples) : nullptr;
    c->at = 0;
    c->loop = loop;
    c->playing = c->samples != nullptr;
}

void VoiceMixer::Stop(int channel) {
    if (Channel* c = Find(channel)) {
        c->playing = false;
        c->samples = nullptr;
        c->at = 0;
    }
}

bool VoiceMixer::Playing(int channel) const {
    const Channel* c = Find(channel);
    return c && c->playing;
}

void VoiceMixer::SetGain(int channel, float gain) {
    if (Channel* c = Find(channel)) c->gain = gain;
}

float VoiceMixer::Gain(int channel) const {
    const Channel* c = Find(channel);
    return c ? c->gain : 0.0f;
}

size_t VoiceMixer::Position(int channel) const {
    const Channel* c = Find(channel);
    return c ? c->at : 0;
}

// Returns a reference, so an unknown channel needs the static null to refer to. A Reserve that
// grows the list may move the channels and end the reference's life.
const VoiceMixer::Samples& VoiceMixer::SamplesOf(int channel) const {
    static const Samples none;
    const Channel* c = Find(channel);
    return c ? c->samples : none;
}

void VoiceMixer::Mix(float* out, size_t frames) {
    const size_t width = size_t(outputChannels_);
    std::fill(out, out + frames * width, 0.0f);
    if (paused_) return;
    for (Channel& c : channels_) {
        if (!c.playing) continue;
        const std::vector<float>& pcm = *c.samples;
        const size_t length = pcm.size() / width;
        size_t done = 0;
        while (done < frames && c.playing) {
            // Each run stops at the end of the buffer or of the samples, whichever is nearer. For
            // a 100-frame loop at frame 90 and 64 frames to fill, the runs are 10 and 54, which
            // leaves the channel at frame 54.
            const size_t run = std::min(frames - done, length - c.at);
            const float* from = pcm.data() + c.at * width;
            float* to = out + done * width;
            for (size_t i = 0; i < run * width; ++i) to[i] += from[i] * c.gain;
            done += run;
            c.at += run;
            if (c.at == length) {
                c.at = 0;
                // The samples stay referenced: they are let go on the owner's thread, not here.
                if (!c.loop) c.playing = false;
            }
        }
    }
}

}  // namespace engine
