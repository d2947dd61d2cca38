// Operations that animation events call by name: removing the animated object (or its
// parent) when an animation is over, and the effects of the bacteria and loading
// animations. The event's name arrives as a message (see OnMessage).
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class SceneObjectEvents : public engine::Behaviour<SceneObjectEvents> {
public:
    void DestroyParentSceneObject();
    void DestroySceneObject();
    void PlayMouthBacteriaJumpSound();
    void PlayBacteriaSquashedSound();
    void PlayLoadingSwooshSound();
    void PlayLoadingTextComeSound();
    void PLayLoadingTextJumpSound();

    // Runs the operation of that name; false for any other name.
    bool OnMessage(std::string_view message, std::string_view argument) override;
};

}  // namespace game
