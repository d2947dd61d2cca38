// Effects of the four arcade games: cards flipping, pairs and right drops, whacks, the
// gentle "not that one", time won, a level cleared, the clock running out, a new best.
#include <cstdint>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

Buffer CardFlip() {
    // A papery flick: a short rising swish of noise with a soft tap at its end.
    Buffer sound = Silence(0.16);
    Add(
        sound, 0.0, 0.12,
        [noise = NoiseBand{.seed = 41, .from = 1800.0, .to = 4200.0, .glide = 0.1, .q = 1.4}](double t) mutable {
            return noise(t) * Swell(t, 0.11, 0.07);
        },
        0.7f);
    AddClick(sound, 0.1, 2200.0, 0.003, 0.5f, 42);
    return sound;
}

Buffer PairFound() {
    // Two bright bell notes a fifth apart, the second a little later: "ding-ding!".
    Buffer sound = Silence(1.0);
    Add(sound, 0.0, 1.0, Bell{.freq = 1046.5, .ratio = 3.5, .index = 1.0, .decay = 0.13}, 0.55f);
    Add(sound, 0.09, 0.91, Bell{.freq = 1568.0, .ratio = 3.5, .index = 1.0, .decay = 0.15}, 0.55f);
    return sound;
}

Buffer MoleWhack() {
    // A soft cartoon bonk: a low knock dropping in pitch, with a squishy little boing after.
    Buffer sound = Silence(0.45);
    Add(sound, 0.0, 0.2,
        Chirp{.from = 420.0, .to = 140.0, .glide = 0.06, .attack = 0.0008, .decay = 0.05, .second = 0.25f});
    AddClick(sound, 0.0, 900.0, 0.004, 0.6f, 51);
    Add(sound, 0.05, 0.4,
        Boing{.base = 260.0,
              .rise = 1.4,
              .length = 0.3,
              .wobbleRate = 16.0,
              .wobbleDepth = 0.25,
              .wobbleDecay = 0.12,
              .decay = 0.1},
        0.45f);
    return sound;
}

Buffer WrongHit() {
    // A gentle "uh-oh": two soft falling notes, never harsh.
    Buffer sound = Silence(0.9);
    Add(sound, 0.0, 0.6, Chirp{.from = 520.0, .to = 500.0, .glide = 0.1, .attack = 0.01, .decay = 0.07}, 0.6f);
    Add(sound, 0.18, 0.72, Chirp{.from = 400.0, .to = 330.0, .glide = 0.2, .attack = 0.01, .decay = 0.1}, 0.6f);
    return sound;
}

Buffer TimeBonus() {
    // A clock's cheerful "tick-tock" and a rising sparkle: time won.
    Buffer sound = Silence(1.2);
    AddClick(sound, 0.0, 3200.0, 0.002, 0.7f, 61);
    AddClick(sound, 0.12, 2400.0, 0.002, 0.7f, 62);
    const double notes[] = {1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 3; ++i)
        Add(sound, 0.22 + 0.07 * i, 0.9, Bell{.freq = notes[i], .ratio = 3.5, .index = 0.8, .decay = 0.12}, 0.4f);
    return sound;
}

Buffer LevelComplete() {
    // A quick happy run up a major chord, ending on a held bright note.
    Buffer sound = Silence(1.5);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i)
        Add(sound, 0.08 * i, 1.5 - 0.08 * i,
            Bell{.freq = notes[i], .ratio = 1.0, .index = 1.4, .decay = i == 3 ? 0.24 : 0.1, .attack = 0.003}, 0.5f);
    return sound;
}

Buffer GameOver() {
    // Time is up, kindly: a little alarm-clock trill, then three descending soft notes that
    // land on the home note.
    Buffer sound = Silence(2.1);
    for (int i = 0; i < 6; ++i) AddClick(sound, 0.04 * i, 3600.0, 0.003, 0.5f, 70u + static_cast<std::uint32_t>(i));
    const double notes[] = {783.99, 659.26, 523.25};
    for (int i = 0; i < 3; ++i)
        Add(sound, 0.3 + 0.2 * i, 1.8 - 0.2 * i,
            Bell{.freq = notes[i], .ratio = 1.0, .index = 1.2, .decay = i == 2 ? 0.26 : 0.1, .attack = 0.004}, 0.55f);
    return sound;
}

Buffer NewBestScore() {
    // A little fanfare: a bright arpeggio into a shimmering chord with sparkles on top.
    Buffer sound = Silence(1.6);
    const double arpeggio[] = {523.25, 659.26, 783.99, 1046.5, 1318.5};
    for (int i = 0; i < 5; ++i)
        Add(sound, 0.07 * i, 0.5, Bell{.freq = arpeggio[i], .ratio = 1.0, .index = 1.5, .decay = 0.15}, 0.45f);
    for (double freq : {1046.5, 1318.5, 1568.0})
        Add(sound, 0.4, 1.2, Bell{.freq = freq, .ratio = 1.0, .index = 1.2, .decay = 0.35, .attack = 0.01}, 0.28f);
    Rng rng(77);
    for (int i = 0; i < 10; ++i)
        Add(sound, 0.45 + 0.08 * i + rng.Range(0.0, 0.03), 0.3,
            Bell{.freq = rng.Range(2600.0, 4200.0), .ratio = 3.5, .index = 0.7, .decay = 0.06},
            static_cast<float>(rng.Range(0.1, 0.2)));
    return sound;
}

}  // namespace soundgen
