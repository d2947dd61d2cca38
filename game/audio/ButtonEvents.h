// The click sound of a button, chosen by the button's name: the hospital arrows swipe,
// the bell rings (and its first child plays "BellRing"), every other button clicks.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ButtonEvents : public engine::Behaviour<ButtonEvents> {
public:
    // Bound to the button's click.
    void PlayButtonSound();
};

}  // namespace game
