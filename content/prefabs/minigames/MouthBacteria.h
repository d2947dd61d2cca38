// "MouthMiniGame": the patient's wide open mouth, where little bacteria pop up and hop
// until a finger squashes them.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* MouthBacteriaPanel(engine::GameObject* parent, int hospital);

}  // namespace content
