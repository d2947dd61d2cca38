/*
 * Moves a bone part between its start, the pointer and its slot. A press switches the collider on;
 * after that either OnTriggerEnter2D meets the matching slot and starts the glide, or Released
 * switches the collider off and starts the way back. boneMatched shuts out further presses,
 * releases and touches until ResetPart clears it. The drag component on the same object is stopped
 * during a match and set going again by ResetPart.
 */
#include "game/minigames/BonePartScript.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/BonePuzzleManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kReturnSnap = 2;     // local units
constexpr float kGlideSnap = 0.02f;  // local units
constexpr float kGlideRate = 15;     // fraction of the way per second

float DistanceXY(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void BonePartScript::Awake() {
    boneMatched = false;
    startPosition = gameObject()->localPosition();
}

void BonePartScript::ResetPart(float draggingSpeed) {
    // Stopped first, or a glide or return still under way would move the part again after it is
    // put back.
    StopAllCoroutines();
    boneMatched = false;
    holdingThisPart = false;
    gameObject()->SetLocalPosition(startPosition);
    SetColliderOn(false);
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) {
        drag->SetEnabled(true);
        drag->draggingSpeed = draggingSpeed;
    }
}

void BonePartScript::SetColliderOn(bool on) {
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void BonePartScript::OnPointerDown(const engine::PointerEvent&) {
    if (!part || boneMatched) return;
    // As the drag component does: a press while a pop-up is open does nothing.
    if (LevelManager* level = LevelManager::levelManager.get())
        if (level->menuManager && level->menuManager->popupOpened) return;
    holdingThisPart = true;
    SetColliderOn(true);
}

void BonePartScript::Released() {
    // A pause can reach parts that nobody holds, and the real pointer-up may follow a pause; the
    // holding flag makes those calls do nothing.
    if (!part || boneMatched || !holdingThisPart) return;
    holdingThisPart = false;
    SetColliderOn(false);
    ReturnToStartPosition();
}

void BonePartScript::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !part || boneMatched) return;
    auto* slot = other->gameObject()->GetComponent<BonePartScript>();
    // Other parts and the slots of other bones are passed over.
    if (!slot || slot->part || slot->boneIndex != boneIndex) return;

    // A part can be pressed again on its way back, so the return may still be running and would
    // pull against the glide.
    StopCoroutine("ReturnToStartPosition");
    StartCoroutine(GoToAppropriatePosition(slot->gameObject()->localPosition()));
    // Set now and not at the end of the glide, so that a release meanwhile does not send the part
    // back and a second touch does not count another point.
    boneMatched = true;
    holdingThisPart = false;
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) drag->draggingSpeed = 0;
    SetColliderOn(false);
    if (SoundManager* sound = treatment::Sound()) sound->PlayBoneMatchedSound();
    if (BonePuzzleManager* manager = BonePuzzleManager::bonePuzzleManager.get()) manager->UpdateProgressBar();
}

engine::Routine BonePartScript::GoToAppropriatePosition(Vec3 target) {
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) drag->SetEnabled(false);
    while (DistanceXY(gameObject()->localPosition(), target) > kGlideSnap) {
        const Vec3 p = gameObject()->localPosition();
        // The share of the remaining way covered in this pass: a frame of 1/60 s gives 15/60, a
        // quarter. The cap at 1 keeps a long frame from carrying the part past the target.
        const float t = std::min(1.f, kGlideRate * engine::Time::deltaTime);
        gameObject()->SetLocalPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, 0});
        co_await engine::Seconds(0.02);
    }
    // The loop stops within 0.02 units of the slot, so the last bit is closed here; this also sets
    // the slot's z, where the loop writes 0.
    gameObject()->SetLocalPosition(target);
}

void BonePartScript::ReturnToStartPosition() {
    StartCoroutine("ReturnToStartPosition", ReturnToStartPositionCoroutine());
}

engine::Routine BonePartScript::ReturnToStartPositionCoroutine() {
    const BonePuzzleManager* manager = BonePuzzleManager::bonePuzzleManager.get();
    const float speed = manager ? manager->bonePartsReturningSpeed : 30.f;
    while ((gameObject()->localPosition() - startPosition).Length() >= kReturnSnap) {
        // A distance for each pass, scaled by screen density: a speed of 30 gives 30 units at 96
        // dpi and 60 at 192.
        const float step = speed * engine::Application::screenDpi / 96.f;
        gameObject()->SetLocalPosition(Vec3::MoveTowards(gameObject()->localPosition(), startPosition, step));
        co_await engine::Seconds(0.01);
        // The loop ends once the part is less than 2 units away, so without this snap it could
        // stop short of its start.
        if ((gameObject()->localPosition() - startPosition).Length() <= kReturnSnap)
            gameObject()->SetLocalPosition(startPosition);
    }
}

}  // namespace game
