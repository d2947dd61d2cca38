// Effects that loop for as long as a tool touches the patient. Every one is an exact loop:
// tones and modulations run at LoopRate()s (whole cycles per loop), noise runs on through the
// seam (NoiseLoop), and single events near the end ring on into the start (wrapped Add).
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

namespace {

void AddInto(Buffer& sound, const Buffer& layer, float gain) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] += gain * layer[i];
    }
}

}  // namespace

Buffer NoseDrops() {
    // Drip ... drip: two drops (a fast upward "plip" over a small plop), the second a little
    // higher. Both ring out long before the seam.
    Buffer sound = Silence(1.2);
    const double drops[] = {0.1, 0.7};
    const double pitches[] = {1.0, 1.08};
    for (int i = 0; i < 2; ++i) {
        const double s = pitches[i];
        Add(sound, drops[i], 0.4,
            Chirp{.from = 850.0 * s, .to = 1900.0 * s, .glide = 0.018, .attack = 0.001, .decay = 0.028, .second = 0.1f},
            1.0f, true);
        Add(sound, drops[i] + 0.004, 0.3,
            Chirp{.from = 520.0 * s, .to = 780.0 * s, .glide = 0.03, .attack = 0.002, .decay = 0.045}, 0.35f, true);
        AddClick(sound, drops[i], 5000.0, 0.004, 0.3f, 400u + static_cast<std::uint32_t>(i));
    }
    return sound;
}

Buffer Spray() {
    // A soft, steady hiss that swells gently twice per loop.
    const int n = Samples(1.5);
    const double swell = LoopRate(1.3, n);
    return NoiseLoop(n, [rng = Rng(200), high1 = OnePole(2500.0), high2 = OnePole(2500.0), low = OnePole(9000.0),
                         swell](double t) mutable {
        return low.Low(high2.High(high1.High(rng.Bipolar()))) * (1.0f + 0.12f * Sine(swell * t));
    });
}

Buffer Creme() {
    // A soft squelch while cream is rubbed in: resonant noise whose centre wobbles up and down,
    // a little louder as it rises, over a low, wet body.
    const int n = Samples(1.5);
    const double rate = LoopRate(2.0, n);
    return NoiseLoop(n, [rng = Rng(210), filter = Svf{}, body = OnePole(500.0), rate](double t) mutable {
        const float wobble = 0.5f + 0.5f * Sine(rate * t);
        filter.Tune(350.0 + 700.0 * wobble, 4.0);
        const float x = rng.Bipolar();
        return (filter.Process(x).band + 1.5f * body.Low(x)) * (0.55f + 0.45f * wobble);
    });
}

Buffer Rubbing() {
    // Soft brushing back and forth: band-passed noise swelling with each stroke, a little
    // brighter one way than the other.
    const int n = Samples(1.6);
    const double rate = LoopRate(1.25, n);  // two strokes per cycle
    return NoiseLoop(n, [rng = Rng(220), filter = Svf{}, rate](double t) mutable {
        const float stroke = Sine(rate * t);
        filter.Tune(2000.0 + 600.0 * stroke, 0.7);
        return filter.Process(rng.Bipolar()).band * (0.2f + 0.8f * std::abs(stroke));
    });
}

Buffer Bandage() {
    // Wrapping a bandage: crinkly rustle (the level jumps at random every few milliseconds,
    // smoothed a little) that swells and brightens with each turn of the wrap.
    const int n = Samples(1.2);
    const double turn = LoopRate(1.67, n);
    return NoiseLoop(n, [rng = Rng(230), crinkle = Rng(231), filter = Svf{}, smooth = OnePole(150.0), level = 0.0f,
                         countdown = 0, turn](double t) mutable {
        if (--countdown <= 0) {
            level = 0.3f + 0.7f * std::abs(crinkle.Bipolar());
            countdown = Samples(0.006);
        }
        const float wrap = 0.5f + 0.5f * Sine(turn * t);
        filter.Tune(2500.0 + 1500.0 * wrap, 0.9);
        return filter.Process(rng.Bipolar()).band * smooth.Low(level) * (0.35f + 0.65f * wrap);
    });
}

