/*
 * Squashes a button while it is held, tints its image while it is not interactable, and turns a
 * click into a selection and an onClick call. Each effect stores the value it replaces, with a
 * flag saying that it is in force, so undoing twice is harmless. Release and RemoveTint do the
 * undoing, and LateUpdate compares the state with interactable each frame, so a change to that
 * field needs no notification.
 */
#include "engine/ui/Button.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Image* Button::Target() const {
    if (Image* img = targetGraphic.get()) return img;
    return gameObject() ? gameObject()->GetComponent<Image>() : nullptr;
}

bool Button::ScaleIsAnimated() const {
    const GameObject* self = gameObject();
    for (const GameObject* o = self; o; o = o->Parent())
        for (Animator* a : o->GetComponents<Animator>())
            if (a->Animates(self, AnimProperty::Scale) || a->Animates(self, AnimProperty::LocalScaleX) ||
                a->Animates(self, AnimProperty::LocalScaleY))
                return true;
    return false;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable || pressed_) return;
    pressed_ = true;
    // pressed_ stays set without squashed_, so Release will not overwrite a scale that an Animator
    // drives.
    if (ScaleIsAnimated()) return;
    GameObject* o = gameObject();
    restScale_ = o->localScale();
    o->SetLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
    squashed_ = true;
}

void Button::Release() {
    if (squashed_) {
        if (GameObject* o = gameObject()) o->SetLocalScale(restScale_);
        squashed_ = false;
    }
    pressed_ = false;
}

void Button::OnPointerUp(const PointerEvent&) { Release(); }

void Button::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    if (EventSystem::current) EventSystem::current->SetSelectedGameObject(gameObject());
    onClick.Invoke();
}

void Button::OnEnable() {
    // A copy of a button taken while it was held starts released.
    Release();
    SyncTint();
}

void Button::OnDisable() {
    Release();
    RemoveTint();
}

void Button::LateUpdate() {
    if (pressed_ && !interactable) Release();
    SyncTint();
}

void Button::SyncTint() {
    Image* img = interactable ? nullptr : Target();
    if (tinted_ && tintedImage_.get() != img) RemoveTint();
    if (!img || tinted_) return;
    untintedColor_ = img->color;
    img->color = untintedColor_ * disabledTint;
    tintedColor_ = img->color;
    tintedImage_ = img;
    tinted_ = true;
}

void Button::RemoveTint() {
    if (!tinted_) return;
    // Restores the colour only if it is still the one the tint wrote; a colour set by other code
    // in the meantime stays.
    if (Image* img = tintedImage_.get(); img && img->color == tintedColor_) img->color = untintedColor_;
    tintedImage_.reset();
    tinted_ = false;
}

}  // namespace engine
