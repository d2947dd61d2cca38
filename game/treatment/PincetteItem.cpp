/*
 * Carries things from the patient to a drop zone, driven by trigger contacts. A touch parents a
 * thing to the tool's holder, and a touch of the zone moves it into a slot; letting go hands it
 * back to its own ThornScrpt to glide home. holdingThorn decides which of these a contact may do,
 * while the thing itself is found as the holder's first child. thornsRemoved serves both as the
 * count and as the index of the next slot.
 */
#include "game/treatment/PincetteItem.h"

#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/ThornScrpt.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using namespace treatment;

namespace {

ThornScrpt* ThingOf(const GameObject* obj) { return obj ? obj->GetComponent<ThornScrpt>() : nullptr; }

// A thing already in a slot has thornRemoved set, so brushing it with the tool again does not take
// it back out.
bool Pickable(const GameObject* obj) {
    const ThornScrpt* t = ThingOf(obj);
    return t && !t->thornRemoved;
}

// A tool that is not in the child's hand (gliding home) picks nothing up.
bool InHand(const GameObject* tool) {
    // A tool without an ItemDragScritp counts as held.
    const auto* drag = tool->GetComponent<ItemDragScritp>();
    return !drag || drag->isHoldingItem;
}

}  // namespace

void PincetteItem::StartPinceteAndThornsGame() {
    // A restart during the opening delay drops the waiting run, so the reset happens once.
    StopCoroutine("StartPinceteAntthornsGameCoroutine");
    StartCoroutine("StartPinceteAntthornsGameCoroutine", StartPinceteAntthornsGameCoroutine());
}

engine::Routine PincetteItem::StartPinceteAntthornsGameCoroutine() {
    co_await engine::Seconds(kStartDelay);
    if (LevelManager* lm = LevelManager::levelManager.get()) {
        SetActive(lm->itemsProgressbar.get(), true);
        SetFill(ImageOf(lm->itemsProgressbar.get()), 0);  // the frame; the level emptied the fill
    }
    for (const Obj& thing : thorns)
        if (ThornScrpt* t = ThingOf(thing.get())) t->SetThornAtTheBegining();
    // Back to 0 so that the slots fill from the first one again.
    thornsRemoved = 0;
    holdingThorn = false;
    // A pause of the collider cut short by an earlier hiding must not leave it off.
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

GameObject* PincetteItem::Carried() const {
    return pickedObjectHolder && pickedObjectHolder->ChildCount() > 0 ? pickedObjectHolder->Child(0) : nullptr;
}

void PincetteItem::PlayToolState(std::string_view state) {
    if (gameObject()->ChildCount() > 0) PlayState(gameObject()->Child(0), state);
}

void PincetteItem::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* touching = other ? other->gameObject() : nullptr;
    if (!touching) return;
    const std::string& tool = gameObject()->name;
    const std::string& name = touching->name;
    SoundManager* sound = Sound();

    // Picking up depends on the tool's name, so tweezers ignore creatures and the clamp ignores
    // thorns. The two drop branches need only holdingThorn.
    if (name == names::kThorn && tool == names::kPincetteItem && !holdingThorn && Pickable(touching) &&
        InHand(gameObject())) {
        PickUp(touching);
        if (sound) sound->PlayThornPullSound();
        PlayToolState(names::kPincetteGrab);
    } else if (name == names::kRemovedThorns && holdingThorn) {
        // Must come before the bar is filled, because it raises thornsRemoved: thorns one to three
        // then pass 0.25 each, and the fourth, with the count at 4, passes 1.
        PutInDropZone(touching);
        if (LevelManager* lm = LevelManager::levelManager.get())
            lm->FillProgressBarForAmount(thornsRemoved > 3 ? 1.f : kThornAmount);
        PlayToolState(names::kPincetteRelease);
    } else if (name == names::kCreature && tool == names::kClampItem && !holdingThorn && Pickable(touching) &&
               InHand(gameObject())) {
        PickUp(touching);
        if (sound) sound->PlaySnakeCaughtSound();
        PlayToolState(names::kPincetteGrab);
    } else if (name == names::kRemovedCreatures && holdingThorn) {
        PutInDropZone(touching);
        if (LevelManager* lm = LevelManager::levelManager.get()) lm->FillProgressBarForAmount(kThornAmount);
        PlayToolState(names::kPincetteRelease);
    }
}

void PincetteItem::PickUp(GameObject* thing) {
    if (!pickedObjectHolder) return;
    // A glide still running would go on moving the thing after it hangs on the tool.
    if (ThornScrpt* t = ThingOf(thing)) t->StopReturning();
    thing->SetParent(pickedObjectHolder.get(), true);  // keeps its size on screen
    thing->SetLocalPosition({0, 0, 0});
    holdingThorn = true;
}

void PincetteItem::PutInDropZone(GameObject* zone) {
    // Taken before the thing is moved to another parent, after which the holder no longer has it.
    GameObject* thing = Carried();
    holdingThorn = false;
    if (!thing) return;
    // Uses the count before it is raised: the first thing goes to slot 0, the second to slot 1. An
    // index past the end or an empty handle gives null, and the zone stands in.
    GameObject* slot =
        size_t(thornsRemoved) < removedThorns.size() ? removedThorns[size_t(thornsRemoved)].get() : nullptr;
    if (!slot) slot = zone;
    thing->SetPosition(slot->position());
    if (ThornScrpt* t = ThingOf(thing)) t->thornRemoved = true;
    thing->SetParent(slot, true);
    ++thornsRemoved;
}

void PincetteItem::DropItem() { LetGo(true); }

void PincetteItem::LetGo(bool pauseCollider) {
    // Several events can let go of the same thing, such as lifting the finger and then hiding the
    // tool; only the first has an effect.
    if (!holdingThorn) return;
    holdingThorn = false;
    if (GameObject* thing = Carried()) {
        // Out of the tool before it glides, so that it no longer moves along with the tool.
        thing->SetParent(gameObject()->Parent(), true);
        if (ThornScrpt* t = ThingOf(thing)) t->ReturnToStartPosition();
    }
    // Skipped when the tool is being hidden, since a pause cut short would leave the collider off.
    if (pauseCollider) StartCoroutine(TurnOffColliderForTimeDelay());
    PlayToolState(names::kPincetteRelease);
}

// With the collider off, the tool cannot grab the thing again the moment it lets go. The handle is
// tested again after the wait because the collider may be gone by then.
engine::Routine PincetteItem::TurnOffColliderForTimeDelay() {
    engine::Handle<engine::BoxCollider2D> box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (box) box->SetEnabled(false);
    co_await engine::Seconds(kColliderOffSeconds);
    if (box) box->SetEnabled(true);
}

}  // namespace game
