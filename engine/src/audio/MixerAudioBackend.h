// Sound through SDL_mixer: one mixer channel per voice. A short clip (an effect) is converted
// once to the device's format and kept as a Mix_Chunk for as long as the clip lives. A long
// clip (a tune) is never converted: the backend mixes it itself, straight from the clip's own
// samples, into SDL_mixer's finished mix just before the limiter (StreamedVoices), so it is
// kept once, at a quarter of its size in the device's format, and starts at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/NullAudioBackend.h"
#include "audio/PeakLimiter.h"
#include "audio/StreamedVoices.h"

struct Mix_Chunk;

namespace engine {

namespace sdl {
struct MixerFunctions;
}

// Opens the audio subsystem and the device at 44100 Hz, 32-bit float, mono, 1024-frame
// buffers. The channels are mixed in floating point and the mix passes a PeakLimiter, so
// no combination of sounds reaches full scale.
// When the device cannot be opened (or another MixerAudioBackend already holds it: SDL_mixer
// has one device per process), or SDL_mixer itself cannot be loaded, one line is logged and
// this backend behaves as the null backend.
// The listener volume is SDL_mixer's master volume where the library has one, otherwise it is
// folded into every channel's volume; the streamed voices take it into their own gain.
class MixerAudioBackend final : public AudioBackend {
public:
    // Through SDL_mixer as the engine loads it (sdl::Mixer()).
    MixerAudioBackend();
    // Through these functions of SDL_mixer; null stands for a library that could not be loaded.
    explicit MixerAudioBackend(const sdl::MixerFunctions* mixer);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when the device could not be opened and the backend is silent.
    bool DeviceOpen() const { return open_; }
    // The mixer channel a voice plays on, or -1 (unknown voice, or no device).
    int ChannelOf(int voice) const;
    // The voices whose clips the backend mixes itself; null without a device or a float mix.
    const StreamedVoices* Streamed() const { return open_ ? streams_.get() : nullptr; }
    // Clips at least this long are streamed (the tunes); shorter ones are converted.
    static constexpr double kStreamSeconds = 5.0;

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
        AudioClipRef clip;  // held while the channel may be playing its chunk
        float volume = 1.0f;
        bool muted = false;
    };
    // A clip's samples in the device format, or why they could not be made.
    struct DeviceSamples {
        std::vector<uint8_t> data;
        std::string error;
    };
    // A clip converted to the device format. The chunk points into `data`, which it does not own.
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    // The clip's chunk; null when it cannot be had.
    Mix_Chunk* ChunkFor(const AudioClipRef& clip);
    DeviceSamples Convert(const AudioClip& clip) const;
    Mix_Chunk* Load(const AudioClipRef& clip, DeviceSamples samples);
    // Plays the chunk of the voice's clip on its channel (held if all are paused); false, with
    // a log line, when the mixer refuses.
    bool StartChannel(const Voice& v, Mix_Chunk* chunk, bool loop);
    void ForgetDeadClips();
    // The voice's gain as the streamed voices take it: volume, mute and listener volume.
    float Gain(const Voice& v) const;
    void ApplyVolume(int id, const Voice& v);
    // SDL_mixer's post-mix hook: the streamed voices added to the channels' mix, then the
    // limiter over the whole.
    static void LimitMix(void* self, uint8_t* stream, int bytes);

    const sdl::MixerFunctions* mix_ = nullptr;
    bool open_ = false;
    NullAudioBackend fallback_;  // stands in when there is no device
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;

    std::map<int, Voice> voices_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
    PeakLimiter limiter_;
    // Only where the mix is in floating point (as asked of the device); otherwise long clips
    // are converted like short ones.
    std::unique_ptr<StreamedVoices> streams_;
    int nextId_ = 1;
    std::map<const AudioClip*, Converted> chunks_;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
