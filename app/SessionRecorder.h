// Writes down every input of a session as a script (see Script.h) that replays it: pointer
// downs, moves and ups, the back key, the application's pauses and resumes, and changes of the
// local clock, each at the game time of the frame it reached. The first line holds what the
// run started with (seed, clock, host answers, prepared keys) and, once the session ends, its
// length, so that "--script FILE" with those arguments and the same starting store plays the
// same game again. Lines are written as they happen, so a crash leaves a usable file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
struct DateTime;
}

namespace app {

class SessionRecorder : public engine::InputObserver {
public:
    // `args` are the command-line arguments the replay needs (each one word).
    SessionRecorder(std::string path, std::vector<std::string> args);
    ~SessionRecorder() override;
    bool ok() const { return file_ != nullptr; }
    const std::string& error() const { return error_; }

    void PointerDown(engine::Vec2 screen) override;
    void PointerMove(engine::Vec2 screen) override;
    void PointerUp(engine::Vec2 screen) override;
    void KeyChanged(engine::Key key, bool down) override;
    void ApplicationPaused(bool paused) override;
    void ClockSet(const engine::DateTime& time);

    // The session ended after the frame that ended at `seconds`: the first line gets the
    // length, and the file is closed.
    void Finish(double seconds);

private:
    void Line(const std::string& action);
    std::string Header(const std::string& seconds) const;

    std::string path_;
    std::vector<std::string> args_;
    std::FILE* file_ = nullptr;
    std::string error_;
    std::vector<std::string> lines_;  // everything written, for the final rewrite
    engine::Vec2 pointer_{640, 360};  // where the script's pointer is after the lines so far
    bool pointerKnown_ = false;
};

// One argument as a script's "# args:" line needs it (quoted when it holds a space).
std::string QuotedArgument(const std::string& arg);

}  // namespace app
