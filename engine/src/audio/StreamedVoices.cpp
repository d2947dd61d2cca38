/*
 * Keeps a list of voices and adds their resampled clips onto whatever the mix buffer already
 * holds. Play and Stop change the list, and MixInto walks it under the same mutex, moving each
 * voice's read position on. A voice that reaches its end is only marked as ended; it stays in the
 * list, clip included, until Play replaces it or Stop removes it, so mixing never has to free
 * anything.
 */
#include "audio/StreamedVoices.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kOne = 4294967296.0;  // 1.0 in 32.32 fixed point

// NaN is tested first because std::clamp would let it through, and one such gain would spoil the
// whole sum.
float ClampGain(float g) { return std::isnan(g) ? 0.0f : std::clamp(g, 0.0f, 1.0f); }

}  // namespace

StreamedVoices::StreamedVoices(int deviceRate) : deviceRate_(std::max(1, deviceRate)) {}

StreamedVoices::Voice* StreamedVoices::Find(int voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}
const StreamedVoices::Voice* StreamedVoices::Find(int voice) const {
    return const_cast<StreamedVoices*>(this)->Find(voice);
}

void StreamedVoices::Play(int voice, AudioClipRef clip, bool loop, float gain) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return Stop(voice);
    Voice fresh;
    fresh.id = voice;
    fresh.clip = std::move(clip);
    fresh.loop = loop;
    fresh.gain = ClampGain(gain);
    // A 22050 Hz clip on a 44100 Hz device gives 0.5 x 2^32 = 2147483648: each output frame moves
    // half a clip frame, and every second one falls midway between two samples.
    fresh.step = static_cast<uint64_t>(std::llround(double(fresh.clip->sampleRate) / deviceRate_ * kOne));
    AudioClipRef old;  // let go after the lock: freeing a tune's samples is not the audio thread's wait
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) {
        // The old clip is moved out first; the assignment below would otherwise drop it while the
        // lock is held.
        old = std::move(v->clip);
        *v = std::move(fresh);
    } else {
        voices_.push_back(std::move(fresh));
    }
}

void StreamedVoices::Stop(int voice) {
    // Declared before the lock and so destroyed after its release, as in Play.
    AudioClipRef old;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    old = std::move(it->clip);
    voices_.erase(it);
}

void StreamedVoices::SetGain(int voice, float gain) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->gain = ClampGain(gain);
}

void StreamedVoices::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool StreamedVoices::IsPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && !v->ended;
}

bool StreamedVoices::Has(int voice) const {
    std::lock_guard lock(mutex_);
    return Find(voice) != nullptr;
}

float StreamedVoices::Gain(int voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v ? v->gain : 0.0f;
}

void StreamedVoices::MixInto(float* mix, int frames, int channels) {
    if (!mix || frames <= 0 || channels <= 0) return;
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& v : voices_)
        if (!v.ended) Mix(v, mix, frames, channels);
}

void StreamedVoices::Mix(Voice& v, float* mix, int frames, int channels) {
    const int16_t* s = v.clip->samples.data();
    const uint64_t n = v.clip->samples.size();
    const uint64_t end = n << 32;
    const float scale = v.gain / 32768.0f;
    const int outs = std::min(channels, 2);
    for (int f = 0; f < frames; ++f) {
        if (v.position >= end) {
            if (!v.loop) break;
            // Taking the remainder instead of starting at 0 keeps the overshoot: with 4 samples, a
            // position of 4.5 goes on at 0.5, so the loop joins without a jump in timing.
            v.position %= end;
        }
        // Linear interpolation between the two clip frames around the read position; past
        // the last one a loop goes on with its first, a single play holds its last.
        const uint64_t i = v.position >> 32;
        const float t = float(double(v.position & 0xFFFFFFFFu) / kOne);
        const float a = s[i];
        const float b = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : a);
        const float value = (a + (b - a) * t) * scale;
        float* out = mix + size_t(f) * size_t(channels);
        for (int c = 0; c < outs; ++c) out[c] += value;
        v.position += v.step;
    }
    // A single play ends with the buffer that mixed its last frame.
    if (!v.loop && v.position >= end) v.ended = true;
}

}  // namespace engine
