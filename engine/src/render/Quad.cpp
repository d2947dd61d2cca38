#include "engine/render/Quad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Quad Quad::Rotated(Rect r, float degrees, Vec2 pivot) {
    Quad q = FromRect(r);
    if (degrees == 0) return q;
    Vec2 p{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
    // Counter-clockwise on a y-down screen is a negative angle in the usual y-up formula.
    float rad = -degrees * kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    auto turn = [&](Vec2 v) {
        Vec2 d = v - p;
        return Vec2{p.x + d.x * c - d.y * s, p.y + d.x * s + d.y * c};
    };
    return {turn(q.tl), turn(q.tr), turn(q.br), turn(q.bl)};
}

namespace {

// Where a ray from the centre at `degrees` (clockwise from straight up, v down) leaves the
// unit square.
Vec2 RadialBoundary(float degrees) {
    float rad = degrees * kDeg2Rad;
    float dx = std::sin(rad), dy = -std::cos(rad);
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

}  // namespace

int FillPolygon(const Fill& fill, Vec2 (&points)[kMaxFillPoints]) {
    float a = Clamp01(fill.amount);
    if (fill.method != Fill::None && a <= 0) return 0;
    if (fill.method == Fill::None || a >= 1) {
        points[0] = {0, 0};
        points[1] = {1, 0};
        points[2] = {1, 1};
        points[3] = {0, 1};
        return 4;
    }
    switch (fill.method) {
        case Fill::Horizontal: {
            float u0 = fill.origin == Fill::OriginHorizontal::Right ? 1 - a : 0;
            float u1 = u0 + a;
            points[0] = {u0, 0};
            points[1] = {u1, 0};
            points[2] = {u1, 1};
            points[3] = {u0, 1};
            return 4;
        }
        case Fill::Vertical: {
            float v0 = fill.origin == Fill::OriginVertical::Top ? 0 : 1 - a;
            float v1 = v0 + a;
            points[0] = {0, v0};
            points[1] = {1, v0};
            points[2] = {1, v1};
            points[3] = {0, v1};
            return 4;
        }
        case Fill::Radial360: {
            // Start direction of each origin, clockwise from straight up.
            static constexpr float kStart[4] = {180.f, 90.f, 0.f, 270.f};
            float start = kStart[std::clamp(fill.origin, 0, 3)];
            float dir = fill.clockwise ? 1.f : -1.f;
            float sweep = a * 360.f;
            int n = 0;
            points[n++] = {0.5f, 0.5f};
            points[n++] = RadialBoundary(start);
            // Corners of the square lie at 45° + k·90°; take those the sweep passes, in order.
            float offsets[4];
            int corners = 0;
            for (float corner : {45.f, 135.f, 225.f, 315.f}) {
                float off = Wrap360((corner - start) * dir);
                if (off > 0 && off < sweep) offsets[corners++] = off;
            }
            for (int i = 1; i < corners; ++i)  // at most four: insertion sort
                for (int j = i; j > 0 && offsets[j - 1] > offsets[j]; --j) std::swap(offsets[j - 1], offsets[j]);
            for (int i = 0; i < corners; ++i) points[n++] = RadialBoundary(start + dir * offsets[i]);
            points[n++] = RadialBoundary(start + dir * sweep);
            return n;
        }
        case Fill::None:
            break;
    }
    return 0;
}

}  // namespace engine
