// Effects of the treatment tools and the mini-games that play once per use.
#include <array>
#include <cmath>
#include <cstdint>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

Buffer ThermometerFill() {
    // A rising bubbly tone: a soft tone gliding up an octave and a half, with a little bloop
    // riding on it every 90 ms.
    constexpr double length = 1.2;
    Buffer sound = Silence(length);
    Add(
        sound, 0.0, length,
        [tone = Chirp{.from = 350.0, .to = 1100.0, .glide = 1.1, .attack = 0.0, .decay = 1e9, .second = 0.1f}](
            double t) mutable { return tone(t) * Gate(t, 1.05, 0.05, 0.12); },
        0.3f);
    for (int i = 0; i < 12; ++i) {
        const double base = Glide(350.0, 1100.0, i / 11.0);
        Add(sound, 0.09 * i, 0.2,
            Chirp{.from = base, .to = base * 1.35, .glide = 0.05, .attack = 0.004, .decay = 0.04, .second = 0.1f},
            0.7f);
    }
    return sound;
}

Buffer IceBag() {
    // Crunchy and cold: a burst of ice-crunch grains, then a few glassy tinkles.
    Buffer sound = Silence(0.85);
    AddGrains(sound, 0.0, 0.28, 26, 1500.0, 4500.0, 1.2f, 140);
    Rng rng(141);
    for (int i = 0; i < 6; ++i) {
        const double at = 0.04 + 0.08 * i + rng.Range(0.0, 0.03);
        Add(sound, at, 0.4, Bell{.freq = rng.Range(2800.0, 4300.0), .ratio = 2.76, .index = 0.6, .decay = 0.1},
            static_cast<float>(rng.Range(0.25, 0.4)));
    }
    return sound;
}

Buffer Syrup() {
    // A gloopy slurp: thick low bubbles rising in pitch over a resonant, gurgling sweep.
    Buffer sound = Silence(0.72);
    const double starts[] = {0.0, 0.15, 0.33};
    const double pitches[] = {170.0, 200.0, 235.0};
    const float gains[] = {0.8f, 1.0f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        Add(sound, starts[i], 0.35,
            Chirp{.from = pitches[i],
                  .to = pitches[i] * 2.6,
                  .glide = 0.08,
                  .attack = 0.01,
                  .decay = 0.06,
                  .second = 0.35f},
            gains[i]);
    }
    Add(
        sound, 0.0, 0.7,
        [noise = NoiseBand{.seed = 150, .from = 350.0, .to = 1300.0, .glide = 0.6, .q = 4.0}](double t) mutable {
            return noise(t) * Swell(t, 0.65, 0.4) * (0.6f + 0.4f * Sine(17.0 * t));
        },
        1.2f);
    return sound;
}

Buffer ThornPull() {
    // "Plink": a bright plucked note that bends up a little as the thorn lets go.
    Buffer sound = Silence(0.36);
    Add(sound, 0.0, 0.36,
        Chirp{.from = 1150.0,
              .to = 1400.0,
              .glide = 0.012,
              .attack = 0.0008,
              .decay = 0.08,
              .second = 0.35f,
              .third = 0.12f});
    Add(sound, 0.0, 0.06, Chirp{.from = 4200.0, .to = 4200.0, .glide = 0.0, .attack = 0.0005, .decay = 0.008}, 0.15f);
    return sound;
}

Buffer TickRemove() {
    // A pop like a tiny cork: a tap of noise and a quick deep drop in pitch.
    Buffer sound = Silence(0.16);
    Add(sound, 0.0, 0.16,
        Chirp{.from = 1000.0, .to = 200.0, .glide = 0.03, .attack = 0.0008, .decay = 0.022, .second = 0.2f});
    AddClick(sound, 0.0, 1600.0, 0.003, 1.0f, 160);
    return sound;
}

Buffer BrokenBoneFound() {
    // An alert-but-friendly two-tone chime, E-C-E-C, on a soft vibraphone-like bar with tremolo.
    Buffer sound = Silence(1.15);
    const double tones[] = {1318.5, 1046.5, 1318.5, 1046.5};
    for (int i = 0; i < 4; ++i) {
        Add(
            sound, 0.16 * i, 0.6,
            [bar = Chirp{.from = tones[i], .to = tones[i], .glide = 0.0, .attack = 0.002, .decay = 0.28},
             overtone =
                 Chirp{.from = 4.0 * tones[i], .to = 4.0 * tones[i], .glide = 0.0, .attack = 0.001, .decay = 0.03}](
                double t) mutable { return (bar(t) + 0.25f * overtone(t)) * (1.0f + 0.15f * Sine(6.0 * t)); },
            i < 2 ? 0.8f : 0.65f);
    }
    return sound;
}

