/*
 * Turns the host's "RewardSuccess" message into a call of Constant::DeliverRewardSuccess, on a
 * single node kept across scenes.
 */
#include "game/host/RewardNode.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/host/Constant.h"

namespace game {

engine::Handle<RewardNode> RewardNode::instance;

void RewardNode::Awake() {
    if (instance && instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        // Leaves before the lines below, so a duplicate neither replaces the instance nor is
        // marked to survive.
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void RewardNode::RewardSuccess() {
    engine::Log::Write("RewardSuccess");
    Constant::DeliverRewardSuccess();
}

bool RewardNode::OnMessage(std::string_view message, std::string_view) {
    if (message != "RewardSuccess") return false;
    RewardSuccess();
    return true;
}

}  // namespace game
