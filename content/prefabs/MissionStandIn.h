// Stand-ins for the missions whose own games are still to come (the seven mini-game
// panels, the tweezers, clamp, razor and tick spray, the X-ray plate, the plaster and food
// strips): each shows what it is and has one big "done" button that finishes the mission
// through the level controller, so that every patient can be treated to the end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace content {

class MissionStandIn : public engine::Behaviour<MissionStandIn>, public game::MissionGame {
public:
    enum class Kind {
        Tool,      // an item on the patient or the X-ray plate: the level plays the transition
        MiniGame,  // a mini-game panel shown as the menu: it runs the mini-games' ending itself
        Strip,     // the plaster or food strip: its tray (the parent) goes with it
    };
    Kind kind = Kind::Tool;

    void StartGame() override { finishing_ = false; }
    void OnEnable() override;
    // The done button. A mission ends once, however often the button is pressed.
    void Done();

private:
    // The mini-games' ending: success sparkles, the transition, the doctor menu again,
    // then the level moves on.
    engine::Routine MiniGameCompleted();
    engine::Routine HideTrayUnderTransition();
    bool finishing_ = false;
};

// On the done button (below its stand-in): the click finishes the stand-in's mission.
// Wired when the button wakes, so that copies of a patient template each reach their own.
class StandInDoneButton : public engine::Behaviour<StandInDoneButton> {
public:
    void Awake() override;
};

}  // namespace content
