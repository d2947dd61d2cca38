// Hands audio sources their clips once those are decoded: sources whose clip is not
// ready yet wait on the binder, which gives each its clip as soon as it is there and
// then switches itself off. Where decoded clips come from is handed to it (the game's
// sound decoder), so that it does not depend on how the sounds are read.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audiosrc/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class SoundClipBinder : public engine::Behaviour<SoundClipBinder> {
public:
    // The decoded clip of a name, or null while it is not ready (never blocks); and
    // whether every clip has been decoded (a name still missing then has no file).
    std::function<engine::AudioClipRef(const std::string&)> findClip;
    std::function<bool()> allDecoded;

    void Bind(engine::AudioSource* source, std::string clipName);
    int waitingCount() const { return int(waiting_.size()); }

    void Awake() override { BindReady(); }
    void Update() override { BindReady(); }

private:
    void BindReady();
    engine::AudioClipRef Find(const std::string& name) const { return findClip ? findClip(name) : nullptr; }
    std::vector<std::pair<engine::Handle<engine::AudioSource>, std::string>> waiting_;
};

}  // namespace game
