// What the draw list knows of anything that draws: its place in the draw order
// and how to draw itself. Draw order is the hierarchy order (depth first, the
// active scene's roots before the surviving objects), with a sorting order that
// overrides it: a SpriteRenderer's own, or for user-interface graphics the
// sorting order of the nearest Canvas above them. Higher orders draw later (on
// top); equal orders keep hierarchy order.
#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas2D;

struct DrawState {
    const ViewMapping* view = nullptr;
    float alpha = 1;  // from CanvasGroups above
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(Canvas2D& canvas, const DrawState& state) = 0;
    // World-space objects carry their own order; UI graphics take their canvas's.
    virtual bool UsesCanvasOrder() const { return true; }
    virtual int OwnSortingOrder() const { return 0; }
};

// Corners of a local rectangle (y up) mapped to screen through a world matrix.
struct Affine;
struct Quad;
Quad ScreenQuad(const Affine& world, Rect localRect, const ViewMapping& view);

}  // namespace engine
