#include "render/FrameChange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

int ColourChange(SDL_Color a, SDL_Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// How far the corners of a turned rectangle moved: its edges' moves, and its turn swept at
// half its diagonal.
float CopyMove(const RecordedDraw& a, const RecordedDraw& b) {
    const float edges =
        std::max({std::abs(a.dst.x - b.dst.x), std::abs(a.dst.y - b.dst.y),
                  std::abs(a.dst.x + a.dst.w - b.dst.x - b.dst.w), std::abs(a.dst.y + a.dst.h - b.dst.y - b.dst.h)});
    const float halfDiagonal = 0.5f * std::hypot(std::max(a.dst.w, b.dst.w), std::max(a.dst.h, b.dst.h));
    const float turn = float(std::abs(a.angle - b.angle) * 3.14159265358979323846 / 180.0) * halfDiagonal;
    return edges + turn;
}

// A polygon's corners, and where they sample the texture: a texture coordinate moving by
// `du` slides the picture by `du` times the polygon's size.
float GeometryMove(const RecordedDraw& a, const RecordedDraw& b, int& colour) {
    float move = 0, extent = 0;
    for (int i = 0; i < a.vertexCount; ++i) {
        const SDL_Vertex &u = a.vertices[i], &v = b.vertices[i];
        move = std::max({move, std::abs(u.position.x - v.position.x), std::abs(u.position.y - v.position.y)});
        extent = std::max({extent, std::abs(u.position.x - a.vertices[0].position.x),
                           std::abs(u.position.y - a.vertices[0].position.y)});
        colour = std::max(colour, ColourChange(u.color, v.color));
    }
    if (a.texture)
        for (int i = 0; i < a.vertexCount; ++i) {
            const SDL_Vertex &u = a.vertices[i], &v = b.vertices[i];
            move = std::max(move, extent * std::max(std::abs(u.tex_coord.x - v.tex_coord.x),
                                                    std::abs(u.tex_coord.y - v.tex_coord.y)));
        }
    return move;
}

}  // namespace

FrameChange CompareFrames(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after) {
    FrameChange change;
    if (before.size() != after.size()) {
        change.structural = true;
        return change;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        const RecordedDraw &a = before[i], &b = after[i];
        if (a.kind != b.kind || a.texture != b.texture) {
            change.structural = true;
            return change;
        }
        switch (a.kind) {
            case RecordedDraw::Clear:
                change.colour = std::max(change.colour, ColourChange(a.color, b.color));
                break;
            case RecordedDraw::Clip:
                if (a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip))) change.structural = true;
                break;
            case RecordedDraw::Copy:
                if (a.flip != b.flip) change.structural = true;
                change.pixels = std::max(change.pixels, CopyMove(a, b));
                change.colour = std::max(change.colour, ColourChange(a.color, b.color));
                break;
            case RecordedDraw::Geometry:
                if (a.vertexCount != b.vertexCount) {
                    change.structural = true;
                    break;
                }
                change.pixels = std::max(change.pixels, GeometryMove(a, b, change.colour));
                break;
        }
        if (change.structural) return change;
    }
    return change;
}

}  // namespace engine
