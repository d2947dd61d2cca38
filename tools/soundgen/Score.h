// Notes of the background tunes written as short text, and a renderer that plays a part into a
// loop buffer so that whatever rings past the end of the last bar comes back in at the start.
#pragma once

#include <string_view>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct Note {
    double beat = 0.0;   // start, in beats from the start of the loop
    double beats = 1.0;  // length
    double freq = 440.0;
};

struct Chord {
    double root = 261.63;  // in the octave from C4
    bool minor = false;
};

// "C4" is 261.63 Hz; sharps and flats as "F#5", "Bb3". Throws std::invalid_argument on bad text.
double PitchOf(std::string_view name);

// A melody line: tokens "pitch:beats" separated by spaces, "r:beats" for a rest, e.g.
// "E5:1 G5:0.5 r:0.5". Throws std::invalid_argument on bad text.
std::vector<Note> ParseMelody(std::string_view text);

// One chord per bar: "C G Am F". Throws std::invalid_argument on bad text.
std::vector<Chord> ParseChords(std::string_view text);

// Beats of the hits of a drum pattern, one step per character ('x' hit, '.' rest), repeated
// for `bars` bars of `beatsPerBar` beats.
std::vector<double> Hits(std::string_view pattern, int bars, double beatsPerBar);

// Plays each note with a voice made by `make(freq, heldSeconds)`, for the note's length plus
// `ringSeconds`, wrapping around the end of `loop`.
template <class MakeVoice>
void PlayNotes(Buffer& loop, double secondsPerBeat, const std::vector<Note>& notes, double ringSeconds, float gain,
               MakeVoice make) {
    for (const Note& note : notes) {
        const double held = note.beats * secondsPerBeat;
        Add(loop, note.beat * secondsPerBeat, held + ringSeconds, make(note.freq, held), gain, true);
    }
}

// Plays a hit at each beat with a voice made by `make(hitIndex)`, for `seconds`, wrapping.
template <class MakeVoice>
void PlayHits(Buffer& loop, double secondsPerBeat, const std::vector<double>& beats, double seconds, float gain,
              MakeVoice make) {
    for (std::size_t i = 0; i < beats.size(); ++i) {
        Add(loop, beats[i] * secondsPerBeat, seconds, make(i), gain, true);
    }
}

}  // namespace soundgen
