// Stand-ins for the seven mini-games still to come: each panel shows what it is and has
// one big "done" button that finishes the mission the way a mini-game ends (success
// sparkles, the transition, the doctor menu again), so that every patient can be treated
// to the end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace content {

class MissionStandIn : public engine::Behaviour<MissionStandIn>, public game::MissionGame {
public:
    void StartGame() override { finishing_ = false; }
    void OnEnable() override;
    // The done button. A mission ends once, however often the button is pressed.
    void Done();

private:
    // The mini-games' ending: success sparkles, the transition, the doctor menu again,
    // then the level moves on.
    engine::Routine MiniGameCompleted();
    bool finishing_ = false;
};

// On the done button (below its stand-in): the click finishes the stand-in's mission.
// Wired when the button wakes, so that copies of a patient template each reach their own.
class StandInDoneButton : public engine::Behaviour<StandInDoneButton> {
public:
    void Awake() override;
};

}  // namespace content
