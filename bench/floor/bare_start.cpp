// The bare-SDL floor for the start-up benchmark: the least a program can do to show one
// frame with the renderer the game uses. `bare_start --headless` draws one cleared frame
// into a 1280x720 software surface; `bare_start` opens a window with the game's renderer
// flags, draws and presents one frame, says so on its output, and exits.
// bench/start_bench.py times it against the game, interleaved.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "bare_window.h"

// The line the benchmark times a start to, as the game writes it with --log-level debug.
static void FirstFrameShown() {
    std::puts("first frame presented");
    std::fflush(stdout);
}

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    if (headless) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!r) return 1;
        SDL_SetRenderDrawColor(r, 240, 230, 210, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        FirstFrameShown();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
        return 0;
    }
    SDL_Window* w = nullptr;
    SDL_Renderer* r = OpenFloorWindow(w);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 240, 230, 210, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    FirstFrameShown();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
