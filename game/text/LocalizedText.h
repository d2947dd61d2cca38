// A text on screen that says one entry of the string table: keeps the Text on its object
// showing `id` in the language shown now, and rewrites it when the language changes (the
// picker in settings changes it while the screen is up).
#pragma once

#include "engine/scene/Component.h"
#include "game/text/Texts.h"

namespace game {

class LocalizedText : public engine::Behaviour<LocalizedText> {
public:
    TextId id = TextId::WindowTitle;

    // The scene builder writes the text when it makes the label (content's LocalizedLabel),
    // so a screen is right in its first frame; from then on the component keeps it right.
    void Start() override { Refresh(true); }
    void LateUpdate() override { Refresh(false); }
    void Refresh(bool always);

private:
    unsigned shownGeneration_ = 0;
};

}  // namespace game
