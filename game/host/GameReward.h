// A cool-down for a rewarded offer: pressing one of its buttons hides the offer
// (RewardProps) for 30 seconds, so videos cannot be chained one after another.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class GameReward : public engine::Behaviour<GameReward> {
public:
    static constexpr float kCoolDownSeconds = 30;

    std::vector<engine::Handle<engine::Button>> btns;
    float time = 0;
    bool isShow = false;
    engine::Handle<engine::GameObject> RewardProps;

    // Gives every button of btns the listener that starts the cool-down.
    void Start() override;
    // Counts the cool-down in game time while it runs.
    void Update() override;
    // The end of the cool-down: the offer shows again.
    void BtnTimeCloss();
};

}  // namespace game
