// What every arcade screen is made of: the background on a canvas of its own behind the
// play field (the games' pieces are world sprites), the head-up canvas above it with the
// clock, the score and the pause button, the pause pop-up and the game-over pop-up with
// the score, the best score and its celebration; and the picture pool the games deal from.
#pragma once

#include <string>
#include <vector>

#include "content/prefabs/Screen.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace game {
class HintHand;
class ArcadeGame;
class Timer;
}  // namespace game

namespace content {

// Sorting orders: the background canvas, the play field's layers, the head-up canvas.
inline constexpr int kArcadeBackgroundOrder = -10;
inline constexpr int kArcadeFieldOrder = 0;
inline constexpr int kArcadeHudOrder = 20;

struct ArcadeScreen {
    Screen screen;
    game::Timer* clock = nullptr;                 // "Canvas/Hud/ClockBadge/Clock"
    engine::Text* score = nullptr;                // "Canvas/Hud/ScoreBadge/Score"
    engine::GameObject* pausePopUp = nullptr;     // "Canvas/PopUps/PausePopUp"
    engine::GameObject* gameOverPopUp = nullptr;  // "Canvas/PopUps/GameOverPopUp"
    game::HintHand* hint = nullptr;               // "HintHand": each game adds its first gesture
};

// Builds the screen around `game`, whose object must already exist (the clock takes its
// starting time when it is created, after the game). Wires the game's pause pop-up,
// game-over texts and badge, and the clock's game-over pop-up.
ArcadeScreen StartArcadeScreen(const std::string& background, game::ArcadeGame* game);

// The pictures the games deal (animals, fruit, toys), as emoji sprites named "pic_<thing>"
// at their natural size (84 px; a renderer may draw them larger): the games compare them
// by name.
std::vector<engine::SpriteRef> ArcadePictures();

// A world object with a sprite renderer at `order` (a piece of a play field).
engine::GameObject* FieldSprite(std::string_view name, engine::GameObject* parent, const std::string& sprite, int order,
                                engine::Vec3 position = {});

}  // namespace content
