// The language picker of the settings pop-up: a button that shows the language on screen
// in its own name and opens a list of every language the game has, each written in itself,
// so a parent finds theirs whatever the screen says now. A pick is saved as the player's
// choice (Language::Choose) and every text on screen follows at once. Not behind the parent
// gate: choosing a language leaves nothing.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class LanguagePicker : public engine::Behaviour<LanguagePicker> {
public:
    // The list (hidden until opened), the tick beside each language in kLanguages order,
    // and the button's label.
    engine::Handle<engine::GameObject> list;
    std::vector<engine::Handle<engine::GameObject>> ticks;
    engine::Handle<engine::Text> label;

    // Whether a picker's list is on screen (the back key then closes the list alone).
    static bool ListShown();

    void Start() override;
    // The back key closes the open list.
    void Update() override;
    void LateUpdate() override;
    // The pop-up closing takes the list with it: it is closed when the pop-up comes back.
    void OnDisable() override;

    void Open();
    void Close();
    // Chooses the language at `index` of kLanguages and closes the list.
    void Pick(size_t index);
    bool listShown() const;

private:
    void Refresh();
    unsigned shownGeneration_ = 0;
};

}  // namespace game
