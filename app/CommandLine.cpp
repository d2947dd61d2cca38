/*
 * Turns the argument list into an Options in one pass from left to right, stopping at the first
 * bad option with a message in `error`. Each turn of the loop deals with one option, and an option
 * that takes a value moves the loop's index past it. Rules between two options are checked after
 * the loop, when all are known, so their order on the line does not matter. File paths are checked
 * only for being non-empty; nothing is opened here.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/TextNumbers.h"
#include "engine/core/Clock.h"

namespace app {
namespace {

bool ParseDouble(const std::string& s, double& out) { return ParseDecimal(s, out); }

// The whole string must be the number: for "12x" the conversion succeeds but stops at the x, so
// the end check fails. An empty string, a leading space or '+', and a value too large for long
// long are refused too.
bool ParseInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Only the exact texts "0" and "1" count, so "true" and "01" are refused; `out` is then left as it
// was.
bool ParseBool01(const std::string& s, bool& out) {
    if (s == "0") {
        out = false;
        return true;
    }
    if (s == "1") {
        out = true;
        return true;
    }
    return false;
}

}  // namespace

// A raw string literal, so quotes, columns and line breaks print as typed; a closing parenthesis
// directly followed by a double quote would end it. The text is kept by hand: an option added to
// ParseCommandLine needs its lines here as well.
std::string HelpText() {
    return R"(Usage: vetclinic [options]
A children's veterinary clinic game: in a window, or headless for tests and scripted runs.

Options:
  --help                 show this text and exit
  --version              show the version and exit
  --headless             no window and no sound device; frames of exactly 1/60 s, as fast as possible
  --fixed-step           in a window too, frames of exactly 1/60 s of game time, drawn and presented
                         as usual and at most 60 a second, as a 60 Hz display paces them: a script
                         then plays the same game however fast or slow the machine is
  --seconds S            quit (as the application quitting) after S seconds of game time
  --store PATH           the saved settings file (default: in the user's data folder)
  --dump-store           print every saved key as key<TAB>int|float|string<TAB>value, sorted, and exit;
                         only reads: a damaged file is reported (exit status 1) and left as it is
  --seed N               seed of the game's random source
  --clock "YYYY-MM-DD HH:MM:SS"
                         local date and time at start; it then advances with game time
  --test 0|1             host answers: a phone store's test mode (default 0)
  --channel NAME         host answers: distribution channel
  --age N                host answers: age rating
  --reward 0|1           host answers: rewarded videos available
                         (without any of these four, the host answers as this computer: its
                         language, no store channel, the game's own age rating 3)
  --screenshot T:FILE    save a PNG of the frame at game time T (repeatable; works headless)
  --script FILE          timed input, one action a line (see README)
  --record FILE          write every input of the session (pointer, back key, pauses, clock) to
                         FILE as a script whose first line holds the seed, clock and length, so
                         that --script FILE with those arguments replays the session
  --monkey N             play N random taps, drags, back keys and pauses aimed at each screen's
                         buttons and pieces, then quit (with --seed: the same ones each time)
  --autoplay             from the start, a player that does only what the hint hand shows,
                         as a child would (also the script action "T autoplay"); seeded by --seed;
                         each gesture is logged as "autoplay: press X Y" or "autoplay: drag ..."
  --fps                  show the frame counter (F3 in a window) and log its figures each second
  --frame-times FILE     at exit, write the wall time of every frame in milliseconds, one a line
  --set KEY=VALUE        write a saved key before the game starts (repeatable), with the
                         key's own type: --set StarsNumber=24 --set OtkljucanaBolnica2=Livada;
                         an unknown key or a value of the wrong type exits with status 2
  --log-level error|info|debug
                         how much the log says (default info): error writes only failures (a file
                         that cannot be read, a store that cannot be written); info adds the game's
                         own messages (scene:, game over:, ...); debug adds engine diagnostics

Game time is the time of the frames run since start (1/60 s each when headless);
every log line is prefixed with it as [12.345].
)";
}

// VET_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
std::string VersionText() { return "vetclinic " VET_VERSION "\n"; }

// `args` must not include the program's name, because the first element is already read as an
// option. An option given twice keeps its last value, except --screenshot and --set, which
// collect. --help does not cut parsing short: an unknown option after it still fails.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, and the loop's own ++i then steps past it: for {"--seed",
        // "7"} `i` goes 0, 1, 2. `a` was bound before the move, so messages still name the option.
        // The next argument is taken whatever it looks like, so "--seed --fps" fails as a bad
        // value, not as a missing one.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Only fills in the message; the caller still has to return nullopt.
        auto bad = [&](const std::string& v, const std::string& what) {
            error = "bad value for " + a + ": '" + Printable(v) + "' (" + what + ")";
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--fps") {
            o.fps = true;
        } else if (a == "--dump-store") {
            o.dumpStore = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            double d;
            // `d` has no value until ParseDouble succeeds, so the comparison has to come second. 0
            // is accepted, and stays distinct from an absent option because `seconds` is an
            // optional.
            if (!ParseDouble(v, d) || d < 0) {
                bad(v, "expected a number of seconds >= 0");
                return std::nullopt;
            }
            o.seconds = d;
        } else if (a == "--store") {
            if (!value(v)) return std::nullopt;
            // An empty storePath already means the default file, so an empty argument is refused
            // rather than quietly taken as that.
            if (v.empty()) {
                bad(v, "expected a file path");
                return std::nullopt;
            }
            o.storePath = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            long long n;
            // Parsed as signed so that a negative number can be refused before the cast to
            // unsigned. The largest seed is therefore 9223372036854775807, the top of long long.
            if (!ParseInt(v, n) || n < 0) {
                bad(v, "expected a whole number >= 0");
                return std::nullopt;
            }
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            // Parsing here serves only as a check: the text itself is kept in the options.
            if (!engine::DateTime::Parse(v)) {
                bad(v, "expected YYYY-MM-DD HH:MM:SS");
                return std::nullopt;
            }
            o.clock = v;
        } else if (a == "--test" || a == "--reward") {
            // The two share a branch because both fill an optional<bool>, in which a given 0
            // differs from an option left out.
            if (!value(v)) return std::nullopt;
            bool b;
            if (!ParseBool01(v, b)) {
                bad(v, "expected 0 or 1");
                return std::nullopt;
            }
            (a == "--test" ? o.test : o.reward) = b;
        } else if (a == "--channel") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                bad(v, "expected a channel name");
                return std::nullopt;
            }
            o.channel = v;
        } else if (a == "--age") {
            if (!value(v)) return std::nullopt;
            long long n;
            // The range is checked on the long long, before the narrowing to int, so the cast
            // below cannot lose anything.
            if (!ParseInt(v, n) || n < 0 || n > 200) {
                bad(v, "expected an age from 0 to 200");
                return std::nullopt;
            }
            o.age = int(n);
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            // The first colon splits time from file, so the file name may hold further colons:
            // "2.5:a:b.png" gives 2.5 and "a:b.png".
            size_t colon = v.find(':');
            double t;
            // The test for a missing colon has to come first, since npos + 1 wraps round to 0. The
            // last test refuses "2.5:", which has no file name.
            if (colon == std::string::npos || !ParseDouble(v.substr(0, colon), t) || t < 0 || colon + 1 >= v.size()) {
                bad(v, "expected T:FILE, e.g. 2.5:shot.png");
                return std::nullopt;
            }
            o.screenshots.push_back({t, v.substr(colon + 1)});
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                bad(v, "expected a file path");
                return std::nullopt;
            }
            o.scriptPath = v;
        } else if (a == "--record") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                bad(v, "expected a file path");
                return std::nullopt;
            }
            o.recordPath = v;
        } else if (a == "--monkey") {
            if (!value(v)) return std::nullopt;
            long long n;
            if (!ParseInt(v, n) || n < 1) {
                bad(v, "expected a number of events >= 1");
                return std::nullopt;
            }
            o.monkeyEvents = n;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--log-level") {
            if (!value(v)) return std::nullopt;
            auto level = engine::Log::ParseLevel(v);
            if (!level) {
                bad(v, "expected error, info or debug");
                return std::nullopt;
            }
            o.logLevel = *level;
        } else if (a == "--frame-times") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                bad(v, "expected a file path");
                return std::nullopt;
            }
            o.frameTimesPath = v;
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            // The parser is handed `error` to explain a failure itself, so `bad` is not called
            // here.
            auto setting = game::ParseSavedSetting(v, error);
            if (!setting) return std::nullopt;
            // The two lists grow together: entry i of settingTexts is the text that gave entry i
            // of settings.
            o.settings.push_back(std::move(*setting));
            o.settingTexts.push_back(v);
        } else {
            // Bare words end up here too, as there are no positional arguments.
            error = "unknown option " + Printable(a) + " (see --help)";
            return std::nullopt;
        }
    }
    // monkeyEvents is tested for being given, not for its number, which is at least 1 by the check
    // above.
    if (o.monkeyEvents && o.autoplay) {
        error = "--monkey and --autoplay cannot be used together: the monkey has its own hint-following stretches";
        return std::nullopt;
    }
    // An empty scriptPath reliably means no script, because an empty --script value was refused in
    // the loop.
    if (o.monkeyEvents && !o.scriptPath.empty()) {
        error = "--monkey and --script cannot be used together: each feeds the whole input";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
