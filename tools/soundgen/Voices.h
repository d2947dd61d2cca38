// Small instruments shared by the effects and the music. Each is a function object that
// returns the next sample for t seconds since it started; call it once per sample, in order
// (they keep oscillator phases and filter states), usually through Add().
#pragma once

#include <array>
#include <cstdint>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// A sine tone whose pitch glides exponentially from `from` to `to` over `glide` seconds,
// with optional 2nd and 3rd harmonics and vibrato: bloops, pops, drips, plinks and thumps.
struct Chirp {
    double from = 440.0;
    double to = 440.0;
    double glide = 0.1;
    double attack = 0.003;
    double decay = 0.1;  // time constant of the exponential decay
    float second = 0.0f;
    float third = 0.0f;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    // Running state: the glide and the decay are stepped per sample instead of calling
    // pow() and exp() each time.
    double phase = 0.0;
    double freq = 0.0;
    double glideStep = 0.0;
    double level = 1.0;
    double decayStep = 0.0;

    float operator()(double t);
};

// Two-operator FM bell: modulator at `ratio` times the pitch, with a brightness (index) that
// fades faster than the tone, like a struck bar. Ratio 3.5 gives glassy chimes, 1 a soft pluck.
struct Bell {
    double freq = 1000.0;
    double ratio = 3.5;
    double index = 1.5;
    double decay = 0.4;
    double attack = 0.001;
    double carrier = 0.0;
    double modulator = 0.0;
    double level = 1.0;
    double brightness = 1.0;
    double decayStep = 0.0;
    double brightnessStep = 0.0;

    float operator()(double t);
};

// Additive struck metal: four inharmonic partials, each with its own level and decay.
struct Chime {
    double freq = 1000.0;
    std::array<double, 4> ratios{1.0, 2.32, 4.25, 6.63};
    std::array<float, 4> levels{1.0f, 0.5f, 0.3f, 0.15f};
    std::array<double, 4> decays{0.45, 0.22, 0.12, 0.07};
    double phase = 0.0;

    float operator()(double t);
};

// White noise through a band-pass whose centre glides from `from` to `to` over `glide`
// seconds. Not enveloped: the caller shapes it (whooshes, hisses, crunch grains, claps).
struct NoiseBand {
    std::uint32_t seed = 1;
    double from = 1000.0;
    double to = 1000.0;
    double glide = 0.1;
    double q = 1.0;
    Rng rng{seed};
    Svf filter{};
    bool tuned = false;

    float operator()(double t);
};

// A little voice: a harmonic source at the pitch of `pitch`, shaped by two moving formants
// (vowel resonances) and a fixed third, so a pitch glide plus a formant move says
// "meow", "ouch" or "uh-oh". `tilt` darkens the upper harmonics (higher is softer).
struct Vocal {
    Contour pitch;
    Contour formant1;
    Contour formant2;
    double formant3 = 2900.0;
    double tilt = 1.0;
    double vibratoRate = 5.5;
    double vibratoDepth = 0.012;
    double phase = 0.0;
    std::array<float, 25> harmonicLevels{};  // 1 / k^tilt, filled on the first call

    float operator()(double t);
};

// A spring "boing": the pitch wobbles around a slowly rising centre and the wobble dies away.
struct Boing {
    double base = 200.0;
    double rise = 1.5;  // centre ends at base * rise after `length`
    double length = 0.4;
    double wobbleRate = 14.0;
    double wobbleDepth = 0.3;
    double wobbleDecay = 0.15;
    double decay = 0.2;
    double phase = 0.0;

    float operator()(double t);
};

}  // namespace soundgen
