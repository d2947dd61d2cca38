/*
 * Writes a string-table entry into the label, either when forced or once the language generation
 * has moved on.
 */
#include "game/text/LocalizedText.h"

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/text/Language.h"

namespace game {

void LocalizedText::Refresh(bool always) {
    const unsigned generation = Language::Generation();
    if (!always && generation == shownGeneration_) return;
    auto* text = gameObject()->GetComponent<engine::Text>();
    // Leaves before the generation is stored, so the next LateUpdate tries again.
    if (!text) return;
    text->text = Tr(id);
    shownGeneration_ = generation;
}

}  // namespace game
