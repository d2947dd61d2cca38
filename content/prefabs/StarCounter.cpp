/*
 * Builds one panel with a star picture left of its centre and a number right of it; StarCountText
 * sits on the label's own object, and "0" shows until that text is replaced.
 */
#include "content/prefabs/StarCounter.h"

#include <string>

#include "content/prefabs/Ui.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/progress/StarCountText.h"

namespace content {

engine::GameObject* StarCounter(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* holder = Picture("StarsHolder", parent, "toast_panel", {240, 100}, position);
    Picture("Star", holder, "star", {96, 96}, {-62, 2});
    engine::GameObject* count = Label("StarsText", holder, "0", 56, {120, 80}, {44, 0}, palette::kWhite);
    count->AddComponent<game::StarCountText>();
    return holder;
}

}  // namespace content
