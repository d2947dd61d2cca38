// The bare-SDL floor of the scene drawing benchmark (scene_draw_bench): one frame drawn with
// nothing but SDL calls, replaying a list of draws taken from a frame of the game (the same
// textures, rectangles, turns, flips, colours and clips, in the same order). No engine code
// is involved, so the difference to the game's frame is what the engine adds.
#pragma once

#include <SDL.h>

#include <vector>

struct BareDraw {
    enum Kind { Clear, Clip, Copy, Geometry };
    Kind kind = Copy;
    SDL_Color color{255, 255, 255, 255};  // Clear: the colour; Copy: colour and alpha modulation
    SDL_Texture* texture = nullptr;       // Copy and Geometry (null: untextured)
    SDL_FRect dst{};                      // Copy
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool clipped = false;  // Clip: on (with `clip`) or off
    SDL_Rect clip{};
    int vertexCount = 0;  // Geometry: a triangle fan from vertex 0
    SDL_Vertex vertices[8]{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // Copy and Geometry: the texture's blending
};

// Draws the list in order onto the renderer.
void DrawBareFrame(SDL_Renderer* renderer, const std::vector<BareDraw>& draws);
