#include "app/SessionRecorder.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace app {
namespace {

// Enough digits that the replay reads back exactly the same numbers.
std::string Exact(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
std::string Exact(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}
std::string At(engine::Vec2 p) { return Exact(p.x) + " " + Exact(p.y); }

}  // namespace

std::string QuotedArgument(const std::string& arg) {
    if (arg.find_first_of(" \t'\"") == std::string::npos && !arg.empty()) return arg;
    return "\"" + arg + "\"";
}

SessionRecorder::SessionRecorder(std::string path, std::vector<std::string> args)
    : path_(std::move(path)), args_(std::move(args)) {
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) {
        error_ = "cannot write the recording to " + path_;
        return;
    }
    const std::string header = Header("");
    std::fprintf(file_, "%s\n", header.c_str());
    std::fflush(file_);
}

SessionRecorder::~SessionRecorder() {
    if (file_) std::fclose(file_);
}

std::string SessionRecorder::Header(const std::string& seconds) const {
    std::string line = "# args:";
    for (const std::string& a : args_) line += " " + QuotedArgument(a);
    if (!seconds.empty()) line += " --seconds " + seconds;
    return line + "\n# A recorded session: replay it with these arguments from the store it started with.";
}

void SessionRecorder::Line(const std::string& action) {
    if (!file_) return;
    std::string line = Exact(engine::Time::unscaledTime) + " " + action;
    lines_.push_back(line);
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
}

void SessionRecorder::PointerDown(engine::Vec2 p) {
    // "down X Y" moves the pointer there first: a move to the same point just before it is
    // the same input, so it is not written twice.
    if (!lines_.empty() && lines_.back() == Exact(engine::Time::unscaledTime) + " move " + At(p)) {
        lines_.pop_back();  // (the file being written keeps it: one more move to the same point)
    }
    Line("down " + At(p));
    pointer_ = p;
    pointerKnown_ = true;
}

void SessionRecorder::PointerMove(engine::Vec2 p) {
    Line("move " + At(p));
    pointer_ = p;
    pointerKnown_ = true;
}

void SessionRecorder::PointerUp(engine::Vec2 p) {
    // "up" lifts the finger where the script's pointer is.
    if (!pointerKnown_ || !(p == pointer_)) PointerMove(p);
    Line("up");
}

void SessionRecorder::KeyChanged(engine::Key key, bool down) {
    // Scripts know the back key, pressed and released in one go; the game reads its press.
    if (key == engine::Key::Back && down) Line("key back");
}

void SessionRecorder::ApplicationPaused(bool paused) { Line(paused ? "pause" : "resume"); }

void SessionRecorder::ClockSet(const engine::DateTime& time) { Line("clock \"" + time.ToText() + "\""); }

void SessionRecorder::Finish(double seconds) {
    if (!file_) return;
    std::fclose(file_);
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) return;
    std::fprintf(file_, "%s\n", Header(Exact(seconds)).c_str());
    for (const std::string& line : lines_) std::fprintf(file_, "%s\n", line.c_str());
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace app
