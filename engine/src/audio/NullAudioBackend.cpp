/*
 * Simulates playback by arithmetic: Play resets a voice's position, and Update advances it, then
 * wraps it or ends the voice. Voices live in a map keyed by an id that only grows. Volume and mute
 * are stored without touching the timing; EffectiveVolume combines them with the listener volume
 * when asked.
 */
#include "audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kEndTolerance = 1e-9;
// NaN fails every comparison and would pass through std::clamp, so it becomes 0 here.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

NullAudioBackend::Voice* NullAudioBackend::Find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}
const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int NullAudioBackend::CreateVoice() {
    const int id = nextId_++;
    voices_.emplace(id, Voice{});
    return id;
}

void NullAudioBackend::DestroyVoice(int voice) { voices_.erase(voice); }

void NullAudioBackend::Play(int voice, AudioClipRef clip, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    // Read before clip is moved from. A playing voice therefore has a clip longer than zero, which
    // Update relies on when it dereferences the clip and takes fmod by its length.
    v->playing = clip && clip->Length() > 0.0;
    v->clip = std::move(clip);
    v->loop = loop;
    v->position = 0.0;
}

void NullAudioBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = Clamp01(volume);
}

void NullAudioBackend::SetMute(int voice, bool mute) {
    if (Voice* v = Find(voice)) v->muted = mute;
}

void NullAudioBackend::SetListenerVolume(float volume) { listenerVolume_ = Clamp01(volume); }
float NullAudioBackend::ListenerVolume() const { return listenerVolume_; }

void NullAudioBackend::Update(double dtSeconds) {
    // Written as a negation so that a NaN step is rejected too.
    if (paused_ || !(dtSeconds > 0.0)) return;
    for (auto& entry : voices_) {
        Voice& v = entry.second;
        if (!v.playing) continue;
        const double length = v.clip->Length();
        v.position += dtSeconds;
        if (v.loop) {
            // Keeps the overshoot: at 1.9 s into a 2 s clip, a 0.5 s step lands at 0.4 s.
            v.position = std::fmod(v.position, length);
        } else if (v.position >= length - kEndTolerance) {
            v.position = length;
            v.playing = false;
        }
    }
}

void NullAudioBackend::PauseAll(bool paused) { paused_ = paused; }

AudioClipRef NullAudioBackend::Clip(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->clip : nullptr;
}

double NullAudioBackend::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

float NullAudioBackend::EffectiveVolume(int voice) const {
    const Voice* v = Find(voice);
    if (!v || v->muted) return 0.0f;
    return v->volume * listenerVolume_;
}

}  // namespace engine
