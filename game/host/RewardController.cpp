/*
 * Decides whether a game state is reported to the host or answered with a reward panel. Awake
 * registers the instance, Start picks the canvas and reads the reward setting, and
 * ChangeThePanelState relies on both.
 */
#include "game/host/RewardController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "game/host/Constant.h"
#include "game/host/RewardCanvas.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] { RewardController::Instance.reset(); }};
}  // namespace

engine::Handle<RewardController> RewardController::Instance;

void RewardController::Awake() {
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RewardController::Start() {
    engine::GameObject* portrait = gameObject()->FindChild(kPortrait);
    engine::GameObject* landscape = gameObject()->FindChild(kLandscape);
    if (!portrait || !landscape) {
        // Returning here skips the reward setting, so isReward keeps its default of false unless
        // set elsewhere, and states go straight to the host.
        engine::Log::Write("未找到指定 Canvas ");
        return;
    }
    portrait->SetActive(isPortrait);
    landscape->SetActive(!isPortrait);
    currentCanvas = (isPortrait ? portrait : landscape)->GetComponent<RewardCanvas>();
    // Read once, so Constant must have its instance by now; otherwise rewards are off.
    isReward = Constant::instance && Constant::instance->getReward();
}

void RewardController::ChangeThePanelState(int state, const std::string& rewardPanel) {
    Constant* constant = Constant::instance.get();
    if (!isReward || rewardPanel.empty()) {
        if (constant) constant->changeState(state);
    } else if (state == 1 && constant && constant->getChannel() == "vivo") {
        // On this channel state 1 is reported even with rewards on and a panel named.
        constant->changeState(1);
    } else {
        if (currentCanvas) currentCanvas->ShowThisRewardPanel(rewardPanel);
        if (constant) constant->openNativeIcon();
    }
}

bool RewardController::ShowAnimations() { return !Instance || Instance->isShowAni; }
bool RewardController::DelayShows() { return !Instance || Instance->isDelayShows; }

}  // namespace game
