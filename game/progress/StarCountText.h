// A star count on screen: keeps the Text on its object showing the player's stars
// (GlobalVariables::numberOfStars), rewritten only when the count changes.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class StarCountText : public engine::Behaviour<StarCountText> {
public:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    int shown_ = -1;
};

}  // namespace game
