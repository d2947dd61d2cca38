/*
 * Resizes a rectangle to fit its children plus padding, on the axes set to FitChildren. A
 * GridLayoutGroup on the same object supplies the size itself; otherwise the children's
 * transformed corners are enclosed in one box.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Vec2 ContentSizeFitter::PreferredSize() const {
    GameObject* o = gameObject();
    if (!o) return {};
    if (const GridLayoutGroup* grid = o->GetComponent<GridLayoutGroup>()) {
        const Vec2 cells = grid->RequiredSpace();
        return {cells.x + grid->padding.left + grid->padding.right, cells.y + grid->padding.top + grid->padding.bottom};
    }
    bool any = false;
    Vec2 lo, hi;
    for (auto& ch : o->Children()) {
        if (!ch->activeSelf() || !ch->IsRect() || ch->IsDestroyQueued()) continue;
        const Affine m = ch->LocalMatrix();
        const Rect r = ch->LocalRect();
        // All four corners are needed because a rotated child's extremes can come from any of
        // them.
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
            const Vec2 p = m.Apply(corner);
            lo = any ? Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)} : p;
            hi = any ? Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)} : p;
            any = true;
        }
    }
    const Vec2 span = any ? hi - lo : Vec2{};
    return {span.x + padding.left + padding.right, span.y + padding.top + padding.bottom};
}

void ContentSizeFitter::Fit() {
    GameObject* o = gameObject();
    if (!o || !o->IsRect()) return;
    const Vec2 want = PreferredSize();
    const Vec2 have = o->RectSize();
    Vec2 change{horizontalFit == FitMode::FitChildren ? want.x - have.x : 0,
                verticalFit == FitMode::FitChildren ? want.y - have.y : 0};
    // The difference is added to sizeDelta, which therefore need not equal the rectangle's size.
    // Have 100, want 130: sizeDelta grows by 30.
    if (change != Vec2{}) o->SetSizeDelta(o->sizeDelta() + change);
}

}  // namespace engine
