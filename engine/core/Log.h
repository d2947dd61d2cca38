// The engine's log: one message per line, to standard output by default.
// Tests capture the lines; a switch turns logging off for the rest of the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    // Writes one line. Newlines inside the message are replaced by spaces so a
    // message is always exactly one line.
    static void Write(std::string_view message);

    // Once called, nothing is logged again in this process (not even captured).
    static void DisableForProcess();
    static bool Enabled();

    // Prefix every line (the app puts the game time here). Empty by default.
    static void SetPrefix(std::function<std::string()> prefix);
    // Where lines go; default prints to stdout. Pass nullptr to restore the default.
    static void SetSink(std::function<void(const std::string&)> sink);

    // Capture: every line written is also kept in memory until cleared.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view fragment);
    // Re-enables logging; only the test harness uses this, to start a fresh "process".
    static void ResetForTests();
};

}  // namespace engine
