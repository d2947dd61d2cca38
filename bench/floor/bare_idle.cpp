// The bare-SDL floors for the idle benchmark (bench/idle_bench.py): what a window that shows
// a still picture costs at the least. `bare_idle redraw` clears and presents a frame each
// vsync, as a loop that always draws does; `bare_idle events` draws once and then sleeps in
// SDL_WaitEvent, drawing again only when the window is exposed. Both quit after `seconds`
// (the second argument, 10 by default) or when the window is closed. A third argument names a
// file for the wall time of each redrawn frame in milliseconds, one a line, as the game's
// --frame-times writes them: bench/frame_bench.py runs it beside each script as its floor.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bare_window.h"

static void Draw(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 240, 230, 210, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
}

int main(int argc, char** argv) {
    const bool redraw = argc > 1 && std::strcmp(argv[1], "redraw") == 0;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    const char* timesPath = argc > 3 ? argv[3] : nullptr;
    std::vector<double> frameMs;
    SDL_Window* w = nullptr;
    SDL_Renderer* r = OpenFloorWindow(w);
    if (!r) return 1;
    Draw(r);
    std::puts("first frame presented");
    std::fflush(stdout);
    const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
    for (bool running = true; running && SDL_GetTicks64() < end;) {
        SDL_Event e;
        if (redraw) {
            const Uint64 start = SDL_GetPerformanceCounter();
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) running = false;
            Draw(r);
            frameMs.push_back(1000.0 * double(SDL_GetPerformanceCounter() - start) /
                              double(SDL_GetPerformanceFrequency()));
            continue;
        }
        const Uint64 now = SDL_GetTicks64();
        if (!SDL_WaitEventTimeout(&e, int(end - now))) continue;
        if (e.type == SDL_QUIT) running = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) Draw(r);
    }
    if (timesPath) {
        FILE* out = std::fopen(timesPath, "w");
        if (!out) return 1;
        for (double ms : frameMs) std::fprintf(out, "%g\n", ms);
        std::fclose(out);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
