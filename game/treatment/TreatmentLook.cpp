/*
 * Holds two independent visual behaviours. One switches lists of objects on and off as its own
 * object is enabled or disabled. The other works out each frame whether its item is held, pinned
 * or at rest, and from that sets the glows and eases the tilt and size towards their goals.
 */
#include "game/treatment/TreatmentLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemDragScritp.h"

namespace game {

// Called with true on enabling and false on disabling.
void SwapWhileShown::Apply(bool shown) {
    // Going down with its patient: the others go too, there is nothing to put back.
    if (gameObject()->IsDestroyQueued()) return;
    auto set = [](const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
        for (auto& obj : objects)
            if (obj && !obj->IsDestroyQueued()) obj->SetActive(on);
    };
    set(hide, !shown);
    set(show, shown);
    // Hiding ends here, so the "for good" lists are never switched back.
    if (!shown) return;
    set(hideForGood, false);
    set(showForGood, true);
}

void HeldItemLook::Awake() { restRotation_ = gameObject()->localRotation(); }

bool HeldItemLook::Held() const {
    auto* drag = gameObject()->GetComponent<game::ItemDragScritp>();
    return drag && drag->enabled() && drag->isHoldingItem;
}

// Any single reason that the target is done ends the glow; a check whose component is absent is
// passed over.
bool HeldItemLook::StillNeeded(const Glow& glow) const {
    // Pinned (the thermometer in the mouth) or dropped on its place: the target is reached.
    if (auto* drag = gameObject()->GetComponent<game::ItemDragScritp>(); drag && drag->draggingSpeed <= 0) return false;
    if (auto* drop = gameObject()->GetComponent<game::DragItemToAppropriatePlace>(); drop && drop->Dropped())
        return false;
    if (!glow.requiredName.empty()) {
        // The name is read from the parent of the glow's object, so renaming that parent puts the
        // glow out.
        engine::GameObject* target = glow.image ? glow.image->gameObject()->Parent() : nullptr;
        if (!target || target->name != glow.requiredName) return false;
    }
    if (glow.holdTarget >= 0)
        if (auto* hold = gameObject()->GetComponent<game::HoldingItemOverItem>()) return !hold->Done(glow.holdTarget);
    return true;
}

void HeldItemLook::LateUpdate() {
    const bool held = Held();
    for (const Glow& glow : glows)
        if (glow.image) glow.image->SetEnabled(held && StillNeeded(glow));

    // Lean and size are left alone while one of the item's own animations drives them.
    engine::GameObject* item = gameObject();
    auto* animator = item->GetComponent<engine::Animator>();
    auto animated = [&](engine::AnimProperty property) { return animator && animator->Animates(item, property); };
    auto* drag = item->GetComponent<game::ItemDragScritp>();
    const bool pinned = drag && drag->draggingSpeed <= 0;
    // At 60 frames per second this is 14 / 60, about 0.23 of the remaining way, so a tilt of 7
    // degrees starts with about 1.6. The clamp keeps a frame longer than 1/14 s from overshooting
    // the goal.
    const float t = std::clamp(tiltSpeed * engine::Time::deltaTime, 0.f, 1.f);

    // Pinned wins over held, as the finger may still be down when the item is pinned. The goal is
    // built on the rest rotation from Awake, so tilts do not add up.
    const float goal = restRotation_ + (pinned ? placedTilt : held ? heldTilt : 0.f);
    const float now = item->localRotation();
    if (std::fabs(goal - now) >= 0.01f && !animated(engine::AnimProperty::Rotation))
        item->SetLocalRotation(now + (goal - now) * t);

    // A placedScale of 1 means the size is left alone. The size is eased only while pinned;
    // nothing here brings it back afterwards.
    if (pinned && placedScale != 1 && !animated(engine::AnimProperty::LocalScaleX) &&
        !animated(engine::AnimProperty::LocalScaleY) && !animated(engine::AnimProperty::Scale)) {
        const engine::Vec3 scale = item->localScale();
        if (std::fabs(scale.x - placedScale) >= 0.001f) {
            const float next = scale.x + (placedScale - scale.x) * t;
            item->SetLocalScale({next, next, scale.z});
        }
    }
}

// LateUpdate no longer runs for a disabled behaviour, so a lit glow would otherwise stay on.
void HeldItemLook::OnDisable() {
    for (const Glow& glow : glows)
        if (glow.image) glow.image->SetEnabled(false);
}

}  // namespace game
