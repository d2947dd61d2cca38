/*
 * Moves an item toward the pointer while it is held and back to its rest point afterwards,
 * lighting the place where it belongs during the press. isHoldingItem is the switch between the
 * two movements, and HoldingItemOverItem reads it to decide whether contact counts. The item's
 * rule row chooses what is lit, whether the wake-up position becomes the rest point and whether a
 * press must wait for pouring.
 */
#include "game/treatment/ItemDragScritp.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemRules.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/MissionGame.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using engine::Vec3;
using namespace treatment;

namespace {

GameObject* FirstPlace(const GameObject* item) {
    auto* d = item->GetComponent<DragItemToAppropriatePlace>();
    return d && !d->placesToDragItem.empty() ? d->placesToDragItem[0].get() : nullptr;
}

bool PotionBeingPoured() {
    for (PotionPouring* p : GameObject::FindObjectsOfType<PotionPouring>())
        if (p->PouringSequenceStarted()) return true;
    return false;
}

// Fraction of the way for one frame, as a clamped interpolation takes it.
float Fraction(float t) { return std::clamp(t, 0.f, 1.f); }

}  // namespace

void ItemDragScritp::Awake() {
    isHoldingItem = false;
    SetStartPosition();
}

void ItemDragScritp::SetStartPosition() {
    // For other items startPosition keeps the value it already has.
    if (ItemRuleOf(gameObject()->name).keepsWakePosition) startPosition = gameObject()->position();
}

void ItemDragScritp::OnPointerDown(const engine::PointerEvent&) {
    LevelManager* lm = LevelManager::levelManager.get();
    if (lm && lm->menuManager && lm->menuManager->popupOpened) return;
    isHoldingItem = true;
    LightTarget(true);
    // Refuses the press while any potion is pouring: with the flag cleared, OnDrag ignores the
    // rest of this gesture.
    if (ItemRuleOf(gameObject()->name).waitsForPouring && PotionBeingPoured()) isHoldingItem = false;
}

// Also runs on disable and on application pause, so it may come without a press before it and must
// be harmless when repeated.
void ItemDragScritp::Release() {
    isHoldingItem = false;
    LightTarget(false);
}

void ItemDragScritp::LightTarget(bool on) {
    const ItemLight light = ItemRuleOf(gameObject()->name).light;
    Patient* p = nullptr;
    switch (light) {
        case ItemLight::None:
            return;
        case ItemLight::UnhealedWounds:
        case ItemLight::FirstUndoneWounds: {
            auto* hold = gameObject()->GetComponent<HoldingItemOverItem>();
            if (!hold) return;
            const auto& wounds = hold->wounds;
            for (size_t k = 0; k < wounds.size(); ++k) {
                GameObject* w = wounds[k].get();
                if (!w) continue;
                bool lit = false;
                if (on && light == ItemLight::UnhealedWounds) {
                    engine::Image* img = ImageOf(w);
                    // A wound with no image or no active sprite counts as unhealed and is lit.
                    lit = !(img && img->activeSprite() && img->activeSprite()->name == names::kFixedThornAndWound);
                } else if (on) {
                    lit = k < 4 && !hold->Done(int(k));  // a fifth wound is never lit
                }
                // Switching on touches only the wounds that qualify, but switching off clears
                // every one, including those healed during the press.
                if (!on || lit) SetChildImageOn(w, on);
            }
            return;
        }
        case ItemLight::PatientEarHighlight:
            if ((p = CurrentPatient())) SetChildImageOn(p->ear.get(), on);
            return;
        case ItemLight::FirstPlace:
            SetImageOn(FirstPlace(gameObject()), on);
            return;
        case ItemLight::FirstPlaceHighlight:
            SetChildImageOn(FirstPlace(gameObject()), on);
            return;
        case ItemLight::PatientStomach:
            if ((p = CurrentPatient())) SetImageOn(p->stomackPlace.get(), on);
            return;
        case ItemLight::PatientBandagePlace:
            if ((p = CurrentPatient())) SetImageOn(p->bandagePlace.get(), on);
            return;
    }
}

void ItemDragScritp::OnDrag() {
    if (!isHoldingItem) return;
    const engine::Vec2 screen = engine::Input::mousePosition() + offsetVector.xy();
    const Vec3 goal = ScreenToWorld(screen, 10);
    GameObject* o = gameObject();
    // Covers a fraction of the remaining distance: speed 10 at a 0.02 s frame moves 0.2 of the
    // way. The clamp stops a long frame from overshooting the goal.
    o->SetPosition(Vec3::Lerp(o->position(), goal, Fraction(draggingSpeed * engine::Time::deltaTime)));
}

void ItemDragScritp::LateUpdate() {
    // Yields to OnDrag while held, so the two never pull the item in opposite directions.
    if (isHoldingItem || !returnToStartPosition) return;
    GameObject* o = gameObject();
    const Vec3 home{startPosition.x, startPosition.y, kRestDepth};
    // Returning is 1.5 times slower than dragging: the same speed 10 and 0.02 s give about 0.13 of
    // the way. Depth glides to kRestDepth together with x and y.
    o->SetPosition(Vec3::Lerp(o->position(), home, Fraction(draggingSpeed * engine::Time::deltaTime / 1.5f)));
}

}  // namespace game
