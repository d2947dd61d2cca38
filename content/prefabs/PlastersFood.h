// The plaster and food trays of the doctor menu and the pieces that follow the finger.
// A press on a tray piece records its picture and asks the level for a following piece
// (LevelManager::CreatePlaster / CreateFood), which the child then carries to a shaved
// wound or to the mouth. Positions are reference pixels from the centre of the parent, y up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// The plasters' pictures (item_plaster_1 ... _6) and the foods' (colour emoji, registered
// by RegisterFoodSprites as "food_<name>").
const std::vector<std::string>& PlasterSprites();
const std::vector<std::string>& FoodSprites();
void RegisterFoodSprites();

struct Tray {
    engine::GameObject* plate = nullptr;   // the level's plate holder (no picture of its own)
    engine::GameObject* scroll = nullptr;  // the mission object, with the ScrollRect and the tray picture
};

// "PlastersPlate" holding "PlastersScrollRect" with the pieces "Plaster1" ...; and
// "FoodPlate" holding "FoodScrollRect" with "Food1" .... Both inactive.
Tray PlastersTray(engine::GameObject* parent, engine::Vec2 at);
Tray FoodTray(engine::GameObject* parent, engine::Vec2 at);

// The level's templates of the following pieces: "Plaster" and "Food" (createdPlaster set).
engine::GameObject* FollowingPlaster();
engine::GameObject* FollowingFood();

inline constexpr float kTrayWidth = 1180.f;
inline constexpr float kTrayHeight = 176.f;

}  // namespace content
