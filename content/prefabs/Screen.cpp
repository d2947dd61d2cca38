/*
 * Assembles the common start of a screen in a fixed order, persistent objects before the scene's
 * own camera and canvas, and hands back the pieces later building steps need.
 */
#include "content/prefabs/Screen.h"

#include "content/prefabs/Persistent.h"
#include "content/prefabs/Ui.h"
#include "engine/scene/GameObject.h"
#include "game/state/MenuManager.h"
#include "game/state/StateNames.h"

namespace content {

Screen StartScreen(const std::string& background) {
    PersistentObjects();
    Screen s;
    s.camera = MainCamera();
    s.canvas = CanvasRoot();
    s.menus = s.canvas->GetComponent<game::MenuManager>();
    if (!background.empty()) Backdrop(s.canvas, background);
    return s;
}

engine::GameObject* BackButton(engine::GameObject* canvas) {
    // The empty handler adds no listener, so the button starts with its click sound alone.
    return RoundButton(game::names::kBackButton, canvas, ButtonFace::Sky, "icon_back", {-548, 268}, 128, {});
}

}  // namespace content
