/*
 * Runs the drop of a treatment item onto its place. A start clears the drop flag, sets up the
 * progress bar and, after a short wait, switches on the places' colliders. The first matching
 * trigger ends the drag, and separate coroutines then glide the item into place, play its use and
 * report to the level manager. What differs between items comes from a rule looked up by the
 * object's name, so renaming the object changes its behaviour. The sewing needle has its own
 * branch: it hands over the wound it touched and does not glide.
 */
#include "game/treatment/DragItemToAppropriatePlace.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/ItemRules.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using engine::Seconds;
using engine::Vec3;
using namespace treatment;

// Null for an empty list and also for an empty first slot.
GameObject* DragItemToAppropriatePlace::FirstPlace() const {
    return placesToDragItem.empty() ? nullptr : placesToDragItem[0].get();
}

bool DragItemToAppropriatePlace::IsElementInArray(const GameObject* element) const {
    // An empty slot in the list yields null as well, so without this test a null element could
    // count as a match.
    if (!element) return false;
    return std::any_of(placesToDragItem.begin(), placesToDragItem.end(),
                       [&](const engine::Handle<GameObject>& p) { return p.get() == element; });
}

void DragItemToAppropriatePlace::Start() { StartDraggAndDropGame(); }

void DragItemToAppropriatePlace::StartDraggAndDropGame() {
    // Each start begins afresh: the item may be dropped once again.
    StopCoroutine("StartDragAndDropGameCoroutine");
    // The name must be the same as in the StopCoroutine call above, or a second start would leave
    // the first one running.
    StartCoroutine("StartDragAndDropGameCoroutine", StartDragAndDropGameCoroutine());
}

engine::Routine DragItemToAppropriatePlace::StartDragAndDropGameCoroutine() {
    dropped_ = false;
    const DropRule& rule = ItemRuleOf(gameObject()->name).drop;
    if (LevelManager* lm = LevelManager::levelManager.get()) {
        if (rule.hidesItemsBar) {
            SetActive(lm->itemsProgressbar.get(), false);
        } else {
            SetActive(lm->itemsProgressbar.get(), true);
            SetFill(ImageOf(lm->itemsProgressbar.get()), 0);
        }
    }
    // The needle goes back to its resting position on each start, as it is used for more than one
    // wound.
    if (rule.sews)
        if (auto* drag = gameObject()->GetComponent<ItemDragScritp>())
            gameObject()->SetPosition({drag->startPosition.x, drag->startPosition.y, ItemDragScritp::kRestDepth});
    co_await Seconds(0.2);
    // A drop switches off the collider of the place it used, so a new start has to switch it on
    // again.
    for (const auto& place : placesToDragItem)
        if (place)
            if (auto* box = place->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

void DragItemToAppropriatePlace::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* touching = other ? other->gameObject() : nullptr;
    // The flag lets one touch count per start, even when the item overlaps several places at once.
    if (!touching || dropped_) return;
    const DropRule& rule = ItemRuleOf(gameObject()->name).drop;
    LevelManager* lm = LevelManager::levelManager.get();
    auto* drag = gameObject()->GetComponent<ItemDragScritp>();

    // For an item that sews, the list of places is passed over; it looks for a wound by name
    // further down.
    if (IsElementInArray(touching) && !rule.sews) {
        dropped_ = true;
        StartCoroutine(WaitUntilFinishedUsingItem());
        // Stops the item following the drag while the glide takes over.
        if (drag) drag->draggingSpeed = 0;
        StartCoroutine(GoToAppropriatePosition(touching->position()));
        if (rule.onDrop == PlaceMark::ImageOff) SetImageOn(FirstPlace(), false);
        if (rule.onDrop == PlaceMark::HighlightOff) SetChildImageOn(FirstPlace(), false);
        if (SoundManager* sound = Sound(); sound && rule.dropSound) (sound->*rule.dropSound)();
        if (!rule.dropState.empty()) PlayState(gameObject(), rule.dropState);
        if (rule.showsBandage)
            if (Patient* p = CurrentPatient()) {
                PlayState(p->bandageImageHolder.get(), names::kBandageImageShow);
                SetImageOn(p->bandagePlace.get(), false);
            }
        if (rule.stopAfterReport) {
            // Set before the wait begins, so that OnDisable knows there is a sound to stop if the
            // item is hidden in the meantime.
            reportSoundOn_ = true;
            StartCoroutine(TurnOffBandageSound());
        }
        if (rule.staysInPlace)
            if (GameObject* place = FirstPlace()) gameObject()->SetParent(place, true);
        other->SetEnabled(false);  // the same place cannot be used twice
        return;
    }

    if (rule.sews && touching->name == names::kShawingWound) {
        // One wound per start: on its way home the needle must not use up the next wound.
        dropped_ = true;
        // Wounds are found by name, so a renamed one is no longer picked up on a later start.
        touching->name = "ShawedWound";
        if (SoundManager* sound = Sound())
            if (sound->characterKuka) sound->characterKuka->Play();
        if (lm) {
            // Stored before the coroutine starts, so the wound is already known when it runs.
            lm->woundForSewing = touching;
            lm->StartCoroutine(lm->FinishedUsingItemCoroutine());
        }
        if (drag) drag->isHoldingItem = false;
    }
}

// Takes the target by value: the glide runs on over many frames and heads for where the place was
// at the drop.
engine::Routine DragItemToAppropriatePlace::GoToAppropriatePosition(Vec3 target) {
    // With the drag component still on, both it and the glide could move the item.
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) drag->SetEnabled(false);
    GameObject* o = gameObject();
    // Measured without depth, because the glide holds z at 0 and the target may lie at another
    // depth.
    while (engine::Vec2::Distance(o->position().xy(), target.xy()) > kArrivedDistance) {
        // Each step covers this share of what is left, so the item slows down as it nears: at
        // 0.25, a distance of 8 becomes 6, then 4.5. The upper limit of 1 keeps a long frame from
        // overshooting.
        const float t = std::clamp(kGlideFactor * engine::Time::deltaTime, 0.f, 1.f);
        const engine::Vec2 xy = engine::Vec2::Lerp(o->position().xy(), target.xy(), t);
        o->SetPosition({xy.x, xy.y, 0});
        co_await Seconds(0.02);
    }
    // The steps only come close, so the last bit is a jump, which also gives the item the target's
    // depth.
    o->SetPosition(target);
    if (LevelManager* lm = LevelManager::levelManager.get())
        if (GameObject* sparkle = lm->sparcleParticle.get()) {
            // Keeps its own z, so the sparkle stays at the depth it was given in the scene.
            sparkle->SetPosition({target.x, target.y, sparkle->position().z});
            PlayParticles(sparkle);
        }
}

