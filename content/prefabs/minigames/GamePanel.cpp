/*
 * Builds the frame that the mini-games share and hands its parts back to the caller. The backdrop
 * and the dimming sit on the panel itself, while the game's pieces go on the card, so the opening
 * bounce moves the pieces and leaves the room still.
 */
#include "content/prefabs/minigames/GamePanel.h"

#include "content/prefabs/LevelPieces.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/Ui.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/state/Menu.h"

namespace content {

GamePanelParts GamePanel(std::string_view name, engine::GameObject* parent, int hospital, bool withBar,
                         const std::string& barIcon) {
    GamePanelParts parts;
    parts.panel = engine::GameObject::CreateUI(name, parent);
    parts.panel->StretchToParent();
    Backdrop(parts.panel, "doctor" + std::to_string(hospital), "Room");
    Shade("Dim", parts.panel, engine::Color::Hex(0x4A3A4E, 0.35f));
    parts.card = engine::GameObject::CreateUI("Card", parts.panel);
    parts.card->StretchToParent();
    OpenCloseAnimator(parts.panel, "Card");
    parts.panel->AddComponent<game::Menu>();
    if (withBar) {
        engine::GameObject* bar = ProgressBar("ProgressBar", parts.card, barIcon);
        bar->SetAnchoredPosition({0, -48});  // above the game, clear of its pieces
        bar->SetActive(true);
        // The fill is taken as the bar's first child, so ProgressBar has to keep it there.
        parts.bar = bar->Child(0)->GetComponent<engine::Image>();
    }
    // The panel is already off when the callers add their own pieces and managers to it.
    parts.panel->SetActive(false);
    return parts;
}

}  // namespace content
