// One bone part or bone slot of the bone puzzle. A part that is pressed switches its
// trigger on, so only a held part can touch a slot; touching the slot with its own
// `boneIndex` glides it in and counts a point. A released part goes back to where it
// started, unless it was let go within 2 units of it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class BonePartScript : public engine::Behaviour<BonePartScript> {
public:
    int boneIndex = 0;
    bool boneMatched = false;
    engine::Vec3 startPosition;  // local, taken when created
    bool holdingThisPart = false;
    bool part = false;  // true on a part, false on a slot

    void Awake() override;
    // Back to the start of a game: free, at its start, collider off, nothing running.
    void ResetPart(float draggingSpeed);
    void ReturnToStartPosition();

    bool WantsPointer() const override { return part; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { Released(); }
    // A part held when the game is paused is let go, as a lifted finger would.
    void OnApplicationPause(bool paused) override {
        if (paused) Released();
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Released();
    void SetColliderOn(bool on);
    engine::Routine GoToAppropriatePosition(engine::Vec3 target);
    engine::Routine ReturnToStartPositionCoroutine();
};

}  // namespace game
