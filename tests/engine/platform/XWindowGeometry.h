// Where the X server really has a window: SDL reports the place and size it asked for,
// whether or not anybody granted them. Kept apart because Xlib's macros clash with C++ names.
#pragma once

struct SDL_Window;

namespace enginetest {

struct XGeometry {
    int x = -1, y = -1, w = 0, h = 0;
    bool operator==(const XGeometry&) const = default;
};

// The window's place on the root window and its size; all -1/0 when it is not an X window.
XGeometry XWindowGeometry(SDL_Window* window);

}  // namespace enginetest
