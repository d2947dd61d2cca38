// "BonesPuzzleGame": an X-ray viewer showing a leg with four empty bone places, and the
// four loose bones beside it on a plate, to be dragged each onto its own place.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* BonePuzzlePanel(engine::GameObject* parent, int hospital);

}  // namespace content
