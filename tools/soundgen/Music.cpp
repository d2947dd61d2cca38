/*
 * Builds each tune by adding one instrument part after another into a silent buffer that is
 * exactly 16 bars long. The melody and chord text is parsed and checked on the way, bass and chord
 * notes are derived from the chords bar by bar, and drum hits come from step patterns. The
 * instruments are small function objects that carry their own phase, envelopes and noise, so a
 * fresh one is made for each note or hit, and it must be called once per sample, in order. The
 * parts share only the buffer they are summed into.
 */
#include "tools/soundgen/Music.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Score.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

namespace {

constexpr int kBars = 16;
constexpr double kBeatsPerBar = 4.0;
constexpr double kLoopBeats = kBars * kBeatsPerBar;

// ---- Instruments ------------------------------------------------------------------------

// Bright FM pluck for the menu tune: the modulator sits at the pitch, its brightness fading fast.
struct Pluck {
    // Pluck{freq, held} fills the first two members by position, so their order matters: both are
    // doubles, and a swap would still compile.
    double freq;
    double held;
    double phase = 0.0;
    Decay brightness{0.12};
    Decay body{0.3};

    float operator()(double t) {
        // Sine() counts in cycles, so the modulation index, given in radians, is divided by 2 pi.
        // It starts at 2.5 radians (about 0.4 cycles) and falls towards 0.5.
        const float index = (0.5f + 2.0f * brightness.Next()) / (2.0f * std::numbers::pi_v<float>);
        const float value = Sine(phase + index * Sine(phase));
        phase += freq * kDt;
        // The release of 0.08 s equals the ring time passed to PlayNotes() for this voice, and the
        // other instruments are paired the same way. A shorter ring would cut the release off; a
        // longer one would only render silence.
        return value * Gate(t, held, 0.004, 0.08) * (0.4f + 0.6f * body.Next());
    }
};

// Soft mallet bar for the gameplay tune: a pure tone with the short, high overtones of a marimba.
struct Mallet {
    double freq;
    double held;
    double phase = 0.0;
    Decay ring{0.5};
    Decay overtone{0.05};
    Decay click{0.02};

    float operator()(double t) {
        // The phase is left to grow and is not wrapped to one cycle: 3.93 and 9.2 are not whole
        // numbers, so wrapping would make these overtones jump once per cycle.
        const float value =
            Sine(phase) + 0.3f * overtone.Next() * Sine(3.93 * phase) + 0.08f * click.Next() * Sine(9.2 * phase);
        phase += freq * kDt;
        return value * ring.Next() * Gate(t, held, 0.002, 0.15);
    }
};

// Round bass: a few harmonics (so it carries on small speakers too), a light pluck, a sustain.
struct Bass {
    double freq;
    double held;
    double phase = 0.0;
    Decay pluck{0.15};

    float operator()(double t) {
        const float value = Sine(phase) + 0.35f * Sine(2.0 * phase) + 0.12f * Sine(3.0 * phase);
        phase += freq * kDt;
        return value * Gate(t, held, 0.008, 0.06) * (0.65f + 0.35f * pluck.Next());
    }
};

// Warm pad: two slightly detuned tones that swell in and fade out slowly.
struct Pad {
    double freq;
    double held;
    double phase1 = 0.0;
    double phase2 = 0.0;

