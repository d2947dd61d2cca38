// A button: a pointer target that raises onClick when a press is released over it.
// It answers a press at once by shrinking its object to pressedScale and back on
// release, and shows itself a little darker (its target image tinted) while it is not
// interactable.
//
//  - A click needs the button enabled, interactable, and not inside a CanvasGroup that
//    is not interactable (the pointer raycast reports that), with the release over it.
//  - A button that is not interactable still takes presses, so nothing below it does;
//    it neither shrinks nor clicks.
//  - The shrink is skipped while an Animator on the object or above it plays a state
//    that drives this object's scale: the animator writes the scale every frame, and
//    game code running between the press and the animators would see a scale that
//    belongs to neither.
//  - The tint multiplies the image's colour once when the button stops being
//    interactable (checked in LateUpdate, after animators) and puts the colour back
//    when it is interactable again, unless something else has changed the colour
//    meanwhile: then that colour stays.
//  - A press that turns into a drag is handed to a scroll view above the button
//    (see DragHandover in Input.h): the button releases and does not click.
//  - On click the button becomes EventSystem::current's selection before the
//    listeners run.
#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Event.h"

namespace engine {

class Button : public Behaviour<Button>, public DragHandover {
public:
    Event<> onClick;
    bool interactable = true;
    Handle<Image> targetGraphic;  // null: the Image on the button's object
    float pressedScale = 0.9f;
    Color disabledTint{0.78f, 0.78f, 0.78f, 1};

    bool IsPressed() const { return pressed_; }

    bool WantsPointer() const override { return true; }
    bool YieldsDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Image* Target() const;
    bool ScaleIsAnimated() const;
    void Release();
    void SyncTint();
    void RemoveTint();

    bool pressed_ = false;
    bool squashed_ = false;
    Vec3 restScale_{1, 1, 1};
    bool tinted_ = false;
    Handle<Image> tintedImage_;
    Color untintedColor_;
    Color tintedColor_;
};

}  // namespace engine
