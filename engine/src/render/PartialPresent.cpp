/*
 * Puts a finished SDL frame on an X11 window by copying rectangles from the GL back buffer to the
 * front, instead of swapping whole buffers. The factory tests the platform, the renderer and the
 * GLX functions one after another and gives nullptr at the first that does not fit. Otherwise it
 * hands the looked-up function pointers to an object whose Show flushes SDL's queued drawing,
 * turns logical rectangles into drawable pixels and copies each. The GL context must be current on
 * the calling thread both at creation and at each Show.
 */
#include "render/PartialPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__) && defined(SDL_VIDEO_DRIVER_X11)
// Where this stays undefined, the preprocessor reads it as 0 and the factory is left with its
// plain nullptr branch.
#define VET_GLX_PARTS 1
#include <dlfcn.h>
#endif

namespace engine {

#if VET_GLX_PARTS
namespace {

// GLX's own types, by what they are: the program does not link libGL, SDL opens it.
using GlxDisplay = void;
using GlxDrawable = unsigned long;
using GetCurrentContext = void* (*)();
using GetCurrentDisplay = GlxDisplay* (*)();
using GetCurrentDrawable = GlxDrawable (*)();
using QueryExtensionsString = const char* (*)(GlxDisplay*, int);
using CopySubBuffer = void (*)(GlxDisplay*, GlxDrawable, int, int, int, int);
using GetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;

// Matches whole space-separated words: a hit inside a longer name, such as one going on with
// "_ext", is passed over and the search resumes one character later. The test for the list's start
// comes first, so at[-1] is never read before the string.
bool HasWord(const char* list, const char* word) {
    if (!list) return false;
    const size_t n = std::strlen(word);
    for (const char* at = std::strstr(list, word); at; at = std::strstr(at + 1, word))
        if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
    return false;
}

// A null name becomes an empty string and so counts as no software rasteriser.
bool SoftwareRasteriser(const char* name) {
    std::string lower = name ? name : "";
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Borrows the window and renderer, so it must not outlive them.
class GlxPartialPresent final : public PartialPresent {
public:
    GlxPartialPresent(SDL_Window* window, SDL_Renderer* renderer, GetCurrentDisplay display,
                      GetCurrentDrawable drawable, CopySubBuffer copy)
        : window_(window), renderer_(renderer), display_(display), drawable_(drawable), copy_(copy) {}

    // Null `parts` copies the whole drawable; an empty list copies nothing.
    void Show(const std::vector<SDL_Rect>* parts) override {
        // SDL batches draw calls; unflushed ones would be missing from the back buffer when it is
        // copied.
        SDL_RenderFlush(renderer_);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        GlxDisplay* dpy = display_();
        const GlxDrawable drawable = drawable_();
        if (!dpy || !drawable || w <= 0 || h <= 0) return;
        if (!parts) {
            copy_(dpy, drawable, 0, 0, w, h);
            return;
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Drawable pixels per window unit: 1600 pixels across a window 800 wide give 2.
        const float px = ww > 0 ? float(w) / float(ww) : 1.f, py = wh > 0 ? float(h) / float(wh) : 1.f;
        for (const SDL_Rect& r : *parts) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            WindowPixel(float(r.x), float(r.y), px, py, x0, y0, std::floor);
            WindowPixel(float(r.x + r.w), float(r.y + r.h), px, py, x1, y1, std::ceil);
            // A pixel more on each side for the scaling's filter; GLX counts rows from the bottom.
            x0 = std::clamp(x0 - 1, 0, w), x1 = std::clamp(x1 + 1, 0, w);
            y0 = std::clamp(y0 - 1, 0, h), y1 = std::clamp(y1 + 1, 0, h);
            // With h = 600 and a scale of 1, rows 100 to 200 widen to 99 to 201 and are copied
            // from bottom row 399, 102 high. A rectangle wholly outside the drawable is clamped to
            // no size and skipped.
            if (x1 > x0 && y1 > y0) copy_(dpy, drawable, x0, h - y1, x1 - x0, y1 - y0);
        }
    }

private:
    void WindowPixel(float lx, float ly, float px, float py, int& x, int& y, float (*round)(float)) const {
        int wx = 0, wy = 0;
        SDL_RenderLogicalToWindow(renderer_, lx, ly, &wx, &wy);
        x = int(round(float(wx) * px));
        y = int(round(float(wy) * py));
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    GetCurrentDisplay display_;
    GetCurrentDrawable drawable_;
    CopySubBuffer copy_;
};

}  // namespace
#endif

std::unique_ptr<PartialPresent> PartialPresent::For(SDL_Window* window, SDL_Renderer* renderer) {
#if VET_GLX_PARTS
    const char* whole = SDL_getenv("VET_WHOLE_PRESENTS");
    // Unset, empty or "0" leaves partial showing possible; any other value turns it off.
    if (!window || !renderer || (whole && *whole && std::strcmp(whole, "0") != 0)) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return nullptr;
    SDL_SysWMinfo wm;
    // SDL reads this version to know the struct's layout, so it is set before the query.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    // The OpenGL library SDL opened for the renderer; a context made through EGL has no GLX one.
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD only finds a library already in the process, so null means nothing has loaded
    // it.
    if (!gl) return nullptr;
    auto context = reinterpret_cast<GetCurrentContext>(dlsym(gl, "glXGetCurrentContext"));
    auto display = reinterpret_cast<GetCurrentDisplay>(dlsym(gl, "glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<GetCurrentDrawable>(dlsym(gl, "glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<QueryExtensionsString>(dlsym(gl, "glXQueryExtensionsString"));
    auto getString = reinterpret_cast<GetString>(dlsym(gl, "glGetString"));
    // The handle only looks the library up: SDL keeps it open for as long as the renderer lives.
    dlclose(gl);
    if (!context || !display || !drawable || !extensions || !getString || !context() || !display()) return nullptr;
    const char* renderer_name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!SoftwareRasteriser(renderer_name)) return nullptr;
    // Tested before the lookup below, since GLX may return a non-null pointer even for a function
    // it does not support.
    if (!HasWord(extensions(display(), 0), "GLX_MESA_copy_sub_buffer")) return nullptr;
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!copy) return nullptr;
    // The name cannot be null here: SoftwareRasteriser has already turned that away.
    Log::Debug(std::string("render: showing changed parts only (") + renderer_name + ", GLX_MESA_copy_sub_buffer)");
    return std::make_unique<GlxPartialPresent>(window, renderer, display, drawable, copy);
#else
    (void)window;
    (void)renderer;
    return nullptr;
#endif
}

}  // namespace engine
