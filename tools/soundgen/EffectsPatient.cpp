// Effects of the patients and of the little creatures in the mini-games.
#include <array>
#include <cmath>
#include <cstdint>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

Buffer CatPlay() {
    // "Meow": the pitch rises and falls while the mouth opens ("mi-a", first formant up) and
    // closes again ("-ow", both formants down).
    constexpr double length = 0.75;
    Buffer sound = Silence(length);
    Add(sound, 0.0, length,
        [voice = Vocal{.pitch = {{0.0, 520.0}, {0.2, 760.0}, {0.45, 690.0}, {0.72, 470.0}},
                       .formant1 = {{0.0, 500.0}, {0.2, 1050.0}, {0.45, 950.0}, {0.72, 550.0}},
                       .formant2 = {{0.0, 2000.0}, {0.2, 1750.0}, {0.45, 1450.0}, {0.72, 1000.0}},
                       .formant3 = 3200.0,
                       .tilt = 0.9}](double t) mutable { return voice(t) * Gate(t, length - 0.16, 0.07, 0.15); });
    return sound;
}

Buffer CatWalking() {
    // Soft padded steps: four gentle thumps with a brush of noise, the paws alternating.
    Buffer sound = Silence(1.05);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.03 + 0.25 * i;
        const double paw = i % 2 == 1 ? 1.12 : 1.0;
        const float gain = i % 2 == 1 ? 0.8f : 1.0f;
        Add(sound, at, 0.2,
            Chirp{
                .from = 260.0 * paw, .to = 150.0 * paw, .glide = 0.03, .attack = 0.004, .decay = 0.035, .second = 0.4f},
            gain);
        Add(
            sound, at, 0.1,
            [noise =
                 NoiseBand{
                     .seed = 50u + static_cast<std::uint32_t>(i), .from = 900.0, .to = 500.0, .glide = 0.05, .q = 0.7}](
                double t) mutable { return noise(t) * AttackDecay(t, 0.003, 0.018); },
            1.2f * gain);
    }
    return sound;
}

Buffer CharacterKuka() {
    // A cute "ouch!": a quick upward yelp that falls away while the vowel moves from "a" to "u",
    // with a breath of "ch" at the end.
    Buffer sound = Silence(0.42);
    Add(sound, 0.0, 0.42,
        [voice = Vocal{.pitch = {{0.0, 470.0}, {0.06, 760.0}, {0.22, 600.0}, {0.34, 430.0}},
                       .formant1 = {{0.0, 750.0}, {0.1, 880.0}, {0.3, 420.0}},
                       .formant2 = {{0.0, 1300.0}, {0.1, 1350.0}, {0.3, 850.0}},
                       .formant3 = 3000.0,
                       .tilt = 1.0,
                       .vibratoDepth = 0.0}](double t) mutable { return voice(t) * Gate(t, 0.24, 0.015, 0.11); });
    Add(
        sound, 0.27, 0.12,
        [noise = NoiseBand{.seed = 41, .from = 4500.0, .to = 5000.0, .glide = 0.1, .q = 1.5}](double t) mutable {
            return noise(t) * Swell(t, 0.11, 0.03);
        },
        0.5f);
    return sound;
}

Buffer Chewing() {
    // Munch-munch-munch: each bite a quick crunch of grains over a soft squish and a jaw thump.
    Buffer sound = Silence(1.0);
    for (int i = 0; i < 3; ++i) {
        const double at = 0.02 + 0.31 * i;
        const auto seed = static_cast<std::uint32_t>(i);
        AddGrains(sound, at, at + 0.07, 9, 900.0, 2600.0, 0.8f, 60u + seed);
        Add(
            sound, at + 0.03, 0.16,
            [noise = NoiseBand{.seed = 70u + seed, .from = 500.0, .to = 350.0, .glide = 0.12, .q = 1.4}](
                double t) mutable { return noise(t) * Swell(t, 0.15, 0.04); },
            0.9f);
        Add(sound, at, 0.15, Chirp{.from = 240.0, .to = 140.0, .glide = 0.03, .decay = 0.03, .second = 0.4f}, 0.4f);
    }
    return sound;
}

Buffer MouthBacteriaJump() {
    // A small springy "boing", higher and shorter than the loading screen's.
    Buffer sound = Silence(0.45);
    Add(sound, 0.0, 0.45,
        Boing{.base = 320.0,
              .rise = 1.7,
              .length = 0.3,
              .wobbleRate = 19.0,
              .wobbleDepth = 0.22,
              .wobbleDecay = 0.1,
              .decay = 0.1});
    return sound;
}

Buffer BacteriaKill() {
    // Squish-pop: a wet squish (resonant noise sweeping down over a falling gloop), then a pop.
    Buffer sound = Silence(0.4);
    Add(
        sound, 0.0, 0.16,
        [noise = NoiseBand{.seed = 80, .from = 1400.0, .to = 300.0, .glide = 0.13, .q = 2.5}](double t) mutable {
            return noise(t) * Swell(t, 0.15, 0.03);
        },
        1.6f);
    Add(sound, 0.0, 0.2,
        Chirp{.from = 520.0, .to = 170.0, .glide = 0.11, .attack = 0.004, .decay = 0.05, .second = 0.3f}, 0.45f);
    Add(sound, 0.13, 0.25,
        Chirp{.from = 1300.0, .to = 420.0, .glide = 0.02, .attack = 0.0008, .decay = 0.025, .second = 0.15f}, 0.9f);
    AddClick(sound, 0.13, 2500.0, 0.0015, 0.8f, 81);
    return sound;
}

Buffer SnakeCaught() {
    // A silly slide whistle: a pure, slightly breathy tone sliding up, wobbling at the top and
    // sliding back down.
    constexpr double length = 1.0;
    Buffer sound = Silence(length);
    Add(sound, 0.0, length,
        [pitch = Contour{{0.0, 600.0}, {0.35, 1500.0}, {0.55, 1420.0}, {0.9, 700.0}}, phase = 0.0, rng = Rng(100),
         breath = Svf{}](double t) mutable {
            const double freq = pitch.At(t) * (1.0 + 0.015 * Sine(7.0 * t));
            const float tone = Sine(phase) + 0.08f * Sine(2.0 * phase);
            phase += freq * kDt;
            breath.Tune(freq, 12.0);
            return (tone + 0.5f * breath.Process(rng.Bipolar()).band) * Gate(t, 0.85, 0.03, 0.12);
        });
    return sound;
}

}  // namespace soundgen
