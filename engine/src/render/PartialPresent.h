// Showing only the changed parts of a frame. A swap sends the whole window to the screen; where
// the frame is drawn by the processor (OpenGL by a software rasteriser, on a computer without a
// graphics chip the system can use) that is a copy of every pixel, each frame, which is most
// of what a still screen with a small animation costs. GLX's GLX_MESA_copy_sub_buffer instead
// copies rectangles of the back buffer to the window and leaves the back buffer as it is, so
// the back buffer can hold the screen's picture: a frame draws into it only where it changed
// and shows only those parts.
//
// Used only under a software rasteriser: on a graphics chip a swap is cheap and waits for the
// display's refresh, which a copied rectangle does not.
#pragma once

#include <memory>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class PartialPresent {
public:
    // Null where the window's renderer cannot show parts (not OpenGL through GLX, no
    // GLX_MESA_copy_sub_buffer, a graphics chip's driver), and where the environment asks for
    // whole presents (VET_WHOLE_PRESENTS=1, to compare the two).
    static std::unique_ptr<PartialPresent> For(SDL_Window* window, SDL_Renderer* renderer);
    virtual ~PartialPresent() = default;

    // Shows these rectangles of the back buffer (the renderer's logical pixels) on the window,
    // or the whole of it when `parts` is null. Finishes the renderer's queued drawing first.
    virtual void Show(const std::vector<SDL_Rect>* parts) = 0;
};

}  // namespace engine
