// The settings pop-up's switch of the parent gate: a closed lock while the gate is on,
// an open one while it is off. Turning the gate off is itself asked at the gate;
// turning it on is not.
#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class ParentGateSwitch : public engine::Behaviour<ParentGateSwitch> {
public:
    engine::Handle<engine::Image> icon;
    engine::SpriteRef onSprite;
    engine::SpriteRef offSprite;

    void OnEnable() override { Refresh(); }
    // The switch's click.
    void Toggle();
    void Refresh();
};

}  // namespace game
