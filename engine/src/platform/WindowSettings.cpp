/*
 * Keeps window size and fullscreen in a small text file of key=value lines. Load starts from the
 * defaults and takes over each line it can read, while Save writes all three values; both go
 * through Clamped, so neither passes on a size out of range. CheckWritable and Save share
 * unwritable_, so that an unwritable path is not reported over and over.
 */
#include "engine/platform/WindowSettings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

WindowState WindowState::Clamped() const {
    WindowState s = *this;
    s.width = std::clamp(width, kMinWidth, kMaxSide);
    s.height = std::clamp(height, kMinHeight, kMaxSide);
    return s;
}

namespace {
bool ParseInt(std::string_view text, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "800" passes, while "800px" stops at the p and an empty
    // value fails, leaving out untouched.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}
}  // namespace

WindowState WindowSettings::Load() const {
    WindowState state;
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
        // A file with Windows line ends would otherwise give "800\r", which ParseInt refuses.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string_view key(line.data(), eq), value(line.data() + eq + 1, line.size() - eq - 1);
        int v = 0;
        if (!ParseInt(value, v)) continue;
        if (key == "width") state.width = v;
        if (key == "height") state.height = v;
        if (key == "fullscreen" && (v == 0 || v == 1)) state.fullscreen = v == 1;
    }
    return state.Clamped();
}

bool WindowSettings::CheckWritable() {
    // Appending creates the file when missing and changes nothing when it is there.
    if (std::FILE* f = std::fopen(path_.c_str(), "a")) {
        std::fclose(f);
        unwritable_ = false;
        return true;
    }
    // Copied at once, since building the message may change errno.
    const int why = errno;
    if (!unwritable_)
        Log::Error("window: cannot write " + path_ + " (" + std::strerror(why) +
                   "); the window size and fullscreen will not be kept");
    unwritable_ = true;
    return false;
}

bool WindowSettings::Save(const WindowState& state) const {
    const WindowState s = state.Clamped();
    std::ostringstream text;
    text << "width=" << s.width << "\nheight=" << s.height << "\nfullscreen=" << (s.fullscreen ? 1 : 0) << "\n";
    // Written beside and renamed over, so a crash never leaves half a file.
    const std::string temp = path_ + ".new";
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::trunc);
        out << text.str();
        // Closing flushes, so a full disk shows in the stream's state before the rename replaces
        // the good file.
        out.close();
        ok = bool(out);
    }
    ok = ok && std::rename(temp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        if (!unwritable_) Log::Error("window: cannot save the window settings to " + path_);
    }
    return ok;
}

}  // namespace engine
