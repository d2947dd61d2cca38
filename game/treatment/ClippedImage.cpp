/*
 * Draws an image clipped to the screen box of another object, leaving the drawing itself to
 * Image::Draw.
 */
#include "game/treatment/ClippedImage.h"

#include <algorithm>

#include "engine/render/Canvas2D.h"

namespace game {

void ClippedImage::Draw(engine::Canvas2D& canvas, const engine::DrawState& state) {
    engine::GameObject* w = window.get();
    if (!w || !w->activeInHierarchy() || !state.view) return;
    const engine::Quad q = engine::ScreenQuad(w->WorldMatrix(), w->LocalRect(), *state.view);
    // Taking all four corners keeps the box right for a turned window: x values 10, 40, 60 and 30
    // give x0 10 and width 50.
    const float x0 = std::min({q.tl.x, q.tr.x, q.br.x, q.bl.x}), x1 = std::max({q.tl.x, q.tr.x, q.br.x, q.bl.x});
    const float y0 = std::min({q.tl.y, q.tr.y, q.br.y, q.bl.y}), y1 = std::max({q.tl.y, q.tr.y, q.br.y, q.bl.y});
    const engine::Rect clip{x0, y0, x1 - x0, y1 - y0};
    canvas.SetClip(&clip);
    Image::Draw(canvas, state);
    // Otherwise the clip would also cut whatever the canvas draws next.
    canvas.SetClip(nullptr);
}

}  // namespace game