    float operator()(double t) {
        const float value = Sine(phase1) + Sine(phase2);
        // The tones differ by 0.3 % of the pitch, so they beat slowly against each other: at
        // 261.63 Hz about 0.8 times a second. Each runs at its own rate and so needs its own
        // phase.
        phase1 += freq * 1.0015 * kDt;
        phase2 += freq * 0.9985 * kDt;
        return value * Gate(t, held, 0.3, 0.5);
    }
};

Chirp Kick() { return Chirp{.from = 150.0, .to = 55.0, .glide = 0.05, .attack = 0.002, .decay = 0.09, .second = 0.2f}; }

// The hit number goes into the seed, so hits differ in their noise while a new run still gives the
// same tune. The seeds of the drums start 1000 apart, far more than the hits in a part, so no two
// drums share a seed.
auto SoftSnare(std::size_t hit) {
    return [noise = NoiseBand{.seed = 1000u + static_cast<std::uint32_t>(hit),
                              .from = 1800.0,
                              .to = 1600.0,
                              .glide = 0.05,
                              .q = 0.8},
            body = Chirp{.from = 220.0, .to = 180.0, .glide = 0.02, .attack = 0.001, .decay = 0.04}](double t) mutable {
        return noise(t) * AttackDecay(t, 0.001, 0.05) + 0.4f * body(t);
    };
}

auto Hat(std::size_t hit) {
    return [rng = Rng(2000u + static_cast<std::uint32_t>(hit)), high = OnePole(7000.0)](double t) mutable {
        return high.High(rng.Bipolar()) * AttackDecay(t, 0.0005, 0.018);
    };
}

auto Shaker(std::size_t hit) {
    return [noise = NoiseBand{.seed = 3000u + static_cast<std::uint32_t>(hit),
                              .from = 6000.0,
                              .to = 6000.0,
                              .glide = 0.0,
                              .q = 1.2}](double t) mutable { return noise(t) * Swell(t, 0.06, 0.012); };
}

auto Rim(std::size_t hit) {
    return
        [tone = Chirp{.from = 1700.0, .to = 1600.0, .glide = 0.01, .attack = 0.0005, .decay = 0.012},
         noise = NoiseBand{.seed = 4000u + static_cast<std::uint32_t>(hit),
                           .from = 3000.0,
                           .to = 3000.0,
                           .glide = 0.0,
                           .q = 2.0}](double t) mutable { return tone(t) + noise(t) * AttackDecay(t, 0.0005, 0.006); };
}

// ---- Harmony helpers ----------------------------------------------------------------------

double Semitones(double freq, int semitones) { return freq * std::pow(2.0, semitones / 12.0); }

// The chord's root in the bass range (about 100 to 200 Hz).
double BassRoot(const Chord& chord) {
    const double root = chord.root / 2.0;
    // Chord roots lie in the octave from C4, so half of one is about 131 to 247 Hz. G gives 196 Hz
    // and stays; A gives 220 Hz and drops once more, to 110 Hz.
    return root > 200.0 ? root / 2.0 : root;
}

// Root position: the third is 3 semitones above the root in minor and 4 in major, the fifth 7 in
// both. The three notes start together and are equally long.
std::vector<Note> Triad(const Chord& chord, double beat, double beats) {
    const double root = chord.root;
    return {
        {beat, beats, root}, {beat, beats, Semitones(root, chord.minor ? 3 : 4)}, {beat, beats, Semitones(root, 7)}};
}

void Append(std::vector<Note>& notes, const std::vector<Note>& more) {
    notes.insert(notes.end(), more.begin(), more.end());
}

std::vector<Note> Melody(std::string_view text) {
    const std::vector<Note> notes = ParseMelody(text);
    // Every line ends on a note, so a wrong length anywhere shows up as a wrong end.
    if (notes.empty() || std::abs(notes.back().beat + notes.back().beats - kLoopBeats) > 1e-9) {
        // ParseMelody() leaves rests out of its result, so a melody that closes with a rest is
        // refused too, even if its beats add up to 64.
        throw std::invalid_argument("melody does not fill the loop exactly");
    }
    return notes;
}

std::vector<Chord> Harmony(std::string_view text) {
    std::vector<Chord> chords = ParseChords(text);
    // The tunes index the chords by bar up to kBars without a check of their own; this test keeps
    // that in range.
    if (chords.size() != kBars) {
        throw std::invalid_argument("need one chord per bar, got " + std::to_string(chords.size()));
    }
    return chords;
}

// ---- Tunes ----------------------------------------------------------------------------------

// Bright and simple, mostly chord tones, two eight-bar phrases; the last bar sits on the
// dominant so the loop falls back into the first bar.
constexpr std::string_view kMenuMelody =
    "C5:0.5 E5:0.5 G5:1 E5:1 G5:1 "
    "D5:0.5 G5:0.5 B5:1 A5:1 G5:1 "
    "C5:0.5 E5:0.5 A5:1 G5:1 E5:1 "
    "F5:1 A5:1 G5:2 "
    "E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 "
    "A5:1 F5:1 A5:0.5 C6:0.5 A5:1 "
    "G5:1 B5:1 D6:1 B5:1 "
    "C6:2 r:1 G5:1 "
    "A5:1 C6:1 A5:1 F5:1 "
    "G5:1 E5:1 C5:1 E5:1 "
    "F5:0.5 G5:0.5 A5:1 C6:1 A5:1 "
    "G5:2 D5:1 G5:1 "
    "E5:1 A5:1 C6:1 A5:1 "
    "F5:1 A5:1 C6:1 A5:1 "
    "F5:1 E5:1 D5:1 F5:1 "
    "G5:1 B5:0.5 A5:0.5 G5:1 D5:1";
constexpr std::string_view kMenuChords = "C G Am F C F G C F C F G Am F Dm G";

// Calm and singable, longer notes, a mallet over a soft pad.
constexpr std::string_view kGameplayMelody =
    "A4:2 C5:1 A4:1 "
    "F4:1 A4:1 D5:2 "
    "D5:1 C5:1 Bb4:1 D5:1 "
    "C5:3 r:1 "
    "A4:1 C5:1 F5:1.5 E5:0.5 "
    "E5:2 C5:1 A4:1 "
    "Bb4:1 D5:1 F5:1 D5:1 "
    "C5:2 G4:2 "
    "F5:1.5 E5:0.5 D5:1 A4:1 "
    "D5:1 F5:1 D5:1 Bb4:1 "
    "C5:1 A4:1 F4:1 A4:1 "
    "G4:2 C5:1 E5:1 "
    "F5:1 D5:1 Bb4:1 D5:1 "
    "E5:1 G5:1 E5:1 C5:1 "
    "A4:1 C5:1 F5:2 "
    "E5:1 D5:0.5 C5:0.5 G4:2";
constexpr std::string_view kGameplayChords = "F Dm Bb C F Am Bb C Dm Bb F C Bb C F C";

}  // namespace