Buffer Shaving() {
    // An electric razor's buzzing hum: a harmonic buzz with its strength around 1.2 kHz and a
    // slight wobble, over a little hiss of hair being cut.
    const int n = Samples(1.5);
    const double f0 = LoopRate(120.0, n);
    const double wobble = LoopRate(3.0, n);
    std::array<float, 24> weights{};
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const double freq = f0 * static_cast<double>(k + 1);
        weights[k] = static_cast<float>((0.4 + Resonance(freq, 1200.0, 500.0)) / static_cast<double>(k + 1));
    }
    Buffer sound(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i * kDt;
        // A quarter cycle in, so the seam does not fall on the buzz's steep edge.
        const double phase = f0 * t + 0.25;
        float value = 0.0f;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            value += weights[k] * Sine(static_cast<double>(k + 1) * phase);
        }
        sound[i] = value * (1.0f + 0.08f * Sine(wobble * t));
    }
    const Buffer hair =
        NoiseLoop(n, [rng = Rng(240), high = OnePole(5000.0)](double) mutable { return high.High(rng.Bipolar()); });
    AddInto(sound, hair, 0.08f);
    return sound;
}

namespace {

// Phase (in cycles) of a tone at `f0` whose pitch wobbles by `depth` at `rate`: the integral of
// f0 * (1 + depth * sin(2 pi rate t)). Periodic in the loop when both rates are LoopRates.
double WobblingPhase(double f0, double depth, double rate, double t) {
    return f0 * t - f0 * depth / (2.0 * std::numbers::pi * rate) * Sine(rate * t + 0.25);
}

}  // namespace

Buffer TeethDrill() {
    // A soft whirr: a hum with a little pitch wobble and an airy hiss.
    const int n = Samples(1.5);
    const double f0 = LoopRate(330.0, n);
    const double wobble = LoopRate(6.0, n);
    Buffer sound(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double phase = WobblingPhase(f0, 0.01, wobble, i * kDt);
        sound[i] = Sine(phase) + 0.35f * Sine(2.0 * phase) + 0.12f * Sine(3.0 * phase);
    }
    const Buffer air = NoiseLoop(n, [rng = Rng(250), high = OnePole(800.0), low = OnePole(3000.0)](double) mutable {
        return low.Low(high.High(rng.Bipolar()));
    });
    AddInto(sound, air, 0.5f);
    return sound;
}

Buffer TeethPolisher() {
    // A higher, softer whirr than the drill: a purer tone that flutters in level, with a brushy hiss.
    const int n = Samples(1.5);
    const double f0 = LoopRate(640.0, n);
    const double wobble = LoopRate(4.0, n);
    const double flutter = LoopRate(9.0, n);
    Buffer sound(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i * kDt;
        const double phase = WobblingPhase(f0, 0.006, wobble, t);
        sound[i] = (Sine(phase) + 0.15f * Sine(2.0 * phase)) * (1.0f + 0.25f * Sine(flutter * t));
    }
    const Buffer brush = NoiseLoop(n, NoiseBand{.seed = 260, .from = 4000.0, .to = 4000.0, .glide = 0.0, .q = 1.0});
    AddInto(sound, brush, 0.6f);
    return sound;
}

Buffer Ultrasound() {
    // A gentle pulsing beep-wash: a soft sine beep every half second over a low wash of noise
    // that swells after each beep, like a heartbeat on a monitor.
    const int n = Samples(2.0);
    const double pulse = LoopRate(2.0, n);
    Buffer sound =
        NoiseLoop(n, [rng = Rng(270), low1 = OnePole(700.0), low2 = OnePole(700.0), pulse](double t) mutable {
            const float swell = 0.5f + 0.5f * Sine(pulse * t - 0.35);
            return low2.Low(low1.Low(rng.Bipolar())) * (0.3f + 0.7f * swell);
        });
    Buffer beeps(sound.size(), 0.0f);
    for (int i = 0; i < 4; ++i) {
        Add(
            beeps, 0.1 + 0.5 * i, 0.16,
            [phase = 0.0](double t) mutable {
                const float value = Sine(phase) + 0.1f * Sine(2.0 * phase);
                phase += 880.0 * kDt;
                return value * Swell(t, 0.16, 0.03);
            },
            1.0f, true);
    }
    AddInto(sound, beeps, 0.25f);
    return sound;
}

}  // namespace soundgen
