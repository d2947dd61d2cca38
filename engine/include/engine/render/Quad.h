// Screen-space geometry the 2D canvas draws: a quad (a sprite's rectangle after the caller's
// rotation, scale and flip) and the fill modes of user-interface images (horizontal, vertical,
// radial), plus the polygon a fill leaves visible, in the sprite's own 0..1 coordinates.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Four corners in logical screen pixels (1280×720 frame, origin top left, y down), in the
// order top-left, top-right, bottom-right, bottom-left of the sprite's own rectangle. A
// mirrored sprite simply has its corners swapped by the caller.
struct Quad {
    Vec2 tl, tr, br, bl;

    static Quad FromRect(Rect r) { return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}; }
    // The rectangle turned by `degrees` about the point at `pivot` (0..1 inside the rectangle,
    // y down). Positive degrees turn counter-clockwise as seen on screen, like a positive
    // z rotation in the y-up scene.
    static Quad Rotated(Rect r, float degrees, Vec2 pivot = {0.5f, 0.5f});

    // Point at sprite coordinates (u, v), both 0..1 with v down, by bilinear interpolation.
    Vec2 At(float u, float v) const {
        Vec2 top = Vec2::Lerp(tl, tr, u);
        Vec2 bottom = Vec2::Lerp(bl, br, u);
        return Vec2::Lerp(top, bottom, v);
    }
};

// How much of an image is shown, as user-interface images do it. `origin` is one of the
// constants of the method's origin group below; `amount` is clamped to 0..1. `clockwise`
// only matters for Radial360 and means clockwise as seen in the sprite's own axes (so on
// a mirrored quad it looks counter-clockwise).
struct Fill {
    enum Method { None, Horizontal, Vertical, Radial360 };
    struct OriginHorizontal {
        enum : int { Left = 0, Right = 1 };
    };
    struct OriginVertical {
        enum : int { Bottom = 0, Top = 1 };
    };
    struct Origin360 {
        enum : int { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    };

    Method method = None;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

// The visible part of a filled sprite as a convex polygon in sprite coordinates (u, v in
// 0..1, v down), listed so that a triangle fan from point 0 covers it. A radial fill starts
// at the centre. Returns the number of points (0 when nothing is visible; at most
// kMaxFillPoints).
constexpr int kMaxFillPoints = 7;
int FillPolygon(const Fill& fill, Vec2 (&points)[kMaxFillPoints]);

}  // namespace engine
