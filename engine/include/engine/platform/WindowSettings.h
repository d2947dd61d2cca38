// The desktop window's own settings, kept across starts in a small text file beside the
// saved settings store but apart from the game's saved keys: the windowed size and whether
// the game was left in fullscreen.
#pragma once

#include <string>

namespace engine {

struct WindowState {
    // The smallest window the 1280×720 frame is still playable in (letterboxed).
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;
    static constexpr int kMaxSide = 16384;

    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // The same state with the size brought inside [kMin, kMaxSide].
    WindowState Clamped() const;
    bool operator==(const WindowState&) const = default;
};

class WindowSettings {
public:
    explicit WindowSettings(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // The saved state; the defaults when the file is missing, and for any line that is not
    // "width=N", "height=N" or "fullscreen=0|1". Sizes come back clamped.
    WindowState Load() const;
    // Whether the file can be written (it is created when missing). When it cannot, writes
    // one log line saying that the window settings will not be kept.
    bool CheckWritable();
    // Writes the state; false when the file cannot be written. Says nothing when
    // CheckWritable already reported the folder.
    bool Save(const WindowState& state) const;

private:
    std::string path_;
    bool unwritable_ = false;
};

}  // namespace engine
