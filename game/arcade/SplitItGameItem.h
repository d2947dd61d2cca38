// A split-it picture: a target (missionItem, never dragged) or one of the loose pictures
// (named "Item"), which is dragged onto the targets and glides home when let go. A target
// tells a loose picture touching it whether it carries the same picture.
//
// Only targets mark the loose pictures they touch: two loose pictures passing over each
// other are no drop on a wrong target.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class SplitItGameItem : public engine::Behaviour<SplitItGameItem> {
public:
    bool missionItem = false;
    engine::Vec3 returningPoint;
    bool objectMatched = false;
    bool insideAppropriateObject = false;
    bool insideUnappropriateObject = false;
    bool dragging = false;

    void Awake() override;
    // Glides home while not held (loose pictures only).
    void Update() override;

    // Sets the picture's alpha to 0.3 (for scene bindings).
    void ChangeColorForMatchedMissionObject();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool WantsPointer() const override { return !missionItem; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerDrag(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

private:
    void FollowPointer();
};

}  // namespace game
