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

bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColour(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

bool SameDraw(const RecordedDraw& a, const RecordedDraw& b) {
    switch (a.kind) {
        case RecordedDraw::Copy:
            return SameColour(a.color, b.color) && a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w &&
                   a.dst.h == b.dst.h && a.angle == b.angle && a.flip == b.flip;
        case RecordedDraw::Geometry:
            if (a.vertexCount != b.vertexCount) return false;
            for (int i = 0; i < a.vertexCount; ++i)
                if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
            return true;
        default:
            return true;  // compared by the caller
    }
}

// What a copy or polygon may cover: a turned rectangle inside the circle of its diagonal.
void Cover(const RecordedDraw& d, float& x0, float& y0, float& x1, float& y1) {
    if (d.kind == RecordedDraw::Copy) {
        const float cx = d.dst.x + d.dst.w * 0.5f, cy = d.dst.y + d.dst.h * 0.5f;
        const float r = d.angle == 0 ? 0 : 0.5f * std::hypot(d.dst.w, d.dst.h);
        const float hw = d.angle == 0 ? d.dst.w * 0.5f : r, hh = d.angle == 0 ? d.dst.h * 0.5f : r;
        x0 = std::min(x0, cx - hw), y0 = std::min(y0, cy - hh), x1 = std::max(x1, cx + hw), y1 = std::max(y1, cy + hh);
        return;
    }
    for (int i = 0; i < d.vertexCount; ++i) {
        const SDL_FPoint p = d.vertices[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
}

}  // namespace

SDL_Rect CoverOf(const RecordedDraw& d) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Cover(d, x0, y0, x1, y1);
    if (x1 < x0) return {0, 0, 0, 0};
    // A pixel more on each side: filtering reaches the pixels next to an edge.
    const int ax = int(std::floor(x0)) - 1, ay = int(std::floor(y0)) - 1;
    return {ax, ay, int(std::ceil(x1)) + 1 - ax, int(std::ceil(y1)) + 1 - ay};
}

namespace {

long long AreaOf(const SDL_Rect& r) { return (long long)r.w * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Joins overlapping rectangles (a pixel is then drawn again once), then, while more than
// `most` are left, the two whose union adds the least area.
void Join(std::vector<SDL_Rect>& rects, size_t most) {
    for (;;) {
        size_t bi = 0, bj = 0;
        long long best = -1;
        bool overlapping = false;
        for (size_t i = 0; i < rects.size() && !overlapping; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    bi = i, bj = j;
                    overlapping = true;
                    break;
                }
                const long long added = AreaOf(Union(rects[i], rects[j])) - AreaOf(rects[i]) - AreaOf(rects[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        if (!overlapping && rects.size() <= most) return;
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
}

}  // namespace

bool ChangedAreas(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after,
                  std::vector<SDL_Rect>& areas, size_t most) {
    areas.clear();
    auto add = [&](const RecordedDraw& d) {
        const SDL_Rect r = CoverOf(d);
        if (r.w > 0 && r.h > 0) areas.push_back(r);
        // Joined as they come, so a frame of many small changes never holds a long list.
        if (areas.size() > 4 * most) Join(areas, most);
    };
    // Draws that pair up: with as many draws in each frame, the ones in the same place of the
    // list, of the same kind; with a picture shown or hidden between the others (a falling
    // tear, a toast), the same picture counted from the front and from the back, so the rest
    // stay paired.
    const bool sameCount = before.size() == after.size();
    auto pairs = [sameCount](const RecordedDraw& a, const RecordedDraw& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == RecordedDraw::Clear) return SameColour(a.color, b.color);
        if (a.kind == RecordedDraw::Clip) return a.clipped == b.clipped && (!a.clipped || SameRect(a.clip, b.clip));
        return sameCount || a.texture == b.texture || (a.picture && a.picture == b.picture);
    };
    size_t front = 0;
    while (front < before.size() && front < after.size() && pairs(before[front], after[front])) ++front;
    size_t back = 0;
    while (back < before.size() - front && back < after.size() - front &&
           pairs(before[before.size() - 1 - back], after[after.size() - 1 - back]))
        ++back;
    // Between them, everything either frame draws is drawn again; a clear or a clip there
    // changes what every later draw looks like.
    for (const auto* frame : {&before, &after})
        for (size_t i = front; i < frame->size() - back; ++i) {
            const RecordedDraw& d = (*frame)[i];
            if (d.kind == RecordedDraw::Clear || d.kind == RecordedDraw::Clip) return false;
            add(d);
        }
    auto compare = [&](const RecordedDraw& a, const RecordedDraw& b) {
        if (a.texture == b.texture && SameDraw(a, b)) return;
        add(a);
        add(b);
    };
    for (size_t i = 0; i < front; ++i) compare(before[i], after[i]);
    for (size_t i = 0; i < back; ++i) compare(before[before.size() - 1 - i], after[after.size() - 1 - i]);
    Join(areas, std::max<size_t>(1, most));
    return true;
}

FrameChange CompareFrames(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after) {
    FrameChange change;
    if (before.size() != after.size()) {
        change.structural = true;
        return change;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        const RecordedDraw &a = before[i], &b = after[i];
        if (a.kind != b.kind) {
            change.structural = true;
            return change;
        }
        if (a.texture != b.texture) {
            if (a.picture && a.picture == b.picture)
                change.remade = true;
            else
                change.repainted = true;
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
