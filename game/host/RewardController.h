// The reward panels' owner: one surviving object with a portrait and a landscape canvas
// of reward panels, of which it shows the one that fits the game. Asked to report a
// state, it either reports it to the host or, with rewarded videos on, shows a reward
// panel and the host's advert icons instead.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class RewardCanvas;

class RewardController : public engine::Behaviour<RewardController> {
public:
    static constexpr const char* kPortrait = "RewardCanvas_Portrait";
    static constexpr const char* kLandscape = "RewardCanvas_Landscape";
    static engine::Handle<RewardController> Instance;

    bool isPortrait = true;
    bool isShowAni = true;
    bool isDelayShows = true;
    bool isReward = false;
    engine::Handle<RewardCanvas> currentCanvas;

    // Takes the instance and survives scene loads.
    void Awake() override;
    // Picks the canvas (logs "未找到指定 Canvas " when either is missing) and asks the
    // host whether rewarded videos are on.
    void Start() override;

    // An empty `rewardPanel` stands for none.
    void ChangeThePanelState(int state, const std::string& rewardPanel);

    // The flags of the instance, or their defaults when there is none.
    static bool ShowAnimations();
    static bool DelayShows();
};

}  // namespace game
