// "MagicPotionGame": a bubbling cauldron, a recipe card with the potions to brew, and a
// shelf of eight potions of different colours and bottles to pour in.
#pragma once

namespace engine {
class GameObject;
}
namespace game {
class LevelManager;
}

namespace content {

// Also sets the level's potionPouringPosition: the place over the cauldron.
engine::GameObject* MagicPotionPanel(engine::GameObject* parent, int hospital, game::LevelManager* level);

}  // namespace content
