#include "content/prefabs/Hints.h"

#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/guidance/HintHand.h"
#include "game/state/Menu.h"
#include "game/state/MenuManager.h"

namespace content {

using engine::GameObject;
using engine::Handle;

GameObject* FirstActiveChild(GameObject* parent) {
    if (!parent || !parent->activeInHierarchy()) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->activeInHierarchy()) return parent->Child(i);
    return nullptr;
}

bool OnScreen(const GameObject* obj) {
    if (!obj || !obj->activeInHierarchy()) return false;
    const game::ScreenBox box = game::HintHand::BoxOf(*obj, {0, 0});
    const engine::Vec2 half = box.size * 0.5f;
    return box.centre.x + half.x > 0 && box.centre.x - half.x < engine::kReferenceWidth && box.centre.y + half.y > 0 &&
           box.centre.y - half.y < engine::kReferenceHeight;
}

namespace {

// What goes on in each pop-up: the OK of a message, collecting a reward, going back to
// play; the close button last. A parent's gate is for grown-ups and gets no hint.
std::optional<game::HintTarget> PopUpButton(const Handle<game::MenuManager>& menus) {
    if (!menus || !menus->PopUpSettled()) return std::nullopt;  // not while it opens or closes
    GameObject* popUp = nullptr;
    if (menus->messagePopup && menus->messagePopup->activeInHierarchy())
        popUp = menus->messagePopup.get();
    else if (menus->currentPopUpMenu)
        popUp = menus->currentPopUpMenu->gameObject();
    if (!popUp || FindActiveNamed(popUp, {"ParentGate"})) return std::nullopt;
    GameObject* button = FindActiveNamed(popUp, {"ButtonOK", "CollectButton", "WatchButton", "ResumeButton",
                                                 "RestartButton", "PlayButton", "DoneButton", "CloseButton"});
    if (!button) return std::nullopt;
    return game::HintTarget{button, {}};
}

}  // namespace

game::HintHand* HintHandOverlay(GameObject* canvas, game::MenuManager* menus) {
    GameObject* root = GameObject::CreateUI("HintHand", nullptr, {engine::kReferenceWidth, engine::kReferenceHeight});
    auto* hint = root->AddComponent<game::HintHand>();
    Handle<game::MenuManager> manager = menus;
    hint->AddRule("popup", [manager] { return PopUpButton(manager); });
    // An open pop-up owns the screen: nothing below it is pointed at.
    hint->AddRule("popup-blocks", [manager]() -> std::optional<game::HintTarget> {
        if (manager && manager->popupOpened) return game::HintTarget::HoldBack();
        return std::nullopt;
    });
    hint->AddQuiet([manager] { return manager && manager->popupOpened && !manager->PopUpSettled(); });
    // The curtain is built after the screen's menus; it is looked up when asked.
    Handle<GameObject> screen = canvas;
    hint->AddQuiet([screen] { return screen && OnScreen(screen->FindChild("Loading/Curtain")); });
    return hint;
}

}  // namespace content
