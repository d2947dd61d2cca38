/*
 * Turns short text into timed notes, chords and drum hits. Melody and chord text is cut into
 * tokens at blanks, and each token's name is read from the front: a letter, an optional sharp or
 * flat, then an octave for a note or an optional m for a chord. Note positions are a running sum
 * of the lengths, so one wrong length shifts all that follows. Note or chord text that does not
 * fit ends in an exception that quotes it.
 */
#include "tools/soundgen/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \n\t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \n\t", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\"");
}

// Semitones of the note letter (with its sharp or flat) above C; consumes what it reads.
int Semitone(std::string_view& name) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        Fail("bad note name", name);
    }
    // The result can leave the octave: Cb is -1 and B# is 12. PitchOf() keeps that, so Cb4 is the
    // B just below C4, while ParseChords() folds it back into 0 to 11.
    int semitone = kLetters[name[0] - 'A'];
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        semitone += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    return semitone;
}

}  // namespace

double PitchOf(std::string_view name) {
    std::string_view rest = name;
    const int semitone = Semitone(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
        Fail("bad octave in note", name);
    }
    // MIDI numbering: C4 is 12 * 5 + 0 = 60, and A4 is 69, the 440 Hz reference.
    const int midi = 12 * (rest[0] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<Note> ParseMelody(std::string_view text) {
    std::vector<Note> notes;
    double beat = 0.0;
    for (std::string_view token : Tokens(text)) {
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            Fail("note without a length", token);
        }
        // Lengths are written as halves and quarters; parse them by hand so the locale does not matter.
        const std::string_view length = token.substr(colon + 1);
        int whole = 0;
        // Reads the digits before the point and leaves end on the point: 1.5 gives 1 and the rest
        // .5. At least one digit is required, so half a beat has to be written 0.5.
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), whole);
        double beats = whole;
        if (error != std::errc{}) {
            Fail("bad note length", token);
        }
        const std::string_view fraction(end, static_cast<std::size_t>(length.data() + length.size() - end));
        if (fraction == ".5") {
            beats += 0.5;
        } else if (fraction == ".25") {
            beats += 0.25;
        } else if (fraction == ".75") {
            beats += 0.75;
        } else if (!fraction.empty()) {
            Fail("bad note length", token);
        }
        if (beats <= 0.0) {
            Fail("empty note", token);
        }
        const std::string_view pitch = token.substr(0, colon);
        if (pitch != "r") {
            notes.push_back({beat, beats, PitchOf(pitch)});
        }
        // Rests advance the position without leaving a note.
        beat += beats;
    }
    return notes;
}

std::vector<Chord> ParseChords(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string_view token : Tokens(text)) {
        std::string_view rest = token;
        const int semitone = Semitone(rest);
        if (rest != "" && rest != "m") {
            Fail("bad chord", token);
        }
        chords.push_back({261.63 * std::pow(2.0, ((semitone + 12) % 12) / 12.0), rest == "m"});
    }
    return chords;
}

std::vector<double> Hits(std::string_view pattern, int bars, double beatsPerBar) {
    std::vector<double> beats;
    // Eight characters over 4 beats give steps of 0.5, so hits at the third and seventh character
    // fall on 1 and 3, then on 5 and 7 in the next bar. The beats come out in rising order, and
    // PlayHits() numbers the hits in that order.
    const double step = beatsPerBar / static_cast<double>(pattern.size());
    for (int bar = 0; bar < bars; ++bar) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == 'x') {
                beats.push_back(bar * beatsPerBar + static_cast<double>(i) * step);
            }
        }
    }
    return beats;
}

}  // namespace soundgen
