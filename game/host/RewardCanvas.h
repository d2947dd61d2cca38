// One canvas of reward panels: a shared background ("RewardPanel") and the panels it
// shows one at a time with a bounce in real time, so a paused game clock never stops it.
// The panels' buttons close them, or close them and play a rewarded video.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class RewardPanel;

class RewardCanvas : public engine::Behaviour<RewardCanvas> {
public:
    static constexpr const char* kBackground = "RewardPanel";

    std::vector<engine::Handle<engine::GameObject>> rewardPanels;
    engine::Handle<engine::GameObject> rewardPanel;

    // Finds and hides the background and hides every panel; a missing background or an
    // empty panel list logs "未找到指定对象，无法初始化".
    void Start() override;

    void ShowThisRewardPanel(const std::string& rewardPanel);
    void OnCloseBtnClick(RewardPanel* panel);
    void OnGetRewardBtnClick(RewardPanel* panel);
    void OnDoubleRewardBtnClick(RewardPanel* panel);

private:
    engine::Routine ShowPanel(engine::Handle<engine::GameObject> panel);
    void RewardVideo(RewardPanel* panel, const char* claim);
};

}  // namespace game
