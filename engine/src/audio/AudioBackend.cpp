/*
 * Unless headless, the mixer is built first and asked whether its device opened, so the caller
 * gets a non-null backend either way.
 */
#include "audio/AudioBackend.h"

#include "audio/MixerAudioBackend.h"
#include "audio/NullAudioBackend.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    auto mixer = std::make_unique<MixerAudioBackend>();
    if (!mixer->DeviceOpen()) return std::make_unique<NullAudioBackend>();  // the mixer logged why
    return mixer;
}

}  // namespace engine
