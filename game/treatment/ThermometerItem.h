// The thermometer: dropped on the mouth it is pinned there, the mouth opens, and the
// patient's thermometer bar fills by itself; a full bar ends the mission. It works
// whenever it touches the mouth, also after the finger has let go.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class ThermometerItem : public engine::Behaviour<ThermometerItem> {
public:
    static constexpr float kFillStep = 0.02f;
    static constexpr float kFillStepSeconds = 0.02f;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Started by its name; a fill under way is not started again.
    engine::Routine FillThermometerCoroutine();
};

}  // namespace game
