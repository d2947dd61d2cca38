// Effects of the menus, pop-ups and loading screens.
#include <cstdint>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

Buffer ButtonClick() {
    // A soft wooden pop: a knock whose pitch drops at once, a woody overtone and a tap of noise.
    Buffer sound = Silence(0.09);
    Add(sound, 0.0, 0.09,
        Chirp{.from = 950.0, .to = 520.0, .glide = 0.015, .attack = 0.0008, .decay = 0.018, .second = 0.15f});
    Add(sound, 0.0, 0.04, Chirp{.from = 2500.0, .to = 2200.0, .glide = 0.01, .attack = 0.0005, .decay = 0.005}, 0.3f);
    AddClick(sound, 0.0, 3000.0, 0.002, 0.6f, 11);
    return sound;
}

Buffer PopupArrive() {
    // A rising "bloop", with a smaller echo an octave up.
    Buffer sound = Silence(0.32);
    Add(sound, 0.0, 0.32,
        Chirp{.from = 300.0, .to = 900.0, .glide = 0.12, .attack = 0.006, .decay = 0.07, .second = 0.2f});
    Add(sound, 0.06, 0.26, Chirp{.from = 600.0, .to = 1500.0, .glide = 0.09, .attack = 0.006, .decay = 0.05}, 0.25f);
    return sound;
}

Buffer PopupDepart() {
    // The arrival's mirror: a falling "bloop".
    Buffer sound = Silence(0.34);
    Add(sound, 0.0, 0.34,
        Chirp{.from = 900.0, .to = 260.0, .glide = 0.16, .attack = 0.004, .decay = 0.08, .second = 0.2f});
    Add(sound, 0.0, 0.2, Chirp{.from = 1800.0, .to = 700.0, .glide = 0.1, .attack = 0.004, .decay = 0.04}, 0.2f);
    return sound;
}

Buffer UnlockHospital() {
    // A little magical fanfare: a quick rising arpeggio into a held major chord with a soft
    // vibrato, and a sprinkle of high sparkles over the chord.
    Buffer sound = Silence(1.9);
    const double arpeggio[] = {392.0, 523.25, 659.26, 783.99};
    for (int i = 0; i < 4; ++i) {
        Add(sound, 0.09 * i, 0.5, Bell{.freq = arpeggio[i], .ratio = 1.0, .index = 1.6, .decay = 0.18, .attack = 0.003},
            0.5f);
    }
    for (double freq : {523.25, 659.26, 783.99, 1046.5}) {
        Add(
            sound, 0.38, 1.52,
            [bell = Bell{.freq = freq, .ratio = 1.0, .index = 1.4, .decay = 0.4, .attack = 0.01}](double t) mutable {
                return bell(t) * (1.0f + 0.08f * Sine(5.5 * t));
            },
            0.3f);
    }
    Rng rng(2024);
    const double sparkles[] = {2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0};
    for (int i = 0; i < 16; ++i) {
        const double at = 0.35 + 0.055 * i + rng.Range(0.0, 0.03);
        const double freq = sparkles[static_cast<int>(rng.Range(0.0, 5.999))];
        Add(sound, at, 0.3, Bell{.freq = freq, .ratio = 3.5, .index = 0.8, .decay = 0.07},
            static_cast<float>(rng.Range(0.1, 0.22)));
    }
    return sound;
}

Buffer HospitalSwipe() {
    // A quick whoosh: two bands of noise rising in pitch, swelling and dying away.
    Buffer sound = Silence(0.36);
    Add(sound, 0.0, 0.36,
        [noise = NoiseBand{.seed = 5, .from = 450.0, .to = 3200.0, .glide = 0.3, .q = 2.0}](double t) mutable {
            return noise(t) * Swell(t, 0.35, 0.12);
        });
    Add(
        sound, 0.0, 0.36,
        [noise = NoiseBand{.seed = 6, .from = 900.0, .to = 5000.0, .glide = 0.3, .q = 2.0}](double t) mutable {
            return noise(t) * Swell(t, 0.33, 0.15);
        },
        0.5f);
    return sound;
}

