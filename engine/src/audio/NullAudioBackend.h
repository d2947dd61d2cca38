// A backend with no sound device, for headless runs and tests. It keeps the time each voice
// has played, advanced only by Update, so whether a voice is playing is fully deterministic.
#pragma once

#include <map>

#include "audio/AudioBackend.h"

namespace engine {

// A voice plays while the time since Play is less than the clip's length (with a tolerance of
// a nanosecond, so that frames of 0.02 s add up to a whole clip however the sum rounds); it
// plays until stopped when looping. Update with dt <= 0 or while paused changes nothing.
class NullAudioBackend final : public AudioBackend {
public:
    int CreateVoice() override;
    void DestroyVoice(int voice) override;

    void Play(int voice, AudioClipRef clip, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void SetMute(int voice, bool mute) override;

    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override;

    void Update(double dtSeconds) override;
    void PauseAll(bool paused) override;

    // What a test or a headless run can ask about a voice; neutral values for an unknown id.
    AudioClipRef Clip(int voice) const;      // the clip last played, kept after it ends
    double Position(int voice) const;        // seconds into the clip
    float EffectiveVolume(int voice) const;  // volume x mute x listener volume
    bool Paused() const { return paused_; }
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        AudioClipRef clip;
        bool loop = false;
        bool playing = false;
        double position = 0.0;
        float volume = 1.0f;
        bool muted = false;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;

    std::map<int, Voice> voices_;
    int nextId_ = 1;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
