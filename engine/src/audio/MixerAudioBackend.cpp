#include "audio/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/SdlLibraries.h"

namespace engine {
namespace {

// SDL_mixer keeps one device per process; only one backend may own it.
bool deviceTaken = false;

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
int ToMixVolume(float gain) { return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudioBackend::MixerAudioBackend() : MixerAudioBackend(sdl::Mixer()) {}

MixerAudioBackend::MixerAudioBackend(const sdl::MixerFunctions* mixer) : mix_(mixer) {
    if (!mix_) {
        Log::Error("Audio: SDL_mixer is not available; playing silently");
        return;
    }
    if (deviceTaken) {
        Log::Write("Audio: the sound device is already in use by another backend; playing silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: cannot start SDL audio (") + SDL_GetError() + "); playing silently");
        return;
    }
    // The mix is made in floating point, so a sum over full scale survives until the
    // limiter brings it back under the ceiling (16-bit mixing would clip it first). Every
    // clip is mono, so the mix is too: each converted clip takes half the memory it would in
    // stereo, and SDL or the sound server spreads the one channel over the speakers. A device
    // that insists on more channels gets them, and clips are converted to those.
    if (mix_->OpenAudio(44100, AUDIO_F32SYS, 1, 1024) != 0) {
        Log::Error(std::string("Audio: cannot open the sound device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may have been given another rate or channel count; clips are converted to it.
    mix_->QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    if (deviceFormat_ == AUDIO_F32SYS) {
        limiter_ = PeakLimiter(deviceRate_);
        streams_ = std::make_unique<StreamedVoices>(deviceRate_);
        mix_->SetPostMix(&MixerAudioBackend::LimitMix, this);
    } else {
        Log::Error("Audio: the mixer works in another format than asked; the mix is not limited");
    }
    channelCount_ = mix_->AllocateChannels(-1);
    for (int ch = channelCount_ - 1; ch >= 0; --ch) freeChannels_.push_back(ch);
    open_ = true;
    deviceTaken = true;
    Log::Debug("Audio: sound device open, " + std::to_string(deviceRate_) + " Hz, " + std::to_string(deviceChannels_) +
               " channels");
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Halt first so no channel is reading a chunk when the chunks are freed.
    mix_->HaltChannel(-1);
    mix_->SetPostMix(nullptr, nullptr);
    for (auto& entry : chunks_) mix_->FreeChunk(entry.second.chunk);
    mix_->CloseAudio();
    // The device has stopped, so the limiter is no longer touched on the audio thread.
    // How loud the mix got before the limiter: the figure to look at when sounds are remixed.
    if (deviceFormat_ == AUDIO_F32SYS && limiter_.LoudestInput() > 0) {
        char line[96];
        std::snprintf(line, sizeof line, "Audio: the loudest mix was %.1f dBFS before the limiter (ceiling %.1f dBFS)",
                      20.0 * std::log10(double(limiter_.LoudestInput())),
                      20.0 * std::log10(double(limiter_.Ceiling())));
        Log::Write(line);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

void MixerAudioBackend::LimitMix(void* self, Uint8* stream, int bytes) {
    // On the audio thread; the limiter is touched nowhere else once the device is open.
    auto* backend = static_cast<MixerAudioBackend*>(self);
    const int frameBytes = int(sizeof(float)) * std::max(1, backend->deviceChannels_);
    auto* mix = reinterpret_cast<float*>(stream);
    backend->streams_->MixInto(mix, bytes / frameBytes, backend->deviceChannels_);
    backend->limiter_.Process(mix, bytes / frameBytes, backend->deviceChannels_);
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

int MixerAudioBackend::CreateVoice() {
    if (!open_) return fallback_.CreateVoice();
    if (freeChannels_.empty()) {
        // Double the channels; existing channels keep playing.
        const int wanted = std::max(8, channelCount_ * 2);
        const int got = mix_->AllocateChannels(wanted);
        for (int ch = got - 1; ch >= channelCount_; --ch) freeChannels_.push_back(ch);
        channelCount_ = got;
    }
    Voice v;
    v.channel = freeChannels_.back();
    freeChannels_.pop_back();
    const int id = nextId_++;
    ApplyVolume(id, v);
    voices_.emplace(id, std::move(v));
    return id;
}

void MixerAudioBackend::DestroyVoice(int voice) {
    if (!open_) return fallback_.DestroyVoice(voice);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    mix_->HaltChannel(it->second.channel);
    if (streams_) streams_->Stop(voice);
    freeChannels_.push_back(it->second.channel);
    voices_.erase(it);
}

void MixerAudioBackend::ForgetDeadClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip.expired()) {
            mix_->FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

MixerAudioBackend::DeviceSamples MixerAudioBackend::Convert(const AudioClip& clip) const {
    // Touches only the clip and the device's format, so it may run on any thread.
    // SDL_AudioCVT converts the whole clip in one pass. SDL_AudioStream is not used: in SDL 2.26
    // its flush drops the last 1024 frames of a resampled clip.
    DeviceSamples out;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, deviceFormat_,
                                        static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (built < 0) {
        out.error = "Audio: cannot convert clip '" + clip.name + "' (" + SDL_GetError() + ")";
        return out;
    }
    const size_t inBytes = clip.samples.size() * sizeof(int16_t);
    if (inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)) > static_cast<size_t>(INT_MAX)) {
        out.error = "Audio: clip '" + clip.name + "' is too long to play";
        return out;
    }
    out.data.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(out.data.data(), clip.samples.data(), inBytes);
    size_t outBytes = inBytes;
    if (built > 0) {
        cvt.buf = out.data.data();
        cvt.len = static_cast<int>(inBytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            out.error = "Audio: cannot convert clip '" + clip.name + "' (" + SDL_GetError() + ")";
            out.data.clear();
            return out;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The mixer refuses chunks that end inside a frame.
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(deviceFormat_) / 8 * deviceChannels_);
    out.data.resize(outBytes - outBytes % frameBytes);
    out.data.shrink_to_fit();
    return out;
}

Mix_Chunk* MixerAudioBackend::Load(const AudioClipRef& clip, DeviceSamples samples) {
    if (!samples.error.empty()) {
        Log::Error(samples.error);
        return nullptr;
    }
    if (samples.data.empty()) return nullptr;  // shorter than one device frame
    Converted converted;
    converted.clip = clip;
    converted.data = std::move(samples.data);
    converted.chunk = mix_->QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size()));
    if (!converted.chunk) {
        Log::Error("Audio: cannot load clip '" + clip->name + "' (" + SDL_GetError() + ")");
        return nullptr;
    }
    // Moving the vector keeps its buffer, so the chunk's pointer stays valid.
    return chunks_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClipRef& clip) {
    // Keyed by address; the weak pointer tells a live entry from one whose clip has gone and
    // whose address a new clip now has. A clip that has gone is on no channel: voices hold theirs.
    ForgetDeadClips();
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    return Load(clip, Convert(*clip));
}

bool MixerAudioBackend::StartChannel(const Voice& v, Mix_Chunk* chunk, bool loop) {
    const AudioClip& clip = *v.clip;
    if (mix_->PlayChannel(v.channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play clip '" + clip.name + "' (" + SDL_GetError() + ")");
        return false;
    }
    if (paused_) mix_->Pause(v.channel);
    Log::Debug("Audio: playing '" + clip.name + "' on channel " + std::to_string(v.channel));
    return true;
}

void MixerAudioBackend::Play(int voice, AudioClipRef clip, bool loop) {
    if (!open_) return fallback_.Play(voice, std::move(clip), loop);
    Voice* v = Find(voice);
    if (!v) return;
    mix_->HaltChannel(v->channel);
    v->clip = nullptr;
    if (streams_) streams_->Stop(voice);
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
    if (streams_ && clip->Length() >= kStreamSeconds) {
        Log::Debug("Audio: streaming '" + clip->name + "' on voice " + std::to_string(voice));
        streams_->Play(voice, std::move(clip), loop, Gain(*v));
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    v->clip = std::move(clip);
    if (!StartChannel(*v, chunk, loop)) v->clip = nullptr;
}

void MixerAudioBackend::Stop(int voice) {
    if (!open_) return fallback_.Stop(voice);
    if (Voice* v = Find(voice)) {
        mix_->HaltChannel(v->channel);
        v->clip = nullptr;
        if (streams_) streams_->Stop(voice);
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    if (!open_) return fallback_.IsPlaying(voice);
    const Voice* v = Find(voice);
    return v && (mix_->Playing(v->channel) != 0 || (streams_ && streams_->IsPlaying(voice)));
}

float MixerAudioBackend::Gain(const Voice& v) const { return (v.muted ? 0.0f : v.volume) * listenerVolume_; }

void MixerAudioBackend::ApplyVolume(int id, const Voice& v) {
    // SDL_mixer's master volume does not reach the post-mix, so a streamed voice's gain has
    // the listener volume in it.
    if (streams_) streams_->SetGain(id, Gain(v));
    const float gain = v.muted ? 0.0f : v.volume;
    mix_->Volume(v.channel, ToMixVolume(mix_->MasterVolume ? gain : gain * listenerVolume_));
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (!open_) return fallback_.SetVolume(voice, volume);
    if (Voice* v = Find(voice)) {
        v->volume = Clamp01(volume);
        ApplyVolume(voice, *v);
    }
}

void MixerAudioBackend::SetMute(int voice, bool mute) {
    if (!open_) return fallback_.SetMute(voice, mute);
    if (Voice* v = Find(voice)) {
        v->muted = mute;
        ApplyVolume(voice, *v);
    }
}

void MixerAudioBackend::SetListenerVolume(float volume) {
    if (!open_) return fallback_.SetListenerVolume(volume);
    listenerVolume_ = Clamp01(volume);
    if (mix_->MasterVolume) mix_->MasterVolume(ToMixVolume(listenerVolume_));
    if (!mix_->MasterVolume || streams_)
        for (const auto& [id, v] : voices_) ApplyVolume(id, v);
}

float MixerAudioBackend::ListenerVolume() const { return open_ ? listenerVolume_ : fallback_.ListenerVolume(); }

void MixerAudioBackend::Update(double dtSeconds) {
    if (!open_) return fallback_.Update(dtSeconds);
    // SDL_mixer and the streamed voices keep their own time on the audio thread.
}

void MixerAudioBackend::PauseAll(bool paused) {
    if (!open_) return fallback_.PauseAll(paused);
    paused_ = paused;
    if (streams_) streams_->SetPaused(paused);
    if (paused)
        mix_->Pause(-1);
    else
        mix_->Resume(-1);
}

}  // namespace engine
