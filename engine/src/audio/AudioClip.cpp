#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

double AudioClip::Length() const {
    if (sampleRate <= 0) return 0.0;
    return static_cast<double>(samples.size()) / sampleRate;
}

AudioClipRef MakeSilentClip(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Rounds up, so a positive length gives at least one sample: at 1000 Hz, 0.0015 s is 1.5 and
    // becomes 2.
    const double frames = std::ceil(std::max(0.0, seconds) * clip->sampleRate);
    clip->samples.assign(static_cast<size_t>(frames), 0);
    return clip;
}

AudioLibrary& AudioLibrary::Instance() {
    static AudioLibrary library;
    return library;
}

void AudioLibrary::Add(AudioClipRef clip) {
    if (!clip) return;
    // Copied first: arguments are evaluated in no fixed order, so clip->name beside the move could
    // read through an emptied pointer.
    const std::string name = clip->name;
    Add(name, std::move(clip));
}

void AudioLibrary::Add(const std::string& name, AudioClipRef clip) {
    if (!clip) return;
    std::lock_guard lock(mutex_);
    clips_[name] = std::move(clip);
    standIns_.erase(name);
}

AudioClipRef AudioLibrary::Find(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (auto it = standIns_.find(name); it != standIns_.end()) return it->second;
    Log::Write("Audio: no clip named '" + name + "'; using a short silent clip");
    AudioClipRef silent = MakeSilentClip(name);
    // Remembered so that a missing name is logged once, not at every Find.
    standIns_.emplace(name, silent);
    return silent;
}

bool AudioLibrary::Has(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return clips_.contains(name);
}

void AudioLibrary::Clear() {
    std::lock_guard lock(mutex_);
    clips_.clear();
    standIns_.clear();
}

}  // namespace engine
