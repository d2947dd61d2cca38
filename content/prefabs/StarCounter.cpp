#include "content/prefabs/StarCounter.h"

#include <string>

#include "content/prefabs/Ui.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/state/GlobalVariables.h"

namespace content {

void StarCountText::Refresh() {
    const int stars = game::GlobalVariables::numberOfStars;
    if (stars == shown_) return;
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(stars);
    shown_ = stars;
}

engine::GameObject* StarCounter(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* holder = Picture("StarsHolder", parent, "toast_panel", {240, 100}, position);
    Picture("Star", holder, "star", {96, 96}, {-62, 2});
    engine::GameObject* count = Label("StarsText", holder, "0", 56, {120, 80}, {44, 0}, palette::kWhite);
    count->AddComponent<StarCountText>();
    return holder;
}

}  // namespace content
