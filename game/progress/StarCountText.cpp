/*
 * Compares the star total with the last one written; shown_ starts at -1, so a total of 0 is
 * written too.
 */
#include "game/progress/StarCountText.h"

#include <string>

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/state/GlobalVariables.h"

namespace game {

void StarCountText::Refresh() {
    const int stars = GlobalVariables::numberOfStars;
    if (stars == shown_) return;
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(stars);
    shown_ = stars;
}

}  // namespace game