Buffer HighFive() {
    // A hand clap (a few bursts of noise within 25 ms, as real claps are), then a cheerful
    // two-note chime.
    Buffer sound = Silence(1.2);
    const double bursts[] = {0.0, 0.008, 0.016, 0.024};
    const float gains[] = {1.0f, 1.2f, 1.4f, 2.0f};
    for (int i = 0; i < 4; ++i) {
        const double decay = i < 3 ? 0.004 : 0.05;
        Add(
            sound, bursts[i], 0.25,
            [noise = NoiseBand{.seed = 30u + static_cast<std::uint32_t>(i),
                               .from = 1300.0,
                               .to = 1100.0,
                               .glide = 0.05,
                               .q = 0.9},
             decay](double t) mutable { return noise(t) * AttackDecay(t, 0.0005, decay); },
            gains[i]);
    }
    Add(sound, 0.07, 1.1, Bell{.freq = 783.99, .ratio = 3.5, .index = 1.2, .decay = 0.25}, 0.35f);
    Add(sound, 0.16, 1.0, Bell{.freq = 1046.5, .ratio = 3.5, .index = 1.2, .decay = 0.3}, 0.4f);
    Add(sound, 0.16, 1.0, Bell{.freq = 1318.5, .ratio = 3.5, .index = 0.8, .decay = 0.25}, 0.15f);
    return sound;
}

Buffer SuccessParticle() {
    // A sparkle arpeggio: five glassy notes of a major chord running upwards, and a few fainter
    // sparkles around the top.
    Buffer sound = Silence(0.95);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
    for (int i = 0; i < 5; ++i) {
        Add(sound, 0.045 * i, 0.7, Bell{.freq = notes[i], .ratio = 3.5, .index = 1.0, .decay = 0.22},
            0.5f - 0.05f * static_cast<float>(i));
    }
    Rng rng(77);
    for (int i = 0; i < 8; ++i) {
        const double at = 0.2 + 0.06 * i + rng.Range(0.0, 0.02);
        Add(sound, at, 0.3, Bell{.freq = rng.Range(3000.0, 5500.0), .ratio = 2.0, .index = 0.5, .decay = 0.05},
            static_cast<float>(rng.Range(0.08, 0.16)));
    }
    return sound;
}

Buffer LoadingSwoosh() {
    // A broad swoosh, falling: longer and lower than the hospital swipe.
    Buffer sound = Silence(0.62);
    Add(sound, 0.0, 0.62,
        [noise = NoiseBand{.seed = 8, .from = 2600.0, .to = 320.0, .glide = 0.55, .q = 0.9}](double t) mutable {
            return noise(t) * Swell(t, 0.6, 0.22);
        });
    Add(
        sound, 0.0, 0.62,
        [noise = NoiseBand{.seed = 9, .from = 700.0, .to = 160.0, .glide = 0.55, .q = 1.5}](double t) mutable {
            return noise(t) * Swell(t, 0.58, 0.25);
        },
        0.6f);
    return sound;
}

Buffer LoadingTextCome() {
    // A bright pop-in: a fast upward blip with a glint on top.
    Buffer sound = Silence(0.26);
    Add(sound, 0.0, 0.26,
        Chirp{.from = 520.0, .to = 1560.0, .glide = 0.035, .attack = 0.001, .decay = 0.045, .second = 0.2f});
    Add(sound, 0.03, 0.23, Bell{.freq = 2637.0, .ratio = 2.0, .index = 0.6, .decay = 0.07}, 0.3f);
    return sound;
}

Buffer LoadingJump() {
    // A big, bouncy "boiing".
    Buffer sound = Silence(0.85);
    Add(sound, 0.0, 0.85,
        Boing{.base = 170.0,
              .rise = 1.3,
              .length = 0.6,
              .wobbleRate = 11.0,
              .wobbleDepth = 0.35,
              .wobbleDecay = 0.25,
              .decay = 0.2});
    return sound;
}

Buffer ShopBell() {
    // A little shop bell: three quick strikes of a small bell on its spring, each a little off
    // the last in pitch and strength, with the tick of the clapper.
    Buffer sound = Silence(1.6);
    const double strikes[] = {0.0, 0.085, 0.19};
    const double pitches[] = {1720.0, 1790.0, 1680.0};
    const float gains[] = {0.9f, 0.65f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        Add(sound, strikes[i], 1.6, Chime{.freq = pitches[i], .decays = {0.38, 0.2, 0.11, 0.06}}, gains[i]);
        AddClick(sound, strikes[i], 5000.0, 0.001, 0.3f * gains[i], 300u + static_cast<std::uint32_t>(i));
    }
    return sound;
}

}  // namespace soundgen
