// A pupil that follows the pointer: while the pointer is held, it moves toward the
// pointer's direction from its rest point, at most `limit` away; otherwise back to
// the rest point. Offsets are in the local units of the pupil's parent (canvas units
// for a patient on a canvas), so `limit` is the radius the pupil may move inside its
// eye. `factor` scales the pointer's distance before the limit and is the speed
// (fraction of the way per second).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class EyesFollow : public engine::Behaviour<EyesFollow> {
public:
    engine::Handle<engine::GameObject> reference;  // the rest point
    float factor = 20;
    float limit = 50;

    void LateUpdate() override;
};

}  // namespace game
