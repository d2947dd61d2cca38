/*
 * Draws one frame: canvases are synced first, so the items collected afterwards use their current
 * placement, then each item is drawn in list order.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawable.h"
#include "engine/render/Canvas2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RenderFrame(Canvas2D& canvas) {
    Canvas::SyncAll();
    ViewMapping view = ViewMapping::Current();
    Camera* cam = Camera::main();
    canvas.Clear(cam ? cam->backgroundColor : Color::Hex(0x202020));
    // Remembers whether the previous item set a clip, so it is lifted only when an unclipped item
    // follows or the list ends.
    bool clipping = false;
    for (const DrawItem& item : CollectDrawList()) {
        if (item.clipped) canvas.SetClip(&item.clip);
        else if (clipping) canvas.SetClip(nullptr);
        clipping = item.clipped;
        DrawState st{&view, item.alpha};
        item.drawable->Draw(canvas, st);
    }
    if (clipping) canvas.SetClip(nullptr);
}

}  // namespace engine
