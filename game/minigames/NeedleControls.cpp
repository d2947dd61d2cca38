/*
 * Moves the needle towards the pointer while a press is held and sets the board up again for each
 * sewing turn. Pointer events only flip holdingMouseDown; Update does the moving and switches the
 * needle's collider. NeedleScript does the sewing: it reaches this object through the static
 * handle, counts threads here and starts completion.
 */
#include "game/minigames/NeedleControls.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics2D.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] { NeedleControls::needleControls.reset(); }};
}  // namespace

using engine::GameObject;

engine::Handle<NeedleControls> NeedleControls::needleControls;

void NeedleControls::Awake() {
    needleControls = this;
    holdingMouseDown = false;
}

void NeedleControls::TakeNeedleHome() {
    // Start and the start routine both come here, in either order. The flag keeps a later turn
    // from recording wherever the last stroke left the needle as its home.
    if (!homeTaken_ && needle) {
        needleStartPosition = needle->position();
        homeTaken_ = true;
    }
}

void NeedleControls::OnPointerDown(const engine::PointerEvent&) {
    LevelManager* level = LevelManager::levelManager.get();
    if (level && level->menuManager && level->menuManager->popupOpened) return;
    MouseDown();
}

void NeedleControls::Update() {
    GameObject* n = needle.get();
    if (!holdingMouseDown || !n) return;
    const engine::Vec3 goal = treatment::ScreenToWorld(engine::Input::mousePosition(), 10);
    // The share of the remaining way covered this frame: at speed 14, a 0.02 s frame gives 0.28. A
    // 0.1 s frame would give 1.4, and the clamp stops the needle at the goal instead of beyond it.
    const float t = std::clamp(needleMovementSpeed * engine::Time::deltaTime, 0.f, 1.f);
    n->SetPosition(engine::Vec3::Lerp(n->position(), goal, t));
    // A needle lagging behind a fast finger does not sew.
    if (auto* box = n->GetComponent<engine::BoxCollider2D>())
        box->SetEnabled(engine::Vec3::Distance(n->position(), goal) <= kSewingReach);
}

void NeedleControls::StartGame() {
    BeginGame();
    StartCoroutine(StartGameCooutine());
}

engine::Routine NeedleControls::StartGameCooutine() {
    TakeNeedleHome();  // the level may start the game before this component's first frame
    if (GameObject* n = needle.get()) n->SetPosition(needleStartPosition);
    co_await engine::Seconds(0.2);
    threadsPatched = 0;
    for (const Obj& thread : threads) treatment::PlayState(thread.get(), "Empty");
    treatment::PlayState(woundAnimationHolder.get(), "Empty");
}

engine::Routine NeedleControls::CompletionCleanup() {
    // Both children are needed, child 0 to hide and child 1 to show, so a wound with fewer is left
    // as it is.
    if (LevelManager* level = LevelManager::levelManager.get())
        if (GameObject* wound = level->woundForSewing.get(); wound && wound->ChildCount() > 1) {
            wound->Child(0)->SetActive(false);
            treatment::SetChildImageOn(wound, true, 1);
        }
    engine::Log::Write("Game finished!");
    co_return;
}

}  // namespace game
