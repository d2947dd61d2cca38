/*
 * Places the children of a rectangle in a grid of equal cells. Measure counts the children that
 * take part and works out columns and rows; RequiredSpace turns that into a size without padding,
 * and Arrange optionally resizes the object to fit and then writes each child's anchors, size and
 * position.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Measure and Arrange must use the same test, or the running index would leave the grid that was
// measured.
bool Laid(const GameObject& child) { return child.activeSelf() && child.IsRect() && !child.IsDestroyQueued(); }
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

GridLayoutGroup::Layout GridLayoutGroup::Measure() const {
    Layout l;
    GameObject* o = gameObject();
    if (!o) return l;
    for (auto& ch : o->Children())
        if (Laid(*ch)) ++l.count;
    const int n = std::max(1, l.count);
    int countX = 1, countY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        countX = std::max(1, constraintCount);
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = std::max(1, constraintCount);
        countX = CeilDiv(n, countY);
    } else {
        Vec2 size = o->RectSize();
        // n cells have n - 1 gaps, so one spacing is added before dividing: width 320, cells 100
        // and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps an exact fit from rounding
        // down.
        float across = size.x - padding.left - padding.right + spacing.x + 0.001f;
        countX = std::max(1, int(std::floor(across / std::max(0.001f, cellSize.x + spacing.x))));
        countY = CeilDiv(n, countX);
    }
    if (startAxis == Axis::Horizontal) {
        l.perMainAxis = countX;
        l.columns = std::clamp(countX, 1, n);
        l.rows = std::clamp(countY, 1, CeilDiv(n, l.perMainAxis));
    } else {
        l.perMainAxis = countY;
        l.rows = std::clamp(countY, 1, n);
        // Four children in three fixed columns, filled downwards: countY is 2, so two per column
        // occupy 2 columns.
        l.columns = std::clamp(countX, 1, CeilDiv(n, l.perMainAxis));
    }
    return l;
}

Vec2 GridLayoutGroup::RequiredSpace() const {
    Layout l = Measure();
    if (l.count == 0) return {};
    return {float(l.columns) * cellSize.x + float(l.columns - 1) * spacing.x,
            float(l.rows) * cellSize.y + float(l.rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    GameObject* o = gameObject();
    if (!o || !o->IsRect()) return;
    const Layout l = Measure();
    const Vec2 required = l.count == 0 ? Vec2{}
                                       : Vec2{float(l.columns) * cellSize.x + float(l.columns - 1) * spacing.x,
                                              float(l.rows) * cellSize.y + float(l.rows - 1) * spacing.y};
    if (fitContent) {
        Vec2 want{required.x + padding.left + padding.right, required.y + padding.top + padding.bottom};
        Vec2 have = o->RectSize();
        if (want != have) o->SetSizeDelta(o->sizeDelta() + (want - have));
    }
    if (l.count == 0) return;

    // Cell positions are measured from the rectangle's top-left corner, y downwards.
    const Rect r = o->LocalRect();
    const int a = int(childAlignment);
    // The alignment index runs row by row over a 3 by 3 grid: 5 gives 1 and 0.5, right and middle.
    const float alignX = float(a % 3) * 0.5f, alignY = float(a / 3) * 0.5f;
    const float startX = padding.left + (r.w - padding.left - padding.right - required.x) * alignX;
    const float startY = padding.top + (r.h - padding.top - padding.bottom - required.y) * alignY;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    int i = 0;
    for (auto& ch : o->Children()) {
        if (!Laid(*ch)) continue;
        int x = startAxis == Axis::Horizontal ? i % l.perMainAxis : i / l.perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / l.perMainAxis : i % l.perMainAxis;
        if (fromRight) x = l.columns - 1 - x;
        if (fromBottom) y = l.rows - 1 - y;
        ++i;
        RectData& cr = ch->MakeRect();
        cr.anchorMin = cr.anchorMax = {0, 1};
        cr.sizeDelta = cellSize;
        const float left = startX + (cellSize.x + spacing.x) * float(x);
        const float top = startY + (cellSize.y + spacing.y) * float(y);
        // The anchor is the parent's top-left with y upwards, hence the minus. A 100 by 50 cell
        // with a centred pivot at left 10, top 20 gets (60, -45).
        cr.anchoredPosition = {left + cellSize.x * cr.pivot.x, -(top + cellSize.y * (1 - cr.pivot.y))};
    }
}

}  // namespace engine
