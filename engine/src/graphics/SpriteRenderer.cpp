#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Quad.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    Vec2 s = (size.x > 0 || size.y > 0) ? size : sprite->size / kCanvasUnitsPerWorldUnit;
    // Sprite pivots are y-down; local space is y-up.
    return {-sprite->pivot.x * s.x, -(1.f - sprite->pivot.y) * s.y, s.x, s.y};
}

void SpriteRenderer::Draw(Canvas2D& canvas, const DrawState& state) {
    // A pass that only notes pictures notes invisible ones too: they may fade in.
    if (!sprite || (color.a <= 0 && !canvas.NotingOnly())) return;
    Quad q = ScreenQuad(gameObject()->WorldMatrix(), LocalBounds(), *state.view);
    if (flipX) {
        std::swap(q.tl, q.tr);
        std::swap(q.bl, q.br);
    }
    if (flipY) {
        std::swap(q.tl, q.bl);
        std::swap(q.tr, q.br);
    }
    Color c = color;
    c.a *= state.alpha;
    canvas.DrawSprite(*sprite, q, c);
}

}  // namespace engine
