/*
 * Finishing steps for a synthesised buffer: remove its constant offset, scale it to a target
 * level, then convert it to 16-bit samples. One-shots are also faded at both ends, while loops are
 * not, since a fade would leave a dip at the seam. Scaling comes last in both paths because fades
 * and offset removal change the peak and RMS it measures.
 */
#include "tools/soundgen/Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// The loops here and below use raw pointers: the tunes are 1.7 million samples, and
// unoptimised builds pay for every iterator call.
void Normalise(Buffer& sound, double peakDb, double maxRmsDb) {
    float* const data = sound.data();
    const std::size_t size = sound.size();
    float peak = 0.0f;
    double energy = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        const float level = data[i] < 0.0f ? -data[i] : data[i];
        peak = level > peak ? level : peak;
        energy += static_cast<double>(data[i]) * data[i];
    }
    // Also catches an empty buffer, so neither division below can be by zero.
    if (peak <= 0.0f) {
        return;  // left silent; the checks report it
    }
    const double rms = std::sqrt(energy / static_cast<double>(size));
    // The smaller gain wins, so neither limit is exceeded: with peak 0.5, RMS 0.25 and limits of 0
    // dB and -20 dB, min(2, 0.4) gives 0.4.
    const auto gain =
        static_cast<float>(std::min(std::pow(10.0, peakDb / 20.0) / peak, std::pow(10.0, maxRmsDb / 20.0) / rms));
    for (std::size_t i = 0; i < size; ++i) {
        data[i] *= gain;
    }
}

}  // namespace

void FinishOneShot(Buffer& sound, double peakDb, double maxRmsDb) {
    const int size = static_cast<int>(sound.size());
    // Capping at half the size keeps the two fades from overlapping in very short sounds.
    const int fadeIn = std::min(Samples(0.002), size / 2);
    const int fadeOut = std::min(Samples(0.010), size / 2);
    std::vector<float> window(sound.size(), 1.0f);
    for (int i = 0; i < fadeIn; ++i) {
        window[i] = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
    }
    for (int i = 0; i < fadeOut; ++i) {
        window[size - 1 - i] = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut));
    }
    double sum = 0.0;
    double weight = 0.0;
    for (int i = 0; i < size; ++i) {
        sound[i] *= window[i];
        sum += sound[i];
        weight += window[i];
    }
    // Subtracting the offset in the window's shape brings the sum to zero yet leaves the faded end
    // samples at zero; a plain mean would lift them into clicks.
    const double offset = weight > 0.0 ? sum / weight : 0.0;
    for (int i = 0; i < size; ++i) {
        sound[i] -= static_cast<float>(offset * window[i]);
    }
    Normalise(sound, peakDb, maxRmsDb);
}

void FinishLoop(Buffer& sound, double peakDb, double maxRmsDb) {
    float* const data = sound.data();
    const std::size_t size = sound.size();
    double sum = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        sum += data[i];
    }
    const float mean = size == 0 ? 0.0f : static_cast<float>(sum / static_cast<double>(size));
    for (std::size_t i = 0; i < size; ++i) {
        data[i] -= mean;
    }
    Normalise(sound, peakDb, maxRmsDb);
}

std::vector<std::int16_t> ToPcm16(const Buffer& sound) {
    std::vector<std::int16_t> pcm(sound.size());
    const float* const in = sound.data();
    std::int16_t* const out = pcm.data();
    for (std::size_t i = 0; i < sound.size(); ++i) {
        float scaled = in[i] * 32768.0f;
        // Clamping precedes the cast because an out-of-range float conversion is undefined; 1.0
        // scales to 32768 and becomes 32767.
        scaled = scaled < -32768.0f ? -32768.0f : (scaled > 32767.0f ? 32767.0f : scaled);
        out[i] = static_cast<std::int16_t>(scaled < 0.0f ? scaled - 0.5f : scaled + 0.5f);  // round half away
    }
    return pcm;
}

}  // namespace soundgen