Buffer MenuMusic() {
    const double secondsPerBeat = 60.0 / 120.0;
    Buffer loop = Silence(kLoopBeats * secondsPerBeat);
    const std::vector<Chord> chords = Harmony(kMenuChords);

    PlayNotes(loop, secondsPerBeat, Melody(kMenuMelody), 0.08, 0.55f, [](double freq, double held) {
        return Pluck{freq, held};
    });

    // Oom-pah: bass root and fifth on beats 1 and 3, short chords on beats 2 and 4.
    std::vector<Note> bass;
    std::vector<Note> chordHits;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const double beat = bar * kBeatsPerBar;
        bass.push_back({beat, 0.9, BassRoot(chord)});
        bass.push_back({beat + 2.0, 0.9, Semitones(BassRoot(chord), 7)});
        Append(chordHits, Triad(chord, beat + 1.0, 0.35));
        Append(chordHits, Triad(chord, beat + 3.0, 0.35));
    }
    PlayNotes(loop, secondsPerBeat, bass, 0.06, 0.4f, [](double freq, double held) { return Bass{freq, held}; });
    PlayNotes(loop, secondsPerBeat, chordHits, 0.08, 0.22f, [](double freq, double held) { return Pluck{freq, held}; });

    // Eight steps over four beats make each step half a beat: the kick falls on beats 1 and 3, the
    // snare on 2 and 4, and the hat on the half beats between.
    PlayHits(loop, secondsPerBeat, Hits("x...x...", kBars, kBeatsPerBar), 0.4, 0.45f,
             [](std::size_t) { return Kick(); });
    PlayHits(loop, secondsPerBeat, Hits("..x...x.", kBars, kBeatsPerBar), 0.3, 0.55f,
             [](std::size_t hit) { return SoftSnare(hit); });
    PlayHits(loop, secondsPerBeat, Hits(".x.x.x.x", kBars, kBeatsPerBar), 0.1, 0.35f,
             [](std::size_t hit) { return Hat(hit); });
    return loop;
}

Buffer GameplayMusic() {
    const double secondsPerBeat = 60.0 / 96.0;
    Buffer loop = Silence(kLoopBeats * secondsPerBeat);
    const std::vector<Chord> chords = Harmony(kGameplayChords);

    PlayNotes(loop, secondsPerBeat, Melody(kGameplayMelody), 0.15, 0.6f, [](double freq, double held) {
        return Mallet{freq, held};
    });

    // Bass on the root and the fifth, two beats each; a soft pad holds each bar's chord.
    std::vector<Note> bass;
    std::vector<Note> pad;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const double beat = bar * kBeatsPerBar;
        bass.push_back({beat, 1.8, BassRoot(chord)});
        bass.push_back({beat + 2.0, 1.8, Semitones(BassRoot(chord), 7)});
        // Held for 3.5 beats (2.19 s) and released over 0.5 s, the pad runs about 0.19 s into the
        // next 2.5 s bar, so neighbouring chords overlap; the last one wraps round into the first
        // bar.
        Append(pad, Triad(chord, beat, kBeatsPerBar - 0.5));
    }
    PlayNotes(loop, secondsPerBeat, bass, 0.06, 0.25f, [](double freq, double held) { return Bass{freq, held}; });
    PlayNotes(loop, secondsPerBeat, pad, 0.5, 0.05f, [](double freq, double held) { return Pad{freq, held}; });

    PlayHits(loop, secondsPerBeat, Hits("x.......", kBars, kBeatsPerBar), 0.4, 0.3f,
             [](std::size_t) { return Kick(); });
    PlayHits(loop, secondsPerBeat, Hits("....x...", kBars, kBeatsPerBar), 0.1, 0.3f,
             [](std::size_t hit) { return Rim(hit); });
    PlayHits(loop, secondsPerBeat, Hits("x.x.x.x.", kBars, kBeatsPerBar), 0.07, 0.2f,
             [](std::size_t hit) { return Shaker(hit); });
    // This second shaker part plays on the half beats, louder than the one on the beats. Adding
    // 500 to the hit number gives it the seeds 3500 to 3563, clear of the first part's 3000 to
    // 3063; without it both parts would repeat the same noise.
    PlayHits(loop, secondsPerBeat, Hits(".x.x.x.x", kBars, kBeatsPerBar), 0.07, 0.3f,
             [](std::size_t hit) { return Shaker(hit + 500); });
    return loop;
}

}  // namespace soundgen
