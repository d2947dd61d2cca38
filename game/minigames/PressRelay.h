// Passes the presses and releases that land on its object on to whoever the scene names:
// a touch area that stands for a control drawn elsewhere (the finger that moves the hole
// of the seek-and-destroy game lands on the panel behind the bacteria).
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

class PressRelay : public engine::Behaviour<PressRelay> {
public:
    std::function<void()> down, up;

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override {
        if (down) down();
    }
    void OnPointerUp(const engine::PointerEvent&) override {
        if (up) up();
    }
};

}  // namespace game
