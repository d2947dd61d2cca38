// A scroll view: a drag inside it moves its content, a rect child whose anchored
// position changes, along the enabled axes. After release the content keeps its
// velocity and slows down (inertia); at the ends the movement type holds it.
//
//  - Content follows the finger exactly from where the press began (also when the
//    press began on a button in the content and was handed over, see Input.h).
//  - Movement types: Elastic (the default) lets the content be pulled past an end
//    with growing resistance and springs it back in about `elasticity` seconds;
//    Clamped stops it at the ends (and ends the velocity on that axis);
//    Unrestricted never holds it.
//  - Velocity is in the content's parent units (canvas units) per second, measured
//    while dragging and lost by the factor decelerationRate every second after
//    release; below 1 unit per second it stops. A press stops the movement.
//  - Time is unscaled: a scroll view moves also while the game is paused.
//  - The content's bounds are its own rectangle; content smaller than the view counts
//    as the view's size, placed by the content's pivot, so it rests at that side.
//  - Normalised positions: horizontal 0 shows the left end, 1 the right end;
//    vertical 0 the bottom, 1 the top. onValueChanged is raised with them from
//    LateUpdate in frames where the content moved.
//  - Disabled, the scroll view takes no presses or drags and does not move.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Event.h"

namespace engine {

class ScrollRect : public Behaviour<ScrollRect>, public DragHandover {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<GameObject> content;
    Handle<GameObject> viewport;  // null: this object
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity;
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
    float verticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    bool WantsPointer() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    GameObject* View() const;
    bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
    // How far the content must move to be back inside the ends after moving by delta.
    Vec2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, Vec2 delta) const;
    Vec2 LocalCursor(Vec2 screen) const;
    void SetContentPosition(Vec2 p);
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float value);

    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 startCursor_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
};

}  // namespace engine
