/*
 * Reads a timed script into a list of actions and plays it into the engine's input. Parsing checks
 * the form of every line before anything runs, while object paths are looked up only when their
 * action comes due, because the scene changes during play; a path not found then is logged and its
 * action skipped. Once a frame the runner first finishes what earlier frames began, then runs the
 * actions now due, then lets the hint-follower act. pointer_ holds the finger's place between
 * actions.
 */
#include "app/Script.h"

#include <cxxabi.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/TextNumbers.h"
#include "app/WebPage.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/loop/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace app {
namespace {

bool Number(const std::string& s, double& out) { return ParseDecimal(s, out); }

// A glide longer than this is a typing mistake, and its frame count would not fit an int.
constexpr double kLongestGlide = 1e9;

// 0 is a valid duration: Run turns it into a move of one frame.
bool GlideSeconds(const std::string& word, double& out) { return Number(word, out) && out >= 0 && out < kLongestGlide; }

// A position in reference pixels; far off the screen is allowed (a finger leaving it), but a
// number no float can hold is a typing mistake.
bool Coordinate(const std::string& word, double& out) { return Number(word, out) && std::fabs(out) < 1e6; }

// The words after the verb are a position "X Y" when the first of them was meant as a number.
bool MeantAsPosition(const std::vector<std::string>& words) { return words.size() >= 3 && LooksLikeNumber(words[2]); }

// Any run of white space separates words, so the carriage return of a Windows line ending
// disappears here.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Joins words [from, to) with single spaces, which puts back together an object path or file name
// that has spaces in it. A run of several spaces comes back as one.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += words[i];
    }
    return s;
}

// typeid on a reference gives the object's real class, not Component. The demangled text is
// allocated with malloc, so it is copied into `name` and then freed; if demangling fails, the raw
// name is used and freeing null does nothing.
std::string TypeName(const engine::Component& c) {
    int status = 0;
    const char* mangled = typeid(c).name();
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : mangled;
    std::free(d);
    // 8 is the length of "engine::"; names from other namespaces keep their prefix.
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

}  // namespace

