// A grid layout: places the active rect children of its object in cells of one
// size, row by row or column by column, from a chosen corner. Each child gets
// top-left anchors, the cell's size, and the cell's position (honouring its pivot).
//
//  - Cell counts: FixedColumnCount / FixedRowCount take constraintCount on that axis
//    and as many as needed on the other; Flexible fits as many cells as the rectangle's
//    width (minus padding) takes, at least one, and as many rows as needed.
//  - The filled block of cells is placed inside the padded rectangle by childAlignment.
//  - fitContent sets the object's own size to the block plus padding (on both axes),
//    handy for the content of a scroll view; give that content a top pivot and anchors
//    so it grows downwards.
//  - Arranged in OnEnable, in every LateUpdate and on demand with Arrange().
#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayoutGroup : public Behaviour<GridLayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    void Arrange();
    // The size of the block of cells the current children fill (without padding).
    Vec2 RequiredSpace() const;

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

private:
    struct Layout {
        int count = 0;
        int columns = 1, rows = 1;  // cells actually used on each axis
        int perMainAxis = 1;        // cells along the start axis before wrapping
    };
    Layout Measure() const;
};

}  // namespace engine