engine::Routine DragItemToAppropriatePlace::WaitUntilFinishedUsingItem() {
    const DropRule& rule = ItemRuleOf(gameObject()->name).drop;
    if (SoundManager* sound = Sound(); sound && rule.useSound) (sound->*rule.useSound)();
    if (!rule.useState.empty()) PlayState(gameObject(), rule.useState);
    if (!rule.mouthUseState.empty())
        if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), rule.mouthUseState);
    co_await Seconds(kReportSeconds);
    // Comes on top of the first wait, so the report to the level is later by this much.
    if (rule.waitsLonger) co_await Seconds(kVakcineExtraSeconds);
    if (rule.placeImageOffAfterUse) SetImageOn(FirstPlace(), false);

    LevelManager* lm = LevelManager::levelManager.get();
    if (!lm) co_return;
    // An item that only has to be dropped reports itself finished at once, without going through
    // the bar. Both coroutines are started on the level manager and so belong to it, not to this
    // item.
    if (justDropItem)
        lm->StartCoroutine(lm->FinishedUsingItemCoroutine());
    else
        lm->StartCoroutine(lm->FillProgressBar(1));  // a drop fills the whole bar
}

engine::Routine DragItemToAppropriatePlace::TurnOffBandageSound() {
    co_await Seconds(kReportSeconds);
    const DropRule& rule = ItemRuleOf(gameObject()->name).drop;
    if (SoundManager* sound = Sound(); sound && rule.stopAfterReport) (sound->*rule.stopAfterReport)();
    // The sound has been dealt with, so a later OnDisable does not stop it a second time.
    reportSoundOn_ = false;
}

void DragItemToAppropriatePlace::OnDisable() {
    // Hidden or unloaded before the drop's sound was stopped (the bandage's): stop it now.
    if (reportSoundOn_) {
        const DropRule& rule = ItemRuleOf(gameObject()->name).drop;
        if (SoundManager* sound = Sound(); sound && rule.stopAfterReport) (sound->*rule.stopAfterReport)();
    }
    // Cleared here too, so hiding the item again does not repeat the stop.
    reportSoundOn_ = false;
}

}  // namespace game
