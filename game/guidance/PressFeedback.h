// The answer to a touch on a pressable that is not a button (a card, a mole, a piece, a
// tool): in the frame the finger lands on its object, the object squashes (or lifts, for
// things that are carried) and springs back when the finger leaves. It takes no touch
// itself: the press still goes to the object's own components, which act as before.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class PressFeedback : public engine::Behaviour<PressFeedback> {
public:
    // A tap target shrinks a little under the finger.
    static constexpr float kSquash = 0.9f;
    // A thing picked up to be carried grows a little, as if lifted towards the child.
    static constexpr float kLift = 1.08f;
    // The look stays at least this long, so that a quick tap is seen too (real seconds).
    static constexpr float kMinSeconds = 0.12f;
    // And eases back to rest over this long.
    static constexpr float kReturnSeconds = 0.08f;

    float pressedScale = kSquash;

    bool IsAnswering() const { return answering_; }

    // After the animators, so that the look sits on top of whatever they or the game
    // wrote this frame.
    void LateUpdate() override;
    void OnDisable() override;

private:
    float FactorNow(bool held);
    void Write(float factor);

    bool answering_ = false;  // the object's scale is ours to put back
    bool held_ = false;
    double pressedAt_ = 0;
    double releasedAt_ = 0;
    engine::Vec3 rest_{1, 1, 1};
    engine::Vec3 written_{1, 1, 1};
};

}  // namespace game
