/*
 * Asks the X server itself, through the native handles SDL gives out, for a window's size and
 * place.
 */
#include "XWindowGeometry.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace enginetest {

XGeometry XWindowGeometry(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call below.
    SDL_VERSION(&info.version);
    XGeometry g;
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return g;
    Display* x = info.info.x11.display;
    XSync(x, False);
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, info.info.x11.window, &a)) return g;
    ::Window child;
    // The attributes give a position relative to the parent window, so the window's own corner (0,
    // 0) is translated to root coordinates instead.
    XTranslateCoordinates(x, info.info.x11.window, DefaultRootWindow(x), 0, 0, &g.x, &g.y, &child);
    g.w = a.width;
    g.h = a.height;
    return g;
}

}  // namespace enginetest
