// Voices whose clips are mixed straight from the clip's own mono 16-bit samples into a float
// mix, resampled on the way, instead of being converted whole to the device's format first:
// a tune of tens of seconds would otherwise be kept a second time at four times its size.
// The game thread starts, stops and sets the voices; the audio thread adds them into each
// buffer it mixes. The two meet under one small lock that is held only to read or change the
// voices' state, and the audio thread never allocates or frees.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class StreamedVoices {
public:
    // `deviceRate`: frames a second of the mix that MixInto adds to.
    explicit StreamedVoices(int deviceRate);

    // Game thread. Play starts the clip from its beginning on the voice (replacing what it
    // played), once or looping, at `gain` (clamped to [0, 1]). A null or empty clip, or one
    // without a sample rate, stops the voice instead.
    void Play(int voice, AudioClipRef clip, bool loop, float gain);
    // Stops the voice and lets its clip go; an unknown voice is ignored.
    void Stop(int voice);
    void SetGain(int voice, float gain);
    // While paused every voice holds where it is, a voice played meanwhile too.
    void SetPaused(bool paused);
    // Played and not yet at the end of its clip (a looping voice until stopped).
    bool IsPlaying(int voice) const;
    // Whether the voice has a clip here (played, and not stopped since), ended or not.
    bool Has(int voice) const;
    // The voice's gain, or 0 for a voice that has no clip here.
    float Gain(int voice) const;

    // Audio thread: adds every playing voice into `mix`, `frames` interleaved frames of
    // `channels` floats. A mono clip goes into the first two channels alike (the front pair),
    // or the only one.
    void MixInto(float* mix, int frames, int channels);

private:
    struct Voice {
        int id = 0;
        AudioClipRef clip;
        bool loop = false;
        bool ended = false;
        float gain = 1.0f;
        // The read position and step in the clip's frames, in 32.32 fixed point: a clip at
        // the device's rate steps by exactly one frame, so its samples pass unchanged.
        uint64_t position = 0;
        uint64_t step = uint64_t(1) << 32;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    static void Mix(Voice& v, float* mix, int frames, int channels);

    int deviceRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;  // only the game thread adds or removes, under the lock
    bool paused_ = false;
};

}  // namespace engine