// `name` serves only to begin messages, as "name:line: reason". The first bad line discards the
// whole list, while a text with no actions gives an empty list, not an error.
std::optional<std::vector<Action>> ParseScriptText(const std::string& text, const std::string& name,
                                                   std::string& error) {
    std::vector<Action> actions;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so messages give the line number an editor
        // shows.
        ++lineNo;
        // Returns nullopt, so that one `return fail(...)` both sets the message and leaves the
        // parser.
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(lineNo) + ": " + Printable(why, 200);
            return std::nullopt;
        };
        if (const auto nul = raw.find('\0'); nul != std::string::npos)
            return fail("a NUL byte after '" + raw.substr(0, nul) + "'");
        // Comments start with '#' outside a quoted clock text.
        std::string line;
        bool quoted = false;
        // The quote state starts anew on each line, so an unclosed quote cannot reach the next
        // one. Outside quotes a '#' starts a comment even in the middle of a word.
        for (char c : raw) {
            if (c == '"') quoted = !quoted;
            if (c == '#' && !quoted) break;
            line += c;
        }
        auto words = Split(line);
        if (words.empty()) continue;
        Action a;
        a.line = lineNo;
        if (!Number(words[0], a.time) || a.time < 0)
            return fail("expected a time in seconds first, got '" + words[0] + "'");
        // ScriptRunner stops at the first action that is not yet due, so the list has to be in
        // time order. Equal times are allowed and run in the order of the file.
        if (a.time < last) return fail("time " + words[0] + " is earlier than the line before");
        last = a.time;
        if (words.size() < 2) return fail("expected an action after the time");
        const std::string& verb = words[1];
        const size_t n = words.size();
        double x, y, s;
        if (verb == "press") {
            if (n < 3) return fail("press needs an object path");
            a.kind = Action::Press;
            a.text = Join(words, 2, n);
        } else if (verb == "down") {
            // The word count includes the time and the verb: "1.5 down 640 360" has four words.
            // Once the first word after the verb looks like a number, a bad second one is an error
            // and is not retried as a path.
            if (MeantAsPosition(words)) {
                if (n != 4 || !Coordinate(words[2], x) || !Coordinate(words[3], y))
                    return fail("down needs X Y as two numbers, got '" + Join(words, 2, n) + "'");
                a.kind = Action::DownAt;
                a.point = {float(x), float(y)};
            } else if (n >= 3) {
                a.kind = Action::DownPath;
                a.text = Join(words, 2, n);
            } else {
                return fail("down needs X Y or an object path");
            }
        } else if (verb == "move") {
            if (MeantAsPosition(words)) {
                if ((n != 4 && n != 5) || !Coordinate(words[2], x) || !Coordinate(words[3], y))
                    return fail("move needs X Y [SECONDS] as numbers, got '" + Join(words, 2, n) + "'");
                a.kind = Action::MoveAt;
                a.point = {float(x), float(y)};
                if (n == 5) {
                    if (!GlideSeconds(words[4], s))
                        return fail("move: bad duration '" + words[4] + "' (0 to less than 1e9 seconds)");
                    a.seconds = s;
                }
            } else if (n >= 3) {
                a.kind = Action::MovePath;
                size_t end = n;
                // A last word that looks like a number is the duration, and n >= 4 leaves at least
                // one word for the path: "2 move Canvas/Slot 0.5" glides to Canvas/Slot in half a
                // second. To reach an object called "Slot 2", write a duration after it, as in "2
                // move Canvas/Slot 2 0.1".
                if (n >= 4 && LooksLikeNumber(words[n - 1])) {
                    if (!GlideSeconds(words[n - 1], s))
                        return fail("move: bad duration '" + words[n - 1] + "' (0 to less than 1e9 seconds)");
                    a.seconds = s;
                    end = n - 1;
                }
                a.text = Join(words, 2, end);
            } else {
                return fail("move needs X Y [SECONDS] or an object path [SECONDS]");
            }
        } else if (verb == "up") {
            if (n != 2) return fail("up takes nothing more");
            a.kind = Action::Up;
        } else if (verb == "key") {
            if (n != 3 || words[2] != "back") return fail("only 'key back' is known");
            a.kind = Action::KeyBack;
        } else if (verb == "autoplay") {
            if (n != 2) return fail("autoplay takes nothing more");
            a.kind = Action::Autoplay;
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (n != 2) return fail(verb + " takes nothing more");
            a.kind = verb == "pause" ? Action::Pause : verb == "resume" ? Action::Resume : Action::Quit;
        } else if (verb == "clock") {
            // Taken from the line and not from the words, because the text has a space between
            // date and time. If both searches find the same quote, there is only one.
            size_t q1 = line.find('"'), q2 = line.rfind('"');
            if (q1 == std::string::npos || q2 == q1) return fail("clock needs a quoted \"YYYY-MM-DD HH:MM:SS\"");
            a.text = line.substr(q1 + 1, q2 - q1 - 1);
            // Run dereferences the result of parsing this text again without a check, so a text
            // that does not parse has to be stopped here.
            if (!engine::DateTime::Parse(a.text)) return fail("clock: '" + a.text + "' is not YYYY-MM-DD HH:MM:SS");
            a.kind = Action::Clock;
        } else if (verb == "screenshot") {
            if (n < 3) return fail("screenshot needs a file name");
            a.kind = Action::Screenshot;
            a.text = Join(words, 2, n);
        } else if (verb == "dump") {
            if (n < 3) return fail("dump needs an object path");
            a.kind = Action::Dump;
            a.text = Join(words, 2, n);
        } else {
            return fail("unknown action '" + verb + "'");
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

std::optional<std::vector<Action>> ParseScript(const std::string& path, std::string& error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems and would then read as an empty
    // script. With `ec` a missing path does not throw but gives false, and the open below reports
    // it.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a script file";
        return std::nullopt;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    // An empty file sets the fail bit on `ss`, but str() still returns the empty text, which
    // parses to no actions.
    ss << f.rdbuf();
    return ParseScriptText(ss.str(), path, error);
}

ScriptRunner::ScriptRunner(std::vector<Action> actions, engine::Runtime& runtime, engine::Platform& platform)
    : actions_(std::move(actions)), runtime_(runtime), platform_(platform) {}

// Finds the same point as ScreenCentreOf in Monkey.cpp. On false, `out` is untouched and the
// caller must drop the action.
bool ScriptRunner::PointOf(const std::string& path, engine::Vec2& out, int line) {
    engine::GameObject* o = engine::GameObject::Find(path);
    if (!o) {
        engine::Log::Write("script line " + std::to_string(line) + ": no active object at '" + path + "'");
        return false;
    }
    engine::ViewMapping view = engine::ViewMapping::Current();
    if (o->IsRect()) {
        engine::Rect r = o->LocalRect();
        out = view.ToScreen(o->WorldMatrix().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    } else {
        out = view.ToScreen(o->position().xy());
    }
    return true;
}

// Called once per frame: each call moves a glide on by one step, whatever time has passed. An
// action counts as due 1e-9 s early, so that rounding in `now` does not put it off by a frame.
void ScriptRunner::BeforeFrame(double now) {
    engine::Input& input = engine::Input::Of(runtime_);
    // Comes before the new actions, so that a second press due on this frame finds the finger
    // lifted.
    if (releasePending_) {
        input.FeedPointerUp(pointer_);
        releasePending_ = false;
    }
    // Also before the new actions: a move that starts now sets out from where this step leaves the
    // finger, and its own first step is not followed by another in the same frame.
    if (glide_.active) {
        ++glide_.frame;
        pointer_ = engine::Vec2::Lerp(glide_.from, glide_.to, float(glide_.frame) / float(glide_.frames));
        input.FeedPointerMove(pointer_);
        if (glide_.frame >= glide_.frames) glide_.active = false;
    }
    while (next_ < actions_.size() && actions_[next_].time <= now + 1e-9) Run(actions_[next_++]);
    // Comes last, so an autoplay action run just above takes effect on this very frame.
    if (follower_) follower_->BeforeFrame();
}

void ScriptRunner::Run(const Action& a) {
    engine::Input& input = engine::Input::Of(runtime_);
    engine::Vec2 p;
    switch (a.kind) {
        case Action::Press:
            // Leaving here also leaves releasePending_ unset, so a press that found no object
            // sends no release either.
            if (!PointOf(a.text, p, a.line)) return;
            pointer_ = p;
            input.FeedPointerMove(p);
            input.FeedPointerDown(p);
            releasePending_ = true;  // released on the next frame, as a finger would
            break;
        case Action::DownAt:
        case Action::DownPath:
            if (a.kind == Action::DownPath) {
                if (!PointOf(a.text, p, a.line)) return;
            } else {
                p = a.point;
            }
            // Remembered because `up` names no position and a glide starts from here.
            pointer_ = p;
            input.FeedPointerMove(p);
            input.FeedPointerDown(p);
            break;
        case Action::MoveAt:
        case Action::MovePath: {
            if (a.kind == Action::MovePath) {
                if (!PointOf(a.text, p, a.line)) return;
            } else {
                p = a.point;
            }
            // Glides count 60 frames to the second: 0.5 s gives 30 frames, while 0 s, or 0.005 s,
            // which rounds to 0, gives 1.
            int frames = std::max(1, int(std::lround(a.seconds * 60.0)));
            // Replaces a glide still under way, starting from the finger's present place. The
            // first step is taken at once, so a glide of 30 frames makes 1/30 of the way now and
            // arrives 29 frames later.
            glide_ = {true, pointer_, p, 0, frames};
            ++glide_.frame;
            // A one-frame move lands exactly on its point (a recorded move replays exactly).
            pointer_ = frames == 1 ? p : engine::Vec2::Lerp(glide_.from, glide_.to, 1.f / float(frames));
            input.FeedPointerMove(pointer_);
            if (glide_.frame >= glide_.frames) glide_.active = false;
            break;
        }
        case Action::Up:
            // Stops the glide where it is: the finger lifts at its present place, not at the
            // glide's target, and no more moves follow.
            glide_.active = false;
            input.FeedPointerUp(pointer_);
            break;
        case Action::KeyBack:
            input.FeedKey(engine::Key::Back, true);
            input.FeedKey(engine::Key::Back, false);
            break;
        case Action::Pause:
            engine::PauseApplication(runtime_, true);
            break;
        case Action::Resume:
            engine::PauseApplication(runtime_, false);
            break;
        case Action::Clock:
            engine::LocalClock::Global().Set(*engine::DateTime::Parse(a.text));
            break;
        case Action::Screenshot:
            platform_.SaveScreenshot(a.text);
            web::ScreenshotWritten(a.text);
            break;
        case Action::Dump:
            DumpSubtree(a.text);
            break;
        case Action::Quit:
            // Only sets a flag; other actions due on this frame still run, as the loop in
            // BeforeFrame does not look at it.
            quit_ = true;
            break;
        case Action::Autoplay:
            // A second autoplay action changes nothing: the follower at work keeps its random
            // sequence and any gesture under way.
            if (!follower_) follower_ = std::make_unique<HintFollower>(followerSeed_, runtime_);
            break;
    }
}

// A shown text as the dump writes it: in double quotes, with line breaks, quotes and
// backslashes escaped so that one object stays on one log line.
std::string QuotedText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // The backslash is escaped as well, so that a backslash followed by n in the text can be
        // told from a line break.
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

// Writes one log line per object, parent before children, indented by two spaces a level. Inactive
// children are listed too, since the walk does not filter them.
void DumpSubtree(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find(path);
    if (!root) {
        engine::Log::Write("dump: no active object at '" + path + "'");
        return;
    }
    struct Walk {
        static void Run(engine::GameObject* o, int depth) {
            std::ostringstream line;
            // The first number after "active=" is the object's own switch, the second the outcome
            // with its ancestors: 1/0 is an object switched on under one that is off.
            line << "dump: " << std::string(size_t(depth) * 2, ' ') << o->name
                 << " active=" << (o->activeSelf() ? 1 : 0) << "/" << (o->activeInHierarchy() ? 1 : 0);
            engine::Vec3 p = o->position();
            // Fixed notation with three decimals keeps positions in one form: 12.5 is written
            // 12.500.
            line.setf(std::ios::fixed);
            line.precision(3);
            line << " pos=(" << p.x << ", " << p.y << ")";
            if (o->IsRect()) line << " anchored=(" << o->anchoredPosition().x << ", " << o->anchoredPosition().y << ")";
            line << " [";
            bool first = true;
            for (auto& c : o->Components()) {
                line << (first ? "" : ", ") << TypeName(*c) << (c->enabled() ? "" : "(off)");
                if (auto* text = dynamic_cast<engine::Text*>(c.get())) line << " " << QuotedText(text->text);
                first = false;
            }
            line << "]";
            engine::Log::Write(line.str());
            for (auto& ch : o->Children()) Run(ch.get(), depth + 1);
        }
    };
    Walk::Run(root, 0);
}

}  // namespace app
