// "CraneGame": a toy crane machine. The crane's arm swings over five friendly creatures;
// a tap sends the claw down to pick one up.
#pragma once

namespace engine {
class GameObject;
}
namespace game {
class MenuManager;
}

namespace content {

engine::GameObject* CranePanel(engine::GameObject* parent, int hospital, game::MenuManager* menus);

}  // namespace content
