// The viewing hole of the seek-and-destroy game: while a finger is down anywhere, the
// hole glides toward it (ever more slowly as it gets close), except for a moment after
// each kill, when it rests so the child sees the squash.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class HoleControls : public engine::Behaviour<HoleControls> {
public:
    float holeMovingSpeed = 6;  // fraction per second at 96 dpi
    engine::Handle<engine::CanvasGroup> holeCanvasGroup;
    bool holdingMouseDown = false;

    void Awake() override { holdingMouseDown = false; }
    void Update() override;
    void MouseDown() { holdingMouseDown = true; }
    void MouseUp() { holdingMouseDown = false; }
};

}  // namespace game
