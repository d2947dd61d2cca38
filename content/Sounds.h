// The game's sounds: the generated WAV files, decoded off the main thread so that start-up
// does not wait for them (decoding all of them takes some 50 ms), and the component that
// hands each audio source its clip as soon as that clip is ready.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audiosrc/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace content {

// Starts decoding every WAV listed under the data's sounds/ (effects first, the tunes last) on a background
// thread; each decoded clip is added to the clip library under its file stem. Once all are
// decoded, a later call only adds them to the library again (after a test cleared it).
void StartSoundDecoding();
// Blocks until every sound is decoded (tests want their clips from the first frame).
void WaitForSounds();
// The decoded clip of that name, or null while it is not decoded yet or has no file.
// Never blocks and never logs.
engine::AudioClipRef DecodedClip(const std::string& name);

// On an object that owns audio sources whose clips may still be decoding: each frame it
// gives every waiting source its clip once decoded, then switches itself off.
class SoundClipBinder : public engine::Behaviour<SoundClipBinder> {
public:
    void Bind(engine::AudioSource* source, std::string clipName);
    int waitingCount() const { return int(waiting_.size()); }

    void Awake() override { BindReady(); }
    void Update() override { BindReady(); }

private:
    void BindReady();
    std::vector<std::pair<engine::Handle<engine::AudioSource>, std::string>> waiting_;
};

}  // namespace content
