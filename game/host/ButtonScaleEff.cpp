#include "game/host/ButtonScaleEff.h"

#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace game {

void ButtonScaleEff::OnEnable() {
    // The animator the pulse hands over to; the object gets one when it has none.
    engine::Animator* a = gameObject()->GetComponent<engine::Animator>();
    if (!a) a = gameObject()->AddComponent<engine::Animator>();
    animator = a;
    a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    if (!engine::AnimatorControllers::Global().Apply(kController, *a))
        engine::Log::Write("Resources 未找到指定 AnimatorController ");
    a->SetEnabled(false);
    if (scaleStartValue >= scaleEndValue) {
        engine::Log::Write("缩放参数错误，请重新设置");
        scaleStartValue = 1.0f;
        scaleEndValue = 1.4f;
    }
    StartCoroutine("pulse", Pulse());
}

engine::Routine ButtonScaleEff::Pulse() {
    const engine::Vec3 step{0.01f, 0.01f, 0.01f};
    while (engine::Time::timeScale == 1.0f) {
        engine::GameObject* self = gameObject();
        self->SetLocalScale(isAdd ? self->localScale() + step : self->localScale() - step);
        // A wait in game time that also ends when the clock stops or changes speed: a
        // plain game-time wait would sleep through a pause and never hand over.
        const double until = engine::Time::time + scaleCD;
        co_await engine::WaitUntil([until] { return engine::Time::time >= until || engine::Time::timeScale != 1.0f; });
    }
    if (animator) animator->SetEnabled(true);
}

void ButtonScaleEff::FixedUpdate() {
    const float x = gameObject()->localScale().x;
    if (isAdd && x >= scaleEndValue) isAdd = false;
    if (!isAdd && x <= scaleStartValue) isAdd = true;
}

}  // namespace game
