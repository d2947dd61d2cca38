// A reward panel: the state it reports when closed and its close button, which appears
// only after delayTime seconds of real time (a paused game clock does not hold it back)
// and then grows in.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class RewardPanel : public engine::Behaviour<RewardPanel> {
public:
    static constexpr const char* kCloseButton = "CloseBtn";

    int panelState = 1;
    bool isChangeState = true;
    engine::Handle<engine::GameObject> closeBtn;
    float delayTime = 3.0f;

    // Starts the close button's delayed appearance each time the panel shows; without a
    // close button (none set, no child "CloseBtn") it logs "未找到指定对象，请添加后再试".
    void OnEnable() override;

private:
    engine::Routine ShowCloseButton();
};

}  // namespace game
