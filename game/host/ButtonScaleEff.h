// A button that breathes: its scale grows and shrinks between two values while the game
// clock runs at normal speed; once the clock is paused or changed, the animator's own
// pulse (loaded from "My/Animations/Controller/ButtonScale", in real time) takes over.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class ButtonScaleEff : public engine::Behaviour<ButtonScaleEff> {
public:
    static constexpr const char* kController = "My/Animations/Controller/ButtonScale";

    float scaleStartValue = 1.0f;
    float scaleEndValue = 1.4f;
    float scaleCD = 0.015f;
    engine::Handle<engine::Animator> animator;
    bool isAdd = true;

    void OnEnable() override;
    // Turns the pulse round at its ends.
    void FixedUpdate() override;

private:
    engine::Routine Pulse();
};

}  // namespace game
