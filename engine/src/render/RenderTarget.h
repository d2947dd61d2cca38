// Where frames are drawn: a resizable desktop window (accelerated renderer with vsync,
// letterboxed to the 1280×720 logical frame) or an offscreen surface drawn by SDL's
// software renderer, which is how headless runs take screenshots and tests read pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Canvas2D.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

constexpr int kLogicalWidth = 1280;
constexpr int kLogicalHeight = 720;

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class RenderTarget {
public:
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    Canvas2D& Canvas() { return *canvas_; }

protected:
    RenderTarget() = default;
    // Takes the renderer and makes the canvas on it.
    void Attach(SDL_Renderer* renderer);
    // Destroys the canvas (and its textures) and then the renderer.
    void Detach();

private:
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas2D> canvas_;
};

class WindowTarget : public RenderTarget {
public:
    // Starts SDL video if needed (and stops it again when the target goes). Tries an
    // accelerated renderer with vsync first, then the software renderer. Null, with a log
    // line, when no window can be made.
    static std::unique_ptr<WindowTarget> Create(const std::string& title, int width = kLogicalWidth,
                                                int height = kLogicalHeight);
    ~WindowTarget() override;

    SDL_Window* Window() const { return window_; }
    bool Accelerated() const { return accelerated_; }
    // Switches to desktop fullscreen (the frame letterboxed on the whole screen) or back to
    // the window; returns whether it is now fullscreen. Works without a window manager too.
    bool SetFullscreen(bool fullscreen);
    bool ToggleFullscreen() { return SetFullscreen(!IsFullscreen()); }
    bool IsFullscreen() const;
    // Sets the window's icon from an SVG data name (see DataFiles); logs when it cannot.
    void SetIcon(const std::string& svgDataName);
    // Dots per inch of the display the window is on; 96 when the system does not say.
    float Dpi() const;

private:
    WindowTarget() = default;
    SDL_Window* window_ = nullptr;
    bool accelerated_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowedRect_;  // where the window was before it went fullscreen
};

class SurfaceTarget : public RenderTarget {
public:
    // An offscreen RGBA surface of width × height pixels showing the 1280×720 logical frame
    // (scaled when the size differs). Needs no SDL subsystem. Null, with a log line, on failure.
    static std::unique_ptr<SurfaceTarget> Create(int width = kLogicalWidth, int height = kLogicalHeight);
    ~SurfaceTarget() override;

    SDL_Surface* Surface() const { return surface_; }
    // Both finish the queued drawing first. Coordinates are surface pixels.
    bool SavePng(const std::string& path);
    Rgba8 ReadPixel(int x, int y);

private:
    SurfaceTarget() = default;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
