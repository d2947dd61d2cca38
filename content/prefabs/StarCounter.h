// The star counter of the screens: a star with the player's star count beside it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// Keeps the Text on its object showing GlobalVariables::numberOfStars.
class StarCountText : public engine::Behaviour<StarCountText> {
public:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    int shown_ = -1;
};

// "StarsHolder" with "Star" and "StarsText".
engine::GameObject* StarCounter(engine::GameObject* parent, engine::Vec2 position);

}  // namespace content
