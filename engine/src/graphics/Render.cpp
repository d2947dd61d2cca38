#include <cstdint>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Drawable.h"
#include "engine/render/Canvas2D.h"
#include "engine/scene/GameObject.h"
#include "graphics/DrawList.h"

namespace engine {

void RenderFrame(Canvas2D& canvas) {
    Canvas::SyncAll();
    ViewMapping view = ViewMapping::Current();
    Camera* cam = Camera::main();
    const std::vector<DrawItem> items = CollectDrawList();
    // New things on screen (a scene entered, a pop-up opened) may bring pictures not made yet:
    // a first pass that draws nothing finds them, and they are rasterised together.
    uint64_t signature = items.size();
    for (const DrawItem& item : items)
        signature = (signature ^ uint64_t(reinterpret_cast<uintptr_t>(item.drawable))) * 0x100000001B3ull;
    if (canvas.DrawListChanged(signature)) {
        canvas.BeginGather();
        for (const DrawItem& item : items) {
            DrawState st{&view, item.alpha};
            item.drawable->Draw(canvas, st);
        }
        canvas.EndGather();
    }
    canvas.Clear(cam ? cam->backgroundColor : Color::Hex(0x202020));
    bool clipping = false;
    for (const DrawItem& item : items) {
        if (item.clipped)
            canvas.SetClip(&item.clip);
        else if (clipping)
            canvas.SetClip(nullptr);
        clipping = item.clipped;
        DrawState st{&view, item.alpha};
        item.drawable->Draw(canvas, st);
    }
    if (clipping) canvas.SetClip(nullptr);
}

}  // namespace engine
