#include "audio/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One mixer plays for the process; a second backend stays silent.
bool deviceTaken = false;
constexpr int kFirstChannels = 8;

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (deviceTaken) {
        Log::Write("Audio: the sound device is already in use by another backend; playing silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: cannot start SDL audio (") + SDL_GetError() + "); playing silently");
        return;
    }
    // The mix is made in floating point, so a sum over full scale survives until the
    // limiter brings it back under the ceiling. SDL converts float to what the hardware takes.
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &MixerAudioBackend::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::Error(std::string("Audio: cannot open the sound device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may have been given another rate or channel count; clips are converted to it.
    deviceRate_ = have.freq;
    deviceChannels_ = have.channels;
    mixer_ = VoiceMixer(deviceChannels_);
    mixer_.Reserve(kFirstChannels);
    limiter_ = PeakLimiter(deviceRate_);
    for (int ch = kFirstChannels - 1; ch >= 0; --ch) freeChannels_.push_back(ch);
    open_ = true;
    deviceTaken = true;
    SDL_PauseAudioDevice(device_, 0);  // the callback runs from here on
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Closing waits for the callback, so nothing mixes while the clips are let go.
    SDL_CloseAudioDevice(device_);
    // How loud the mix got before the limiter: the figure to look at when sounds are remixed.
    if (limiter_.LoudestInput() > 0) {
        char line[96];
        std::snprintf(line, sizeof line, "Audio: the loudest mix was %.1f dBFS before the limiter (ceiling %.1f dBFS)",
                      20.0 * std::log10(double(limiter_.LoudestInput())),
                      20.0 * std::log10(double(limiter_.Ceiling())));
        Log::Write(line);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

void MixerAudioBackend::Fill(void* self, Uint8* stream, int bytes) {
    // On the device's thread, which holds the device's lock while it is here.
    auto* backend = static_cast<MixerAudioBackend*>(self);
    const int channels = std::max(1, backend->deviceChannels_);
    const size_t frames = size_t(bytes) / (sizeof(float) * size_t(channels));
    auto* out = reinterpret_cast<float*>(stream);
    backend->mixer_.Mix(out, frames);
    backend->limiter_.Process(out, int(frames), channels);
}

MixerAudioBackend::Voice* MixerAudioBackend::Find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}
const MixerAudioBackend::Voice* MixerAudioBackend::Find(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    const Voice* v = open_ ? Find(voice) : nullptr;
    return v ? v->channel : -1;
}

int MixerAudioBackend::ChannelCount() const {
    if (!open_) return 0;
    Lock lock(device_);
    return mixer_.ChannelCount();
}

VoiceMixer::Samples MixerAudioBackend::SamplesOf(int voice) const {
    const int ch = ChannelOf(voice);
    if (ch < 0) return nullptr;
    Lock lock(device_);
    return mixer_.SamplesOf(ch);
}

float MixerAudioBackend::GainOf(int voice) const {
    const int ch = ChannelOf(voice);
    if (ch < 0) return 0.0f;
    Lock lock(device_);
    return mixer_.Gain(ch);
}

size_t MixerAudioBackend::PositionOf(int voice) const {
    const int ch = ChannelOf(voice);
    if (ch < 0) return 0;
    Lock lock(device_);
    return mixer_.Position(ch);
}

int MixerAudioBackend::CreateVoice() {
    if (!open_) return fallback_.CreateVoice();
    if (freeChannels_.empty()) {
        // Double the channels; existing channels keep playing.
        Lock lock(device_);
        const int had = mixer_.ChannelCount();
        mixer_.Reserve(std::max(kFirstChannels, had * 2));
        for (int ch = mixer_.ChannelCount() - 1; ch >= had; --ch) freeChannels_.push_back(ch);
    }
    Voice v;
    v.channel = freeChannels_.back();
    freeChannels_.pop_back();
    ApplyVolume(v);
    const int id = nextId_++;
    voices_.emplace(id, std::move(v));
    return id;
}

void MixerAudioBackend::DestroyVoice(int voice) {
    if (!open_) return fallback_.DestroyVoice(voice);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    {
        Lock lock(device_);
        mixer_.Stop(it->second.channel);
    }
    freeChannels_.push_back(it->second.channel);
    voices_.erase(it);
}

void MixerAudioBackend::ForgetDeadClips() {
    // A clip that has gone is on no channel (voices hold theirs), but a channel that played
    // it to its end may still point at its samples; they are shared, so that stays safe.
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->second.clip.expired()) {
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

VoiceMixer::Samples MixerAudioBackend::SamplesFor(const AudioClipRef& clip) {
    // Keyed by address; the weak pointer tells a live entry from one whose clip has gone and
    // whose address a new clip now has.
    ForgetDeadClips();
    if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.samples;

    // SDL_AudioCVT converts the whole clip in one pass. SDL_AudioStream is not used: in SDL 2.26
    // its flush drops the last 1024 frames of a resampled clip.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, AUDIO_F32SYS,
                                        static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (built < 0) {
        Log::Error("Audio: cannot convert clip '" + clip->name + "' (" + SDL_GetError() + ")");
        return nullptr;
    }
    const size_t inBytes = clip->samples.size() * sizeof(int16_t);
    const size_t bufferBytes = inBytes * static_cast<size_t>(std::max(1, cvt.len_mult));
    if (bufferBytes > static_cast<size_t>(INT_MAX)) {
        Log::Write("Audio: clip '" + clip->name + "' is too long to play");
        return nullptr;
    }
    std::vector<uint8_t> buffer(bufferBytes);
    std::memcpy(buffer.data(), clip->samples.data(), inBytes);
    size_t outBytes = inBytes;
    if (built > 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(inBytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("Audio: cannot convert clip '" + clip->name + "' (" + SDL_GetError() + ")");
            return nullptr;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Whole frames only.
    const size_t frameBytes = sizeof(float) * static_cast<size_t>(deviceChannels_);
    auto samples = std::make_shared<std::vector<float>>((outBytes - outBytes % frameBytes) / sizeof(float));
    if (samples->empty()) return nullptr;  // shorter than one device frame
    std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
    Converted converted;
    converted.clip = clip;
    converted.samples = std::move(samples);
    return converted_.emplace(clip.get(), std::move(converted)).first->second.samples;
}

void MixerAudioBackend::Play(int voice, AudioClipRef clip, bool loop) {
    if (!open_) return fallback_.Play(voice, std::move(clip), loop);
    Voice* v = Find(voice);
    if (!v) return;
    // Converted before the lock is taken, so the device's thread never waits for it.
    VoiceMixer::Samples samples;
    if (clip && !clip->samples.empty() && clip->sampleRate > 0) samples = SamplesFor(clip);
    {
        Lock lock(device_);
        mixer_.Start(v->channel, samples, loop);
    }
    v->clip = samples ? std::move(clip) : nullptr;
}

void MixerAudioBackend::Stop(int voice) {
    if (!open_) return fallback_.Stop(voice);
    if (Voice* v = Find(voice)) {
        {
            Lock lock(device_);
            mixer_.Stop(v->channel);
        }
        v->clip = nullptr;
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    if (!open_) return fallback_.IsPlaying(voice);
    const Voice* v = Find(voice);
    if (!v) return false;
    Lock lock(device_);
    return mixer_.Playing(v->channel);
}

void MixerAudioBackend::ApplyVolume(const Voice& v) {
    const float gain = (v.muted ? 0.0f : v.volume) * listenerVolume_;
    Lock lock(device_);
    mixer_.SetGain(v.channel, gain);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (!open_) return fallback_.SetVolume(voice, volume);
    if (Voice* v = Find(voice)) {
        v->volume = Clamp01(volume);
        ApplyVolume(*v);
    }
}

void MixerAudioBackend::SetMute(int voice, bool mute) {
    if (!open_) return fallback_.SetMute(voice, mute);
    if (Voice* v = Find(voice)) {
        v->muted = mute;
        ApplyVolume(*v);
    }
}

void MixerAudioBackend::SetListenerVolume(float volume) {
    if (!open_) return fallback_.SetListenerVolume(volume);
    listenerVolume_ = Clamp01(volume);
    for (const auto& entry : voices_) ApplyVolume(entry.second);
}

float MixerAudioBackend::ListenerVolume() const { return open_ ? listenerVolume_ : fallback_.ListenerVolume(); }

void MixerAudioBackend::Update(double dtSeconds) {
    if (!open_) fallback_.Update(dtSeconds);
}

void MixerAudioBackend::PauseAll(bool paused) {
    if (!open_) return fallback_.PauseAll(paused);
    paused_ = paused;
    Lock lock(device_);
    mixer_.SetPaused(paused);
}

}  // namespace engine
