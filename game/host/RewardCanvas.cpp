/*
 * Shows a reward panel over a shared background and takes both down on a click. Start hides
 * everything; ShowThisRewardPanel then finds the panel by its object name, hides the others and
 * leaves the background and the bounce to ShowPanel. The three button handlers all pass through
 * OnCloseBtnClick, and the two reward ones then ask Constant for a video.
 */
#include "game/host/RewardCanvas.h"

#include "engine/core/Log.h"
#include "game/host/Constant.h"
#include "game/host/RewardController.h"
#include "game/host/RewardPanel.h"

namespace game {

namespace {
constexpr const char* kCannotStart = "未找到指定对象，无法初始化";
constexpr const char* kAddIt = "未找到指定对象，请添加后再试";
}  // namespace

void RewardCanvas::Start() {
    if (!rewardPanel) rewardPanel = gameObject()->FindChild(kBackground);
    if (rewardPanel)
        rewardPanel->SetActive(false);
    else
        engine::Log::Write(kCannotStart);
    if (rewardPanels.empty()) {
        engine::Log::Write(kCannotStart);
        return;
    }
    for (auto& p : rewardPanels)
        if (p) p->SetActive(false);
}

void RewardCanvas::ShowThisRewardPanel(const std::string& name) {
    if (rewardPanels.empty()) {
        engine::Log::Write(kAddIt);
        return;
    }
    for (auto& p : rewardPanels) {
        if (!p) continue;
        // The background is raised in ShowPanel, so a name that matches nothing hides every panel
        // and leaves the background as it was.
        if (p->name == name)
            StartCoroutine("show:" + name, ShowPanel(p));
        else
            p->SetActive(false);
    }
}

engine::Routine RewardCanvas::ShowPanel(engine::Handle<engine::GameObject> panel) {
    if (rewardPanel) rewardPanel->SetActive(true);
    if (!panel) co_return;
    if (!RewardController::ShowAnimations()) {
        panel->SetActive(true);
        co_return;
    }
    panel->SetLocalScale({0.1f, 0.1f, 1});
    panel->SetActive(true);
    // Grows from 0.1 by 0.075 a step, so 15 steps take it to about 1.225, past the 1.2 limit; the
    // second loop then shrinks it by 0.05 a step until it is no longer above 1. The handle is
    // tested on each pass because the panel may be destroyed during a wait.
    while (panel && panel->localScale().x < 1.2f) {
        panel->SetLocalScale(panel->localScale() + engine::Vec3{0.075f, 0.075f, 0});
        co_await engine::RealSeconds(0.01);
    }
    while (panel && panel->localScale().x > 1.0f) {
        panel->SetLocalScale(panel->localScale() - engine::Vec3{0.05f, 0.05f, 0});
        co_await engine::RealSeconds(0.01);
    }
}

void RewardCanvas::OnCloseBtnClick(RewardPanel* panel) {
    if (!panel) return;
    panel->gameObject()->SetActive(false);
    if (rewardPanel) rewardPanel->SetActive(false);
    Constant* constant = Constant::instance.get();
    if (!constant) return;
    if (panel->isChangeState) constant->changeState(panel->panelState);
    // The icon is closed whether or not the panel reports a state.
    constant->closeNativeIcon();
}

void RewardCanvas::RewardVideo(RewardPanel* panel, const char* claim) {
    if (!panel) return;
    const int state = panel->panelState;  // the callback may come after the panel is gone
    OnCloseBtnClick(panel);
    if (!Constant::instance) return;
    // The callback keeps `claim` as a bare pointer, so callers must pass text that outlives the
    // video, as the string literals below do.
    Constant::instance->openVideo([claim, state] {
        engine::Log::Write(claim);
        if (state == 1) engine::Log::Write("111");
        if (state == 2) engine::Log::Write("222");
    });
}

void RewardCanvas::OnGetRewardBtnClick(RewardPanel* panel) { RewardVideo(panel, "领取奖励"); }

void RewardCanvas::OnDoubleRewardBtnClick(RewardPanel* panel) { RewardVideo(panel, "领取双倍奖励"); }

}  // namespace game
