/*
 * Each late frame picks a goal for the pupil, either the rest point or an offset from it toward
 * the held pointer, and moves the pupil part of the way there, leaving its local depth as it was.
 */
#include "game/treatment/EyesFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void EyesFollow::LateUpdate() {
    if (!reference) return;
    engine::GameObject* pupil = gameObject();
    engine::GameObject* eye = pupil->Parent();
    // Worked out in the parent's local units, so that `limit` is a radius inside the eye.
    auto toLocal = [eye](Vec3 world) { return eye ? eye->InverseTransformPoint(world).xy() : world.xy(); };
    const Vec2 rest = toLocal(reference->position());
    Vec2 goal = rest;
    if (engine::Input::GetMouseButton()) {
        const Vec3 pointer = treatment::ScreenToWorld(engine::Input::mousePosition());
        Vec2 d = (toLocal({pointer.x, pointer.y, reference->position().z}) - rest) * factor;
        const float length = d.Length();
        // The cap keeps the direction: with factor 20 and limit 50, a pointer 2 units away gives
        // 40 and passes, while 5 units gives 100 and is halved to 50.
        if (length > limit && length > 0) d = d * (limit / length);
        goal = rest + d;
    }
    const float t = std::clamp(factor * engine::Time::deltaTime, 0.f, 1.f);
    const Vec3 local = pupil->localPosition();
    const Vec2 next = Vec2::Lerp(local.xy(), goal, t);
    pupil->SetLocalPosition({next.x, next.y, local.z});
}

}  // namespace game
