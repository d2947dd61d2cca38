/*
 * Bind gives a source its clip at once if it is ready, else queues it and switches the component
 * on; BindReady retries the queue until it is empty.
 */
#include "game/audio/SoundClipBinder.h"

#include "engine/core/Log.h"

namespace game {

void SoundClipBinder::Bind(engine::AudioSource* source, std::string clipName) {
    if (!source) return;
    if (engine::AudioClipRef clip = Find(clipName)) {
        source->clip = std::move(clip);
        return;
    }
    waiting_.emplace_back(source, std::move(clipName));
    if (!enabled()) SetEnabled(true);
}

void SoundClipBinder::BindReady() {
    // Asked before the lookups, so a clip that finishes decoding in between is retried next time,
    // not reported as missing. With no allDecoded set, a failed lookup here is final.
    const bool everyClipDecoded = !allDecoded || allDecoded();
    std::erase_if(waiting_, [&](auto& entry) {
        engine::AudioSource* source = entry.first.get();
        // The source was destroyed while it waited, so its entry is dropped.
        if (!source) return true;
        engine::AudioClipRef clip = Find(entry.second);
        if (!clip) {
            // Every file is decoded and this one was not among them: the source stays silent.
            if (everyClipDecoded) engine::Log::Write("Content: no sound file for '" + entry.second + "'");
            return everyClipDecoded;
        }
        source->clip = std::move(clip);
        return true;
    });
    if (waiting_.empty()) SetEnabled(false);
}

}  // namespace game
