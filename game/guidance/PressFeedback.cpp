#include "game/guidance/PressFeedback.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

using engine::Input;

float PressFeedback::FactorNow(bool held) {
    const double now = engine::Time::unscaledTime;
    if (held) return pressedScale;
    // A tap shorter than the shortest look still shows it, from the press on.
    const double shownUntil = std::max(releasedAt_, pressedAt_ + kMinSeconds);
    if (now < shownUntil) return pressedScale;
    const float back = std::clamp(float(now - shownUntil) / kReturnSeconds, 0.f, 1.f);
    return pressedScale + (1.f - pressedScale) * back;
}

void PressFeedback::Write(float factor) {
    engine::GameObject* self = gameObject();
    written_ = {rest_.x * factor, rest_.y * factor, rest_.z};
    self->SetLocalScale(written_);
}

void PressFeedback::LateUpdate() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    const bool heldNow = Input::GetMouseButton() && Input::pressedObject() == self;
    if (heldNow && !held_ && Input::GetMouseButtonDown()) {
        // The finger landed on this object this frame.
        if (!answering_) rest_ = self->localScale();
        answering_ = true;
        pressedAt_ = engine::Time::unscaledTime;
    }
    if (held_ && !heldNow) releasedAt_ = engine::Time::unscaledTime;
    held_ = heldNow;
    if (!answering_) return;

    // Whatever set the scale since our last write (an animator, the game's own code) sets
    // the rest the look is taken from.
    if (self->localScale() != written_) rest_ = self->localScale();
    const float factor = FactorNow(held_);
    Write(factor);
    if (!held_ && factor == 1.f) answering_ = false;
}

void PressFeedback::OnDisable() {
    // Hidden while pressed (a mole that was hit): it comes back at rest.
    if (answering_) {
        if (engine::GameObject* self = gameObject(); self && self->localScale() == written_) self->SetLocalScale(rest_);
    }
    answering_ = false;
    held_ = false;
}

}  // namespace game
