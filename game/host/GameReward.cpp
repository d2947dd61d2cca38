/*
 * Hides the offer on a button press and adds up frame time in Update until the cool-down is over.
 */
#include "game/host/GameReward.h"

#include "engine/core/Time.h"

namespace game {

void GameReward::Start() {
    engine::Handle<GameReward> self = this;
    for (auto& b : btns) {
        if (!b) continue;
        b->onClick.AddListener([self] {
            if (!self) return;
            self->isShow = true;
            if (self->RewardProps) self->RewardProps->SetActive(false);
        });
    }
}

void GameReward::Update() {
    // A press while the count runs does not restart it, since time is reset only at its end.
    if (!isShow) return;
    time += engine::Time::deltaTime;
    if (time >= kCoolDownSeconds) {
        isShow = false;
        BtnTimeCloss();
        time = 0;
    }
}

void GameReward::BtnTimeCloss() {
    if (RewardProps) RewardProps->SetActive(true);
}

}  // namespace game
