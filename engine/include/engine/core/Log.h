// The engine's log: one message per line, to standard output by default.
// Each line has a level (error, info, debug); lines above the chosen level are not written.
// Tests capture the lines; a switch turns logging off for the rest of the process.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Ordered from quietest to most talkative: a run at Info writes errors and info lines.
enum class LogLevel { Error = 0, Info = 1, Debug = 2 };

class Log {
public:
    // Writes one info line: the game's own messages, which runs are checked by.
    // Newlines inside the message are replaced by spaces so a message is always exactly one line.
    static void Write(std::string_view message);
    // A failure the player or a maintainer should hear of (a file unreadable, a store unwritable).
    static void Error(std::string_view message);
    // A diagnostic that is not a failure (where the data was found, say).
    static void Debug(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The most talkative level still written; Info by default.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // "error", "info" or "debug"; anything else gives nothing.
    static std::optional<LogLevel> ParseLevel(std::string_view name);

    // Once called, nothing is logged again in this process (not even captured).
    static void DisableForProcess();
    static bool Enabled();

    // Prefix every line (the app puts the game time here). Empty by default.
    static void SetPrefix(std::function<std::string()> prefix);
    // Where lines go; default prints to stdout. Pass nullptr to restore the default.
    static void SetSink(std::function<void(const std::string&)> sink);

    // Capture: every line written is also kept in memory until cleared, whatever the level,
    // so that tests see the diagnostics of a quiet run too.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view fragment);
    // Re-enables logging; only the test harness uses this, to start a fresh "process".
    static void ResetForTests();
};

}  // namespace engine
