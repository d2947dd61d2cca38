// The drag component of every draggable piece of the treatment level (medical items,
// mini-game pieces, plasters, the thermometer): it follows the pointer while held,
// glides back to its rest position when let go, and lights the place where the item
// belongs while it is pressed.
//
// Units: startPosition is a world position (only x and y are used; the rest depth is
// 20); offsetVector is added to the pointer's screen position, in reference pixels
// with y down (its z is not used: the goal is taken at depth 10 from the camera).
// The drag step is wired to the engine's drag event (OnPointerDrag calls OnDrag).
// A press while a pop-up is open is ignored. A switched-off drag component takes no
// presses and does not return the item.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class ItemDragScritp : public engine::Behaviour<ItemDragScritp> {
public:
    static constexpr float kRestDepth = 20.f;

    float draggingSpeed = 0;
    bool isHoldingItem = false;
    engine::Vec3 startPosition;
    engine::Vec3 offsetVector;
    bool returnToStartPosition = false;

    // Clears isHoldingItem, then SetStartPosition.
    void Awake() override;
    // Items whose rule keeps their wake-up place ("Potion", "Drill", "Polisher",
    // "FixMaterial") take their current position as rest.
    void SetStartPosition();

    // Moves toward the pointer by the fraction draggingSpeed x frame time (while held).
    void OnDrag();
    // Glides home when not held and returnToStartPosition is set.
    void LateUpdate() override;

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerDrag(const engine::PointerEvent&) override { OnDrag(); }
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    void OnApplicationPause(bool) override { Release(); }
    // Switched off (an item on its place) or hidden: it no longer holds the item.
    void OnDisable() override { Release(); }

private:
    void LightTarget(bool on);
    void Release();
};

}  // namespace game
