// The SDL calls a canvas makes, written down in order while a recording is attached to it:
// for benchmarks that replay one of the game's frames through bare SDL calls, and for tests
// that look at what a frame drew. The textures are the canvas's own and live in its cache.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Quad.h"

namespace engine {

struct RecordedDraw {
    enum Kind { Clear, Clip, Copy, Geometry };
    Kind kind = Copy;
    SDL_Color color{255, 255, 255, 255};  // Clear: the colour; Copy: colour and alpha modulation
    SDL_Texture* texture = nullptr;       // Copy and Geometry (null: untextured)
    SDL_FRect dst{};                      // Copy: SDL_RenderCopyExF's rectangle, angle and flip
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool clipped = false;  // Clip: on (with `clip`) or off
    SDL_Rect clip{};
    int vertexCount = 0;  // Geometry: a triangle fan from vertex 0
    SDL_Vertex vertices[kMaxFillPoints]{};
    // Copy and Geometry: the sprite whose picture the texture is (its identity, whatever size
    // the texture was made at); 0 for text and plain fills.
    uint64_t picture = 0;
    // Copy and Geometry: how the texture is drawn (opaque pictures drawn unfaded: none).
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

struct DrawRecording {
    std::vector<RecordedDraw> draws;
};

}  // namespace engine
