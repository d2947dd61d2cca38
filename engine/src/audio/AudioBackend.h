// The sound output the engine plays through: voices (one per audio source) that play a clip
// from its start, once or looping, with a volume and a mute flag, under one listener volume.
// Two backends: a silent, deterministic one for headless runs and tests, and SDL_mixer.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Behaviour shared by every backend:
// - Voice ids start at 1 and are never reused, so 0 can mean "no voice". Calls on an id that
//   was never created or was destroyed do nothing, and IsPlaying answers false for it.
// - Play starts the clip from its beginning; a voice that is playing restarts. A null or empty
//   clip has nothing to play: the voice stops and reads as not playing, even when looping.
// - Volumes are clamped to [0, 1]. The voice's gain is volume x (muted ? 0 : 1) x listener
//   volume. Muting silences a voice but does not stop it: it goes on and ends at the same time.
// - PauseAll(true) (the application going to the background) holds every voice where it is;
//   voices keep reading as playing, and a voice started while paused waits too.
//   PauseAll(false) resumes them.
// - Every call is made from the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;

    virtual void Play(int voice, AudioClipRef clip, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetMute(int voice, bool mute) = 0;

    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;

    // Called once per frame with the frame's unscaled time.
    virtual void Update(double dtSeconds) = 0;
    virtual void PauseAll(bool paused) = 0;
};

// Headless: the null backend. Otherwise SDL_mixer on the default device; when that device
// cannot be opened the failure is logged once and the null backend is returned instead.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless);

}  // namespace engine
