// One run of the game, from its command line to its last frame. Each target's entry point
// makes a session and steps it: the desktop's main loop, the browser's animation-frame
// callback, and a phone's SDL_main, which the phone calls again in the same process each time
// its activity starts. Starting a session therefore puts every subsystem's process state back
// to a fresh process's values first (engine::ProcessState), so a second session in one
// process starts exactly as the first did.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace app {

class Session {
public:
    // Parses `args` (the command line without the program's name) and starts the game. When
    // the run is over before its first frame (--help, --dump-store, a bad option, no data
    // folder, no window) it returns null with the program's exit status in `exitCode`, having
    // printed what the user needs to know.
    static std::unique_ptr<Session> Start(const std::vector<std::string>& args, int& exitCode);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One frame; false once the run has ended (--seconds reached, a quit, the window closed).
    bool Step();
    // Ends the run: saves, writes the frame times and the recording. Returns the exit status.
    int Finish();

    struct Parts;

private:
    explicit Session(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace app
