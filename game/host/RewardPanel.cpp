/*
 * Hides the close button each time the panel is enabled, then brings it back after a wait and lets
 * it grow, with the wait and the growth each depending on a RewardController flag.
 */
#include "game/host/RewardPanel.h"

#include "engine/core/Log.h"
#include "game/host/RewardController.h"

namespace game {

void RewardPanel::OnEnable() {
    if (!closeBtn) closeBtn = gameObject()->FindChild(kCloseButton);
    if (!closeBtn) {
        engine::Log::Write("未找到指定对象，请添加后再试");
        return;
    }
    StartCoroutine("closeButton", ShowCloseButton());
}

engine::Routine RewardPanel::ShowCloseButton() {
    if (closeBtn) closeBtn->SetActive(false);
    if (RewardController::DelayShows()) co_await engine::RealSeconds(delayTime);
    if (!closeBtn) co_return;
    if (!RewardController::ShowAnimations()) {
        closeBtn->SetActive(true);
        co_return;
    }
    closeBtn->SetLocalScale({0.1f, 0.1f, 1});
    closeBtn->SetActive(true);
    // From 0.1 in steps of 0.1, full size takes about nine passes.
    while (closeBtn && closeBtn->localScale().x < 1.0f) {
        co_await engine::RealSeconds(0.005);
        // Tested again because the button may be destroyed during the wait.
        if (closeBtn) closeBtn->SetLocalScale(closeBtn->localScale() + engine::Vec3{0.1f, 0.1f, 0});
    }
}

}  // namespace game