Buffer BoneMatched() {
    // Click-chime: a crisp wooden click as the pieces meet, then a bright little chime.
    Buffer sound = Silence(0.8);
    Add(sound, 0.0, 0.04, Chirp{.from = 1900.0, .to = 1500.0, .glide = 0.005, .attack = 0.0004, .decay = 0.004}, 0.7f);
    AddClick(sound, 0.0, 3500.0, 0.0015, 1.0f, 130);
    Add(sound, 0.035, 0.76, Bell{.freq = 1318.5, .ratio = 3.5, .index = 1.2, .decay = 0.22}, 0.5f);
    Add(sound, 0.035, 0.76, Bell{.freq = 1975.5, .ratio = 3.5, .index = 0.8, .decay = 0.18}, 0.22f);
    return sound;
}

Buffer WoundPatched() {
    // A gentle "ding": one soft, round chime with a faint octave.
    Buffer sound = Silence(1.6);
    Add(sound, 0.0, 1.6,
        Chime{.freq = 880.0,
              .ratios = {1.0, 2.0, 2.76, 5.4},
              .levels = {1.0f, 0.25f, 0.12f, 0.04f},
              .decays = {0.35, 0.22, 0.12, 0.05}});
    return sound;
}

Buffer Plaster() {
    // A sticky pat: a soft slap of the hand, then the faint crackle of the adhesive settling.
    Buffer sound = Silence(0.3);
    Add(sound, 0.0, 0.12,
        Chirp{.from = 300.0, .to = 160.0, .glide = 0.02, .attack = 0.001, .decay = 0.025, .second = 0.3f}, 0.7f);
    Add(
        sound, 0.0, 0.08,
        [noise = NoiseBand{.seed = 170, .from = 1100.0, .to = 800.0, .glide = 0.03, .q = 0.8}](double t) mutable {
            return noise(t) * AttackDecay(t, 0.001, 0.012);
        },
        1.6f);
    AddGrains(sound, 0.05, 0.17, 7, 2500.0, 4500.0, 0.5f, 171);
    return sound;
}

Buffer TurnOnLamp() {
    // A switch click: the two-part snap of a toggle with a little knock of its body.
    Buffer sound = Silence(0.14);
    AddClick(sound, 0.0, 3200.0, 0.0025, 1.6f, 180);
    Add(sound, 0.0, 0.05, Chirp{.from = 2300.0, .to = 2100.0, .glide = 0.004, .attack = 0.0004, .decay = 0.004}, 0.35f);
    Add(sound, 0.0, 0.06, Chirp{.from = 420.0, .to = 260.0, .glide = 0.01, .attack = 0.001, .decay = 0.012}, 0.3f);
    AddClick(sound, 0.028, 2600.0, 0.002, 1.0f, 181);
    return sound;
}

Buffer Crane() {
    // A toy crane: a buzzy motor that speeds up and settles while its gears tick, then a clunk
    // (a low knock with a short metallic ring) as it stops.
    Buffer sound = Silence(1.3);
    std::array<float, 12> harmonics{};
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
        harmonics[k] = static_cast<float>(std::exp(-static_cast<double>(k) / 6.0) / static_cast<double>(k + 1));
    }
    Add(
        sound, 0.0, 0.75,
        [speed = Contour{{0.0, 85.0}, {0.3, 135.0}, {0.65, 115.0}}, harmonics, phase = 0.0](double t) mutable {
            float value = 0.0f;
            for (std::size_t k = 0; k < harmonics.size(); ++k) {
                value += harmonics[k] * Sine(static_cast<double>(k + 1) * phase);
            }
            phase += speed.At(t) * kDt;
            return value * Gate(t, 0.62, 0.05, 0.1);
        },
        0.8f);
    std::uint32_t seed = 110;
    for (double at = 0.02; at < 0.68; at += 1.0 / 16.0) {
        AddClick(sound, at, 1900.0, 0.002, 0.5f, seed++);
    }
    Add(sound, 0.78, 0.4,
        Chirp{.from = 140.0, .to = 65.0, .glide = 0.04, .attack = 0.002, .decay = 0.07, .second = 0.4f}, 1.0f);
    Add(sound, 0.78, 0.52, Bell{.freq = 430.0, .ratio = 2.7, .index = 1.8, .decay = 0.14}, 0.35f);
    AddClick(sound, 0.78, 900.0, 0.01, 1.2f, 120);
    return sound;
}

