/*
 * Draws images and text on their objects' rectangles and tests whether a screen point lies on one.
 * Both Draw methods carry the local rectangle through the world matrix and the view into a screen
 * quad, and multiply the colour's alpha by the state's; the hit test runs the same path backwards.
 * Text also keeps its last fitted size between draws.
 */
#include "engine/graphics/UIGraphics.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool Graphic::ContainsScreenPoint(Vec2 screen, const ViewMapping& view) const {
    GameObject* o = gameObject();
    if (!o) return false;
    const Affine world = o->WorldMatrix();
    // Shrunk to nothing (a pop-up at the end of its closing): it covers no point.
    if (!world.Invertible()) return false;
    // Testing in the object's own space keeps this a plain rectangle check however the object is
    // turned or scaled.
    Vec2 local = world.Inverse().Apply(view.ToWorld(screen));
    return o->LocalRect().Contains(local);
}

void Image::Draw(Canvas2D& canvas, const DrawState& state) {
    const SpriteRef& s = activeSprite();
    // A pass that only notes pictures notes invisible ones too: they may fade in.
    if (!s || (color.a <= 0 && !canvas.NotingOnly())) return;
    GameObject* o = gameObject();
    Rect r = o->LocalRect();
    if (preserveAspect && s->size.x > 0 && s->size.y > 0 && r.w > 0 && r.h > 0) {
        // The smaller ratio keeps the whole sprite inside: 200x100 in a 100x100 rectangle gives k
        // = 0.5, so 100x50 with y moved by 25.
        float k = std::min(r.w / s->size.x, r.h / s->size.y);
        float w = s->size.x * k, h = s->size.y * k;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    Quad q = ScreenQuad(o->WorldMatrix(), r, *state.view);
    Fill fill;
    if (type == Type::Filled) {
        fill.method = fillMethod;
        fill.origin = fillOrigin;
        fill.amount = fillAmount;
        fill.clockwise = fillClockwise;
    }
    Color c = color;
    c.a *= state.alpha;
    canvas.DrawSprite(*s, q, c, fill);
}

// Shrinks in 8% steps until the text fits to within half a pixel, but never below half of sizePx:
// 40 stops at about 20.5, and text still too big is returned at that size. The last result is kept
// because each step measures the text again.
float Text::FittedSize(Canvas2D& canvas, float sizePx, float w, float h) {
    if (text == fittedText_ && sizePx == fittedFor_ && w == fittedW_ && h == fittedH_) return fittedSize_;
    float size = sizePx;
    constexpr float kStep = 0.92f, kSmallest = 0.5f;
    for (;;) {
        const Vec2 need = canvas.MeasureText(text, size, wrap ? w : 0);
        if ((need.x <= w + 0.5f && need.y <= h + 0.5f) || size * kStep < sizePx * kSmallest) break;
        size *= kStep;
    }
    fittedText_ = text;
    fittedFor_ = sizePx;
    fittedW_ = w;
    fittedH_ = h;
    fittedSize_ = size;
    return size;
}

void Text::Draw(Canvas2D& canvas, const DrawState& state) {
    if (text.empty() || color.a <= 0) return;
    GameObject* o = gameObject();
    Quad q = ScreenQuad(o->WorldMatrix(), o->LocalRect(), *state.view);
    // The text box on screen: the rectangle's size in pixels, centred where it lies.
    float w = Vec2::Distance(q.tl, q.tr), h = Vec2::Distance(q.tl, q.bl);
    Vec2 centre = (q.tl + q.br) * 0.5f;
    Rect box{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    float pixelScale = std::fabs(o->lossyScale().y) * state.view->ppu;
    float rotation = o->rotation();
    // The value counts row by row through a 3 by 3 grid: 5 is column 2 (right) and row 1 (middle).
    int a = int(alignment);
    Align ha = a % 3 == 0 ? Align::Left : (a % 3 == 1 ? Align::Center : Align::Right);
    VAlign va = a / 3 == 0 ? VAlign::Top : (a / 3 == 1 ? VAlign::Middle : VAlign::Bottom);
    Color c = color;
    c.a *= state.alpha;
    float size = fontSize * pixelScale;
    if (shrinkToFit) size = FittedSize(canvas, size, w, h);
    canvas.DrawText(text, size, c, box, ha, va, wrap, rotation);
}

}  // namespace engine
