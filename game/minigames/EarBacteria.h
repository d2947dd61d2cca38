// One bacterium of the seek-and-destroy game: it drifts at a fixed velocity, turns
// straight back at the edges of its area, and is squashed when tapped (once).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class EarBacteria : public engine::Behaviour<EarBacteria> {
public:
    bool alreadyDestroyed = false;
    engine::Vec3 directionVector;  // world units added at each physics step
    float movingSpeed = 0.01f;

    // A random first direction.
    void Awake() override;
    // Moves by directionVector and reverses it at or past an edge of the area.
    void FixedUpdate() override;
    void EarBacteriaClicked();

    // A tap is a press on the bacterium.
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { EarBacteriaClicked(); }
};

// The random direction a bacterium starts with: each axis uniform in [-speed, speed].
engine::Vec3 RandomDrift(float speed);

}  // namespace game
