// Sound on the SDL audio device: one mixer channel per voice, each clip converted once to
// the device's format and shared by every channel that plays it for as long as the clip
// lives. The channels are summed in floating point on the device's thread (VoiceMixer).
#pragma once

#include <SDL_audio.h>

#include <map>
#include <vector>

#include "audio/NullAudioBackend.h"
#include "audio/PeakLimiter.h"
#include "audio/VoiceMixer.h"

namespace engine {

// Opens the audio subsystem and the default device for 32-bit float output, asking for
// 44100 Hz stereo with 1024-frame buffers (the device may give another rate or channel count;
// clips are converted to what it gives). The sum of the channels passes a PeakLimiter, so no
// combination of sounds reaches full scale.
// When the device cannot be opened (or another MixerAudioBackend already holds it: one
// mixer plays for the process) one line is logged and this backend behaves as the null
// backend. Update has nothing to do here: the device keeps time.
class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when the device could not be opened and the backend is silent.
    bool DeviceOpen() const { return open_; }
    // The mixer channel a voice plays on, or -1 (unknown voice, or no device).
    int ChannelOf(int voice) const;

    // What the device was opened with, and a look into the mix (tests, diagnostics).
    int DeviceRate() const { return deviceRate_; }
    int DeviceChannels() const { return deviceChannels_; }
    int ChannelCount() const;
    // The converted samples a voice plays (null when none), its gain after mute and the
    // listener volume, and the frame it plays next.
    VoiceMixer::Samples SamplesOf(int voice) const;
    float GainOf(int voice) const;
    size_t PositionOf(int voice) const;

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

private:
    struct Voice {
        int channel = -1;
        AudioClipRef clip;  // held while the channel may be playing it
        float volume = 1.0f;
        bool muted = false;
    };
    // A clip converted to the device format.
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        VoiceMixer::Samples samples;
    };
    // Holds the device's lock: the mixer is touched by the device's thread otherwise.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    VoiceMixer::Samples SamplesFor(const AudioClipRef& clip);
    void ForgetDeadClips();
    void ApplyVolume(const Voice& v);
    // The device's callback, on its thread: the mix, then the limiter.
    static void Fill(void* self, Uint8* stream, int bytes);

    bool open_ = false;
    NullAudioBackend fallback_;  // stands in when there is no device
    SDL_AudioDeviceID device_ = 0;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;

    std::map<int, Voice> voices_;
    std::vector<int> freeChannels_;
    VoiceMixer mixer_;
    PeakLimiter limiter_;
    int nextId_ = 1;
    std::map<const AudioClip*, Converted> converted_;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
