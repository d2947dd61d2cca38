// The desktop platform: a real window with its event loop, or a headless run
// with no window and no sound device. Either way the same runtime runs the
// same component code; a headless screenshot renders that one frame with SDL's
// software renderer onto a surface.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Runtime;
class WindowTarget;
class SurfaceTarget;

struct PlatformConfig {
    bool headless = false;
    std::string title = "Vet Clinic";
};

class Platform {
public:
    explicit Platform(PlatformConfig config);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    bool headless() const { return config_.headless; }
    // False when a window was asked for and none could be opened.
    bool ok() const { return ok_; }

    // Feeds window events to the runtime: pointer, keys (Escape and the Android
    // back key as the back key, F11 toggles fullscreen), focus and background as
    // application pause/resume. Returns false once the window is closed.
    bool PumpEvents(Runtime& runtime);
    // Draws the loaded scenes into the window and shows them (nothing headless).
    void PresentFrame();
    // Draws the loaded scenes into a PNG file.
    bool SaveScreenshot(const std::string& path);
    // Real seconds since the last call (the window's frame time).
    float RealFrameSeconds();

private:
    PlatformConfig config_;
    bool ok_ = true;
    std::unique_ptr<WindowTarget> window_;
    std::unique_ptr<SurfaceTarget> shot_;
    unsigned long long lastCounter_ = 0;
};

}  // namespace engine
