// The desktop platform: a real window with its event loop, or a headless run
// with no window and no sound device. Either way the same runtime runs the
// same component code; a headless screenshot renders that one frame with SDL's
// software renderer onto a surface.
#pragma once

#include <memory>
#include <string>

#include "engine/loop/FrameCounter.h"
#include "engine/platform/WindowSettings.h"

namespace engine {

class Runtime;
class WindowTarget;
class SurfaceTarget;
class PartialPresent;
class Canvas2D;
namespace sdl {
class BackgroundLoad;
}

struct PlatformConfig {
    bool headless = false;
    std::string title = "Vet Clinic";
    // Where the window's size and fullscreen state are kept across starts; none when empty.
    std::string windowSettingsPath;
    // The window icon: an SVG data name (see DataFiles); none when empty.
    std::string icon;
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
    // application pause/resume. Minimising the window pauses the application too, and
    // restoring it resumes it. Returns false once the window is closed.
    bool PumpEvents(Runtime& runtime);
    // While the window is minimised no frame should run, so that the game's clock stands
    // still; the loop calls WaitWhileMinimised instead, which sleeps until an event comes
    // (at most `timeoutMs`).
    bool Minimised() const { return minimised_; }
    void WaitWhileMinimised(int timeoutMs = 100);
    // Changes the window's title (nothing headless or when it is already that title).
    void SetTitle(const std::string& title);
    // The window's state as it would be saved now: the windowed size and fullscreen.
    WindowState CurrentWindowState() const;
    // Draws the loaded scenes into the window (nothing headless). Only a frame that looks
    // different from the one on screen is sent to the renderer (Canvas2D::SetHoldFrames), and
    // nothing is drawn while the window is hidden or has lost the focus, unless its picture
    // was spoilt meanwhile. True when a frame was sent, which PresentFrame then shows.
    bool DrawFrame();
    void PresentFrame();
    // After a frame that presented nothing (or only its changed parts) no vsync holds the loop
    // back: this waits out the
    // rest of the display's refresh interval since the frame began (RealFrameSeconds), or
    // until an event comes. Nothing in the browser, whose animation frames pace themselves.
    void WaitForNextFrame();
    // Frames drawn into the window, and frames that found nothing new to show.
    long long FramesPresented() const { return framesPresented_; }
    long long FramesHeldBack() const { return framesHeldBack_; }
    // The maintainers' frame counter (FrameCounter.h), drawn above everything in the
    // window's top left corner when shown; F3 shows and hides it. With `logEachSecond`
    // every completed second is also a log line "fps: ...".
    void ShowFrameCounter(bool show, bool logEachSecond);
    // Counts a frame that moved the loop's clock by `clockSeconds` and took `realSeconds`.
    void CountFrame(double clockSeconds, double realSeconds);
    const FrameCounter& Counter() const { return frameCounter_; }
    // Draws the loaded scenes into a PNG file.
    bool SaveScreenshot(const std::string& path);
    // Real seconds since the last call (the window's frame time).
    float RealFrameSeconds();

private:
    void SetMinimised(Runtime& runtime, bool minimised);
    void FitOnDisplay();
    void DrawFrameCounter(Canvas2D& canvas);

    PlatformConfig config_;
    // A window's image, font and sound libraries, loading while the window opens.
    std::unique_ptr<sdl::BackgroundLoad> libraryLoad_;
    bool ok_ = true;
    bool minimised_ = false;
    bool hidden_ = false;
    bool focused_ = true;
    bool presentedLast_ = true;
    long long framesPresented_ = 0, framesHeldBack_ = 0;
    double refreshSeconds_ = 1.0 / 60.0;
    std::string presentedScene_;  // the active scene at the last frame presented
    // The size the window has when not fullscreen, kept while it is fullscreen.
    WindowState windowed_;
    std::unique_ptr<WindowSettings> settings_;
    std::unique_ptr<WindowTarget> window_;
    // Shows only the parts a frame changed, where the renderer can (render/PartialPresent.h);
    // such a present does not wait for the display's refresh.
    std::unique_ptr<PartialPresent> partial_;
    std::unique_ptr<SurfaceTarget> shot_;
    unsigned long long lastCounter_ = 0;
    long long windowFrames_ = 0;  // drawn into the window
    FrameCounter frameCounter_;
    bool showFrameCounter_ = false;
    bool logFrameCounter_ = false;
};

}  // namespace engine
