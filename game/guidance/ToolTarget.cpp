/*
 * Picks the object a treatment tool should be brought onto next, so a hint can point there. The
 * item's rule is tried first, for the trays, then its components in a fixed order, and the first
 * kind that matches decides the answer. The helpers return the first target still unfinished and
 * usable, and keep no state, so asking again after each step moves on to the next one, and null
 * means nothing is waiting.
 */
#include "game/guidance/ToolTarget.h"

#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/guidance/HintHand.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemRules.h"
#include "game/treatment/PincetteItem.h"
#include "game/treatment/Rendgen.h"
#include "game/treatment/ShawingItem.h"
#include "game/treatment/ShawingWound.h"
#include "game/treatment/ThermometerItem.h"
#include "game/treatment/ThornScrpt.h"
#include "game/treatment/TreatmentNames.h"

namespace game {

using engine::GameObject;

namespace {

bool Usable(const GameObject* obj) { return obj && obj->activeInHierarchy() && !obj->IsDestroyQueued(); }

// FindActiveNamed looks only at the active state, so a root already queued for destruction is
// turned away here.
GameObject* ActiveNamed(GameObject* root, std::string_view name) {
    return Usable(root) ? FindActiveNamed(root, {name}) : nullptr;
}

// Body parts come before wounds, and a part that is done or not active is passed over. With two
// parts and the first done, the search starts at index 1.
GameObject* NextHoldTarget(HoldingItemOverItem& hold, GameObject* patient) {
    const HoldRule& rule = ItemRuleOf(hold.gameObject()->name).hold;
    for (int k = 0; k < rule.targetCount; ++k)
        if (!hold.Done(k))
            if (GameObject* part = ActiveNamed(patient, rule.targets[size_t(k)].name)) return part;
    // Bounded by the list as well as the rule: a woundCount of 3 with two wounds stops after index
    // 1.
    for (int k = 0; k < rule.woundCount && size_t(k) < hold.wounds.size(); ++k)
        if (!hold.Done(k) && Usable(hold.wounds[size_t(k)].get())) return hold.wounds[size_t(k)].get();
    return nullptr;
}

// A patch for the razor, a tick for the spray, that is not done yet.
GameObject* NextPatch(const GameObject* tool, GameObject* patient) {
    // Ticks and wounds both carry ShawingWound, so only the object's name tells them apart.
    const std::string_view wanted = tool->name == names::kTickRemovalBottle ? names::kTick : names::kWound;
    for (ShawingWound* patch : patient->GetComponentsInChildren<ShawingWound>())
        if (patch->gameObject()->name == wanted && !patch->Finished() && Usable(patch->gameObject()))
            return patch->gameObject();
    return nullptr;
}

GameObject* NextThorn(const PincetteItem& tweezers) {
    for (const auto& thorn : tweezers.thorns) {
        GameObject* t = thorn.get();
        if (!Usable(t)) continue;
        const auto* script = t->GetComponent<ThornScrpt>();
        // A thorn without the script has no removed flag to read, so it counts as still waiting.
        if (!script || !script->thornRemoved) return t;
    }
    return nullptr;
}

}  // namespace

GameObject* WhereToolWorks(GameObject* item, GameObject* patient) {
    if (!item || !Usable(patient)) return nullptr;
    // The trays: a plaster sticks on a shaved wound not yet covered, food goes in the mouth.
    const MissionStart start = ItemRuleOf(item->name).start;
    if (start == MissionStart::Plasters) return ActiveNamed(patient, "ShawedWound");
    if (start == MissionStart::Food) return ActiveNamed(patient, names::kMouth);
    // A matching component ends the choice even when its helper finds nothing; later checks are
    // not a fallback.
    if (auto* hold = item->GetComponent<HoldingItemOverItem>()) return NextHoldTarget(*hold, patient);
    if (item->GetComponent<ShawingItem>()) return NextPatch(item, patient);
    if (auto* tweezers = item->GetComponent<PincetteItem>()) return NextThorn(*tweezers);
    if (item->GetComponent<ThermometerItem>()) return ActiveNamed(patient, names::kMouth);
    // The X-ray plate finds the break it carries the picture of: it stays put on the screen
    // (over the leg) however the plate moves.
    if (item->GetComponent<Rendgen>()) return ActiveNamed(item, names::kBonesImage);
    // The drag component alone is not enough: unless the rule sews, the answer is null.
    if (item->GetComponent<DragItemToAppropriatePlace>() && ItemRuleOf(item->name).drop.sews)
        return ActiveNamed(patient, names::kShawingWound);
    return nullptr;
}

}  // namespace game
