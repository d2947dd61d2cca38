// The frame every in-level mini-game panel is built in: a menu of the level (a Menu with
// "IsOpen", opening with a bounce of its "Card"), the hospital's doctor room dimmed behind
// it, and optionally the game's progress bar at the top of the screen.
#pragma once

#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace content {

struct GamePanelParts {
    engine::GameObject* panel = nullptr;  // hidden; the level shows it as its menu
    engine::GameObject* card = nullptr;   // "Card": full screen, holds the game's pieces
    engine::Image* bar = nullptr;         // the bar's fill (empty), or null without a bar
};

GamePanelParts GamePanel(std::string_view name, engine::GameObject* parent, int hospital, bool withBar,
                         const std::string& barIcon = "heart");

}  // namespace content
