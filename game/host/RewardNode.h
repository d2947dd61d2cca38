// The one receiver of the host's message "RewardSuccess" (the end of a rewarded video).
// It lives on the scene object "RewardNode", which survives scene loads, and pays the
// callback of the latest video exactly once. It keeps no reset key of its own: a
// child's saved stars must never be one key press away from gone.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class RewardNode : public engine::Behaviour<RewardNode> {
public:
    static constexpr const char* kObjectName = "RewardNode";
    static engine::Handle<RewardNode> instance;

    // The first one becomes the instance and survives scene loads; a later copy (a scene
    // that brings its own) removes itself, so the host always reaches the same one.
    void Awake() override;

    // Logs "RewardSuccess" and fires the latest video's callback, once.
    void RewardSuccess();

    bool OnMessage(std::string_view message, std::string_view argument) override;
};

}  // namespace game
