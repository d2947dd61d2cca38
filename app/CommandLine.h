// The vetclinic command line: parsed completely before anything starts, so a bad
// option or value ends the program with one line naming it and exit status 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/SavedKeys.h"

namespace app {

struct Screenshot {
    double time = 0;
    std::string file;
};

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fps = false;        // the frame counter shown and logged
    bool fixedStep = false;  // frames of 1/60 s of game time in a window too
    std::optional<double> seconds;
    std::string storePath;  // empty: the user's data folder
    bool dumpStore = false;
    std::optional<unsigned long long> seed;
    std::optional<std::string> clock;
    std::optional<bool> test;
    std::optional<std::string> channel;
    std::optional<int> age;
    std::optional<bool> reward;
    std::vector<Screenshot> screenshots;
    std::string scriptPath;
    std::string frameTimesPath;                // --frame-times: each frame's wall time, for the benchmarks
    std::vector<game::SavedSetting> settings;  // --set, written in order before the game starts
    std::vector<std::string> settingTexts;     // the same, as given ("KEY=VALUE")
    std::string recordPath;                    // --record: the session's input as a script
    std::optional<long long> monkeyEvents;     // --monkey: that many random events, then quit
    bool autoplay = false;                     // --autoplay: the hint-follower plays from the start
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

// Returns the options, or an error message (one line) in `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string HelpText();
// "vetclinic X.Y.Z": the program's name and the project's version, one line.
std::string VersionText();

}  // namespace app
