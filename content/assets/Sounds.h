// The game's sounds: the generated Ogg Vorbis files (WAV in the browser), decoded off the main
// thread so that start-up does not wait for them (decoding all of them takes some 50 ms). game::SoundClipBinder
// hands each audio source its clip as soon as that clip is ready.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// Every sound file the data's manifest lists under sounds/ (.ogg and .wav).
std::vector<std::string> SoundFiles();
// Starts decoding every sound file listed under the data's sounds/ (effects first, the tunes last) on a background
// thread; each decoded clip is added to the clip library under its file stem. Once all are
// decoded, a later call only adds them to the library again (after a test cleared it).
void StartSoundDecoding();
// Blocks until every sound is decoded (tests want their clips from the first frame).
void WaitForSounds();
// The decoded clip of that name, or null while it is not decoded yet or has no file.
// Never blocks and never logs.
engine::AudioClipRef DecodedClip(const std::string& name);

// Whether every listed sound has been decoded.
bool AllSoundsDecoded();

}  // namespace content
