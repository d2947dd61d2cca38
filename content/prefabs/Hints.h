// The hint hand of a screen (game/guidance/HintHand.h) with what every screen shares: the
// button that goes on in an open pop-up, and quiet while the curtain or a pop-up moves.
// Screen builders add their own targets after these.
#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {
class GameObject;
}
#include "game/guidance/HintHand.h"

namespace game {
class MenuManager;
}  // namespace game

namespace content {

// "HintHand": an overlay over the whole screen, at the scene's root.
game::HintHand* HintHandOverlay(engine::GameObject* canvas, game::MenuManager* menus);

// The guidance layer's search, named here as the screens' hint rules use it.
using game::FindActiveNamed;

// The first active child of `parent`, or null.
engine::GameObject* FirstActiveChild(engine::GameObject* parent);

// True while the object is active and lies at least partly on screen (a wipe or a curtain
// that is passing).
bool OnScreen(const engine::GameObject* obj);

}  // namespace content
