/*
 * Drags an X-ray plate with the pointer and finishes the mission once its trigger meets the
 * fracture. Awake records both start places, which SetStartPosition puts back, so Awake has to run
 * first. The pointer events only set holdingRendgen; Update does the moving while that flag is set
 * and brokenBoneFound is clear. The trigger sets brokenBoneFound, which freezes the plate until
 * the delayed routine clears it and reports to LevelManager.
 */
#include "game/treatment/Rendgen.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using namespace treatment;

namespace {

void SetBoxOn(GameObject* obj, bool on) {
    if (auto* box = obj->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

}  // namespace

void Rendgen::Awake() {
    holdingRendgen = false;
    brokenBoneFound = false;
    rendgenStartPosition = gameObject()->anchoredPosition();
    bonesStartPosition = bonesImage ? bonesImage->anchoredPosition() : engine::Vec2{};
    // MoveRendgen subtracts the plate's position from this sum, so the two positions add up to a
    // constant. With the plate starting at (100, 50) and the bones at (0, 0), a plate moved to
    // (130, 50) puts the bones at (-30, 0).
    bonesStartPositionOffset = bonesStartPosition + rendgenStartPosition;
}

void Rendgen::SetStartPosition() {
    brokenBoneFound = false;
    holdingRendgen = false;
    gameObject()->SetAnchoredPosition(rendgenStartPosition);
    if (bonesImage) bonesImage->SetAnchoredPosition(bonesStartPosition);
    SetBoxOn(gameObject(), true);
}

void Rendgen::OnPointerDown(const engine::PointerEvent&) {
    holdingRendgen = true;
    mouseOffset = {};
}

void Rendgen::OnPointerUp(const engine::PointerEvent&) {
    holdingRendgen = false;
    mouseOffset = {};
}

void Rendgen::Update() {
    if (engine::Input::GetMouseButton() && holdingRendgen && !brokenBoneFound) MoveRendgen();
}

void Rendgen::MoveRendgen() {
    const engine::Vec2 screen = engine::Input::mousePosition() + mouseOffset.xy();
    gameObject()->SetPosition(ScreenToWorld(screen, kPlateDepth));
    if (bonesImage) bonesImage->SetAnchoredPosition(bonesStartPositionOffset - gameObject()->anchoredPosition());
}

void Rendgen::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* touching = other ? other->gameObject() : nullptr;
    if (!touching || touching->name != names::kBonesImage) return;
    if (SoundManager* s = Sound()) s->PlayBrokenBoneFoundSound();
    engine::Log::Write("Pronadjen prelom!");
    brokenBoneFound = true;
    // With its collider off the plate cannot report the fracture a second time; SetStartPosition
    // turns it on again.
    SetBoxOn(gameObject(), false);
    PlayState(gameObject(), names::kRendgenFound);
    StartCoroutine(WaitForFinishedUsingItem());
}

engine::Routine Rendgen::WaitForFinishedUsingItem() {
    co_await engine::Seconds(kFinishDelay);
    brokenBoneFound = false;
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->FinishedUsingItem();
}

}  // namespace game
