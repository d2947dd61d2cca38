// What every screen starts with: the surviving objects, the main camera and the canvas
// with its menu manager and background picture.
#pragma once

#include <string>

namespace engine {
class GameObject;
}
namespace game {
class MenuManager;
}

namespace content {

struct Screen {
    engine::GameObject* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    game::MenuManager* menus = nullptr;
};

// `background` names the sprite stretched over the canvas; empty for none.
Screen StartScreen(const std::string& background);

// The round back button at the top left ("BackButton"), the same on every screen.
engine::GameObject* BackButton(engine::GameObject* canvas);

}  // namespace content
