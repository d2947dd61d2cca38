// The floors' window: 1280x720, resizable, with the renderer flags the game asks for (a
// vsynced accelerated renderer, else the software one) and its logical size. Returns the
// renderer, or null (with `window` null too when the window could not be made).
#pragma once

#include <SDL.h>

inline SDL_Renderer* OpenFloorWindow(SDL_Window*& window) {
    window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (r) SDL_RenderSetLogicalSize(r, 1280, 720);
    return r;
}
