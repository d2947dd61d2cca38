// A sprite drawn in the world at its natural size (72 reference pixels make one
// world unit at scale 1), around the sprite's pivot, tinted by colour.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer>, public Drawable {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    // Drawn size in world units; {0,0} means the sprite's natural size.
    Vec2 size{0, 0};

    void Draw(Canvas2D& canvas, const DrawState& state) override;
    bool UsesCanvasOrder() const override { return false; }
    int OwnSortingOrder() const override { return sortingOrder; }
    // The sprite's rectangle in local units (y up).
    Rect LocalBounds() const;
};

}  // namespace engine
