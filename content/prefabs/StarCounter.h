// The star counter of the screens: a star with the player's star count beside it
// (kept up to date by game::StarCountText).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// "StarsHolder" with "Star" and "StarsText".
engine::GameObject* StarCounter(engine::GameObject* parent, engine::Vec2 position);

}  // namespace content