Buffer LiquidPouring() {
    // Glug-glug: a run of resonant bubbles (each rising in pitch as it closes) over a quiet
    // pouring stream.
    Buffer sound = Silence(1.1);
    Rng rng(90);
    for (int i = 0; i < 5; ++i) {
        const double at = 0.17 * i + rng.Range(0.0, 0.02);
        const double freq = 230.0 * (1.0 + 0.08 * (i % 3));
        Add(sound, at, 0.3,
            Chirp{.from = freq, .to = freq * 1.9, .glide = 0.06, .attack = 0.008, .decay = 0.055, .second = 0.25f},
            static_cast<float>(rng.Range(0.6, 1.0)));
    }
    Add(
        sound, 0.0, 1.1,
        [noise = NoiseBand{.seed = 91, .from = 1600.0, .to = 1200.0, .glide = 1.0, .q = 0.8}](double t) mutable {
            return noise(t) * Swell(t, 1.05, 0.1);
        },
        0.5f);
    return sound;
}

Buffer WrongLiquid() {
    // A gentle "uh-oh": two soft sung notes a minor third apart, the second falling a little,
    // on the vowels "uh" and "oh". Dark (steep tilt), so it is never harsh.
    Buffer sound = Silence(0.72);
    Add(sound, 0.0, 0.24,
        [voice = Vocal{.pitch = {{0.0, 392.0}, {0.2, 400.0}},
                       .formant1 = {{0.0, 650.0}},
                       .formant2 = {{0.0, 1150.0}},
                       .tilt = 1.4,
                       .vibratoDepth = 0.0}](double t) mutable { return voice(t) * Gate(t, 0.15, 0.03, 0.07); });
    Add(sound, 0.26, 0.45,
        [voice = Vocal{.pitch = {{0.0, 330.0}, {0.2, 322.0}, {0.4, 290.0}},
                       .formant1 = {{0.0, 480.0}},
                       .formant2 = {{0.0, 820.0}},
                       .tilt = 1.4,
                       .vibratoDepth = 0.008}](double t) mutable { return voice(t) * Gate(t, 0.28, 0.03, 0.14); });
    return sound;
}

Buffer Vakcine() {
    // The "pssst" of a quick jab (a hiss with a soft onset and a short tail), then a tiny ding.
    Buffer sound = Silence(0.9);
    Add(sound, 0.0, 0.3,
        [rng = Rng(190), high1 = OnePole(3500.0), high2 = OnePole(3500.0), low = OnePole(11000.0)](double t) mutable {
            return low.Low(high2.High(high1.High(rng.Bipolar()))) * Swell(t, 0.28, 0.04);
        });
    Add(sound, 0.3, 0.6, Bell{.freq = 2093.0, .ratio = 3.5, .index = 0.7, .decay = 0.16}, 0.45f);
    return sound;
}

Buffer CameraShutter() {
    // A toy camera: the blades snap open and shut (two bright clicks with a short rush of air
    // between them), then the little motor winds the film on.
    Buffer sound = Silence(0.5);
    AddClick(sound, 0.0, 3600.0, 0.003, 1.7f, 410);
    Add(
        sound, 0.004, 0.06,
        [air = NoiseBand{.seed = 411, .from = 5200.0, .to = 2400.0, .glide = 0.05, .q = 1.2}](double t) mutable {
            return air(t) * AttackDecay(t, 0.002, 0.012);
        },
        0.35f);
    AddClick(sound, 0.055, 2800.0, 0.004, 1.4f, 412);
    Add(sound, 0.058, 0.05, Chirp{.from = 520.0, .to = 300.0, .glide = 0.02, .attack = 0.001, .decay = 0.015}, 0.3f);
    Add(
        sound, 0.14, 0.26,
        [whirr = NoiseBand{.seed = 413, .from = 900.0, .to = 1500.0, .glide = 0.22, .q = 6.0}](double t) mutable {
            return whirr(t) * Gate(t, 0.2, 0.02, 0.04);
        },
        0.28f);
    return sound;
}

}  // namespace soundgen
