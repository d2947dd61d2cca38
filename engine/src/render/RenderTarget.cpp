/*
 * Sets up an SDL renderer on a window or on a plain surface and ties a Canvas2D to it. Both Create
 * functions fill a target held by a unique_ptr, so an early return lets the destructor release
 * just what exists so far. Attach comes last, once the renderer is configured; from then on the
 * base class owns renderer and canvas, while the derived class owns the window or surface beneath.
 * Teardown runs the other way: canvas, renderer, then window or surface.
 */
#include "render/RenderTarget.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "platform/SdlLibraries.h"

namespace engine {

RenderTarget::~RenderTarget() { Detach(); }

// Expects a target that has no renderer yet, as the previous one is not destroyed here.
void RenderTarget::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    canvas_ = std::make_unique<Canvas2D>(renderer);
}

// May run twice: the derived destructors call it before they release what the renderer draws on,
// and the base destructor calls it again, finding nothing left to do.
void RenderTarget::Detach() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

// ---- window ---------------------------------------------------------------------------------

std::unique_ptr<WindowTarget> WindowTarget::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("render: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // Made only after video has started, because the destructor stops video every time and SDL
    // counts starts against stops.
    std::unique_ptr<WindowTarget> t(new WindowTarget());
    t->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) {
        Log::Error(std::string("render: cannot create the window: ") + SDL_GetError());
        return nullptr;  // the destructor stops video again
    }
    // The renderer reads this hint when it is created, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* r = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    t->accelerated_ = r != nullptr;
    if (!r) {
        Log::Debug(std::string("render: no accelerated renderer (") + SDL_GetError() + "); using the software one");
        r = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("render: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    // Drawing coordinates are 1280 × 720 from here on, whatever the window's size; SDL scales them
    // and adds the bars.
    SDL_RenderSetLogicalSize(r, kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    t->Attach(r);
    return t;
}

WindowTarget::~WindowTarget() {
    Detach();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowTarget::IsFullscreen() const {
    // The desktop fullscreen flag consists of several bits, one of them shared with ordinary
    // fullscreen, so the whole mask is compared.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool WindowTarget::SetFullscreen(bool full) {
    if (full == IsFullscreen()) return full;
    if (full) {
        // Without a window manager nobody answers the fullscreen request, so the window is
        // first moved over the whole display by hand; a window manager then makes it its
        // fullscreen window as usual.
        SDL_GetWindowPosition(window_, &windowedRect_.x, &windowedRect_.y);
        SDL_GetWindowSize(window_, &windowedRect_.w, &windowedRect_.h);
        SDL_Rect display;
        // The display index is negative on error; the first display is used then. Without bounds
        // the window stays where it is and only the request below is made.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("render: cannot switch fullscreen: ") + SDL_GetError());
    // Size and place are put back after fullscreen has ended. A width of 0 means no windowed
    // rectangle was ever saved.
    if (!full && windowedRect_.w > 0) {
        SDL_SetWindowSize(window_, windowedRect_.w, windowedRect_.h);
        SDL_SetWindowPosition(window_, windowedRect_.x, windowedRect_.y);
    }
    // Asks the window again instead of returning `full`, so a refused switch is reported as the
    // state that really holds.
    return IsFullscreen();
}

void WindowTarget::SetIcon(const std::string& svgDataName) {
    // 64 px: what window managers and task bars show, scaled down where they want less.
    constexpr int kIconSize = 64;
    SDL_Surface* icon = nullptr;
    const sdl::ImageFunctions* img = sdl::Image();
    if (!img) {
        // Gives the log line below a reason to print, since no SDL call has failed in this case.
        SDL_SetError("SDL_image is not available");
    } else if (SDL_RWops* rw = DataFiles::Open(svgDataName)) {
        icon = img->LoadSizedSVG_RW(rw, kIconSize, kIconSize);
        SDL_RWclose(rw);
    }
    if (!icon) {
        Log::Error("render: cannot make the window icon from " + DataFiles::PathOf(svgDataName) + ": " +
                   SDL_GetError());
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

float WindowTarget::Dpi() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // A display that reports 0 counts as unknown, like a failed call, so callers can divide by the
    // result.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0) return ddpi;
    return 96.f;
}

// ---- surface --------------------------------------------------------------------------------

std::unique_ptr<SurfaceTarget> SurfaceTarget::Create(int width, int height) {
    std::unique_ptr<SurfaceTarget> t(new SurfaceTarget());
    // RGBA32 means the bytes lie in memory as r, g, b, a on every platform.
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!t->surface_) {
        Log::Error(std::string("render: cannot create the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(t->surface_);
    if (!r) {
        Log::Error(std::string("render: cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    // At exactly 1280 × 720 logical and surface pixels are the same, and no scaling is set up.
    if (width != kLogicalWidth || height != kLogicalHeight) SDL_RenderSetLogicalSize(r, kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    t->Attach(r);
    return t;
}

SurfaceTarget::~SurfaceTarget() {
    // The renderer draws straight into the surface, so it must be gone before the surface is
    // freed.
    Detach();
    if (surface_) SDL_FreeSurface(surface_);
}

bool SurfaceTarget::SavePng(const std::string& path) {
    // SDL may still hold queued draw commands; without the flush the file could lack the latest
    // drawing.
    SDL_RenderFlush(Renderer());
    const sdl::ImageFunctions* img = sdl::Image();
    if (!img) {
        Log::Error("render: cannot save " + path + ": SDL_image is not available");
        return false;
    }
    if (img->SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("render: cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

Rgba8 SurfaceTarget::ReadPixel(int x, int y) {
    SDL_RenderFlush(Renderer());
    // Outside the surface the answer is all zeros, which looks the same as a fully transparent
    // black pixel.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // The pitch is in bytes and may exceed the width times 4, so the row is found on a byte
    // pointer before x counts whole pixels.
    const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Rgba8 c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine
