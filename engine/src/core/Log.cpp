/*
 * Sends each message through one function that cleans it, captures it if asked, filters it by
 * level and passes it to the sink or to standard output. The settings live in one shared state for
 * the whole process. Write holds that state's mutex from start to end, so lines from different
 * threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;  // lines may come from a loader thread
    bool disabled = false;
    bool capturing = false;
    LogLevel level = LogLevel::Info;
    std::vector<std::string> captured;
    std::function<std::string()> prefix;
    std::function<void(const std::string&)> sink;
};
// Built on first use, so logging works even from the initialisers of other static objects.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Write(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.disabled) return;
    std::string line(message);
    // Line breaks become spaces, so one message always stays one line.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    // Captured before the level filter and without the prefix, so a capture also holds messages
    // too detailed to be printed.
    if (s.capturing) s.captured.push_back(line);
    if (level > s.level) return;
    // The prefix and the sink run with the mutex held, and it is not recursive: neither may log or
    // call SetLevel or Level.
    std::string out = s.prefix ? s.prefix() + line : line;
    if (s.sink) {
        s.sink(out);
    } else {
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fputc('\n', stdout);
    }
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().level = level;
}
LogLevel Log::Level() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().level;
}
std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "error") return LogLevel::Error;
    if (name == "info") return LogLevel::Info;
    if (name == "debug") return LogLevel::Debug;
    return std::nullopt;
}

void Log::DisableForProcess() { State().disabled = true; }
bool Log::Enabled() { return !State().disabled; }
void Log::SetPrefix(std::function<std::string()> prefix) { State().prefix = std::move(prefix); }
void Log::SetSink(std::function<void(const std::string&)> sink) { State().sink = std::move(sink); }
void Log::StartCapture() { State().capturing = true; }
void Log::StopCapture() { State().capturing = false; }
const std::vector<std::string>& Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }
bool Log::Contains(std::string_view fragment) {
    for (const auto& l : State().captured)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
// Leaves capturing, the prefix and the sink as they are.
void Log::ResetForTests() {
    State().disabled = false;
    State().captured.clear();
    State().level = LogLevel::Info;
}

}  // namespace engine
