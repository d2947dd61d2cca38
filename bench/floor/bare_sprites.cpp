/*
 * Replays the draws in list order through one switch; a clip set by one entry stays on the
 * renderer until the next Clip entry.
 */
#include "bare_sprites.h"

void DrawBareFrame(SDL_Renderer* renderer, const std::vector<BareDraw>& draws) {
    // A fan of n vertices uses the first 3 * (n - 2) indices: 4 vertices take 6, the full 8 take
    // all 18.
    static const int kFan[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    for (const BareDraw& d : draws) {
        if (d.texture) SDL_SetTextureBlendMode(d.texture, d.blend);
        switch (d.kind) {
            case BareDraw::Clear:
                SDL_SetRenderDrawColor(renderer, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderClear(renderer);
                break;
            case BareDraw::Clip:
                SDL_RenderSetClipRect(renderer, d.clipped ? &d.clip : nullptr);
                break;
            case BareDraw::Copy:
                SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
                SDL_SetTextureAlphaMod(d.texture, d.color.a);
                SDL_RenderCopyExF(renderer, d.texture, nullptr, &d.dst, d.angle, nullptr, d.flip);
                // Modulation is stored in the texture, so it is reset to neutral before the
                // texture's next use.
                SDL_SetTextureColorMod(d.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(d.texture, 255);
                break;
            case BareDraw::Geometry:
                if (d.vertexCount >= 3)
                    SDL_RenderGeometry(renderer, d.texture, d.vertices, d.vertexCount, kFan, 3 * (d.vertexCount - 2));
                break;
        }
    }
}
