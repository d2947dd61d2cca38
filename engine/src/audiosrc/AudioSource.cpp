/*
 * Plays a clip through a backend voice that is created on the first Play. Volume and mute are kept
 * in the source and passed on when the voice is created and at each later change, so both can be
 * set before a voice exists. A voice_ of 0 means there is none.
 */
#include "engine/audiosrc/AudioSource.h"

#include "audio/AudioBackend.h"
#include "engine/platform/Services.h"

namespace engine {

// The voice is not copied: the copy makes its own when it first plays, so two sources never
// destroy the same one.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o), clip(o.clip), loop(o.loop), playOnAwake(o.playOnAwake), volume_(o.volume_), mute_(o.mute_) {}

AudioSource::~AudioSource() {
    if (voice_) Services::Audio().DestroyVoice(voice_);
}

int AudioSource::Voice() {
    if (!voice_) {
        AudioBackend& a = Services::Audio();
        voice_ = a.CreateVoice();
        a.SetVolume(voice_, volume_);
        a.SetMute(voice_, mute_);
    }
    return voice_;
}

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (voice_) Services::Audio().SetVolume(voice_, volume_);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_) Services::Audio().SetMute(voice_, m);
}

void AudioSource::Play() { Services::Audio().Play(Voice(), clip, loop); }

void AudioSource::Stop() {
    if (voice_) Services::Audio().Stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && Services::Audio().IsPlaying(voice_); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// A source stops when its object is switched off, as a player would expect.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (voice_) {
        Services::Audio().DestroyVoice(voice_);
        // Cleared so that the destructor does not destroy the voice a second time.
        voice_ = 0;
    }
}

float AudioListener::volume() { return Services::Audio().ListenerVolume(); }
void AudioListener::SetVolume(float v) { Services::Audio().SetListenerVolume(v); }

}  // namespace engine
