// The buttons of the arcade selection: each opens its arcade scene by name.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class PlayMiniGame : public engine::Behaviour<PlayMiniGame> {
public:
    // Bound to a button with the scene's name as argument.
    void ActivateMiniGame(const std::string& sceneName);

    // The game the button opens: its pictures, game-over pop-up included, are made ahead
    // once the selection is up, so the game opens without a stall.
    std::string gameScene;
    void Start() override;
};

}  // namespace game
