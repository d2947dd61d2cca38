/*
 * Renders one sample per call by reading oscillators at their current phase and then advancing
 * them. Phases count turns, not radians, so a pitch adds freq * kDt per sample. Chirp, Bell and
 * Vocal derive step factors or harmonic levels from their settings on the first call, so later
 * changes to those settings are not picked up, and replaying a sound takes a fresh object.
 */
#include "tools/soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

float Chirp::operator()(double t) {
    if (decayStep == 0.0) {
        // A zero `decayStep` marks the first call. Multiplying by `glideStep` every sample covers
        // the ratio to / from in `glide` seconds: 440 to 880 Hz doubles over glide / kDt calls.
        freq = from;
        glideStep = glide > 0.0 ? std::pow(to / from, kDt / glide) : 1.0;
        decayStep = std::exp(-kDt / decay);
    }
    const double current = t < glide ? freq : to;
    const double bent = vibratoDepth > 0.0 ? current * (1.0 + vibratoDepth * Sine(vibratoRate * t)) : current;
    const float value = Sine(phase) + second * Sine(2.0 * phase) + third * Sine(3.0 * phase);
    phase += bent * kDt;
    freq *= glideStep;
    float envelope = 0.0f;
    if (t < attack) {
        envelope = AttackDecay(t, attack, decay);
    } else {
        // `level` is still 1 when the attack ends, so the decay starts from full level whatever
        // the attack length.
        envelope = static_cast<float>(level);
        level *= decayStep;
    }
    return value * envelope;
}

float Bell::operator()(double t) {
    if (decayStep == 0.0) {
        decayStep = std::exp(-kDt / decay);
        brightnessStep = std::exp(-kDt / (0.4 * decay));
    }
    // The index is in radians and the phase in turns: 1.5 becomes about 0.24 turns.
    const double depth = index * brightness / (2.0 * std::numbers::pi);
    brightness *= brightnessStep;
    const float value = Sine(carrier + depth * Sine(modulator));
    carrier += freq * kDt;
    modulator += freq * ratio * kDt;
    float envelope = 0.0f;
    if (t < attack) {
        envelope = AttackDecay(t, attack, decay);
    } else {
        envelope = static_cast<float>(level);
        level *= decayStep;
    }
    return value * envelope;
}

float Chime::operator()(double t) {
    float value = 0.0f;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        value += levels[i] * Sine(ratios[i] * phase) * static_cast<float>(std::exp(-t / decays[i]));
    }
    phase += freq * kDt;
    // A 1 ms rise keeps the strike from clicking.
    return value * static_cast<float>(std::min(1.0, t / 0.001));
}

float NoiseBand::operator()(double t) {
    // A fixed band is tuned once, a moving one on every sample.
    if (from != to || !tuned) {
        filter.Tune(Glide(from, to, glide > 0.0 ? t / glide : 1.0), q);
        tuned = true;
    }
    return filter.Process(rng.Bipolar()).band;
}

float Vocal::operator()(double t) {
    const double f0 = pitch.At(t) * (1.0 + vibratoDepth * Sine(vibratoRate * t));
    const double f1 = formant1.At(t);
    const double f2 = formant2.At(t);
    // Once filled, the first level is 1 / 1^tilt = 1, so zero means the table is still empty.
    if (harmonicLevels[1] == 0.0f) {
        for (std::size_t k = 1; k < harmonicLevels.size(); ++k) {
            harmonicLevels[k] = static_cast<float>(1.0 / std::pow(static_cast<double>(k), tilt));
        }
    }
    float value = 0.0f;
    // At 500 Hz this stops after harmonic 13, since the 14th lands on 7000.
    for (int k = 1; k <= 24 && k * f0 < 7000.0; ++k) {
        const double freq = k * f0;
        const double shape = Resonance(freq, f1, 0.18 * f1) + 0.6 * Resonance(freq, f2, 0.12 * f2) +
                             0.25 * Resonance(freq, formant3, 350.0);
        value += static_cast<float>(shape) * harmonicLevels[static_cast<std::size_t>(k)] * Sine(k * phase);
    }
    phase += f0 * kDt;
    // Dropping whole turns is inaudible because k is an integer; Chime's fractional ratios would
    // jump.
    phase -= std::floor(phase);
    return value;
}

float Boing::operator()(double t) {
    const double centre = Glide(base, base * rise, t / length);
    const double wobble = wobbleDepth * std::exp(-t / wobbleDecay) * Sine(wobbleRate * t);
    const float value = Sine(phase) + 0.35f * Sine(2.0 * phase) + 0.12f * Sine(3.0 * phase);
    phase += centre * (1.0 + wobble) * kDt;
    return value * AttackDecay(t, 0.004, decay);
}

}  // namespace soundgen
