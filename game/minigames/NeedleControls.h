// The wound sewing game: while the finger is down, the needle follows it; each thread
// drawn from its first marker to its second is sewn (NeedleScript), the wound shows one
// more stitch, and when every thread is sewn the wound on the patient shows as sewn and
// the level moves on. The same panel serves both sewing turns of a patient: each start
// puts the needle home and every thread and the wound back to "Empty".
//
// What the scene must provide, on "NeedleControler" (a child of the "SewingWound" panel):
// `needle` (NeedleScript, a BoxCollider2D), `threads` (each an Animator with "Empty" and
// "Stiched", children "Collider1" and "Collider2" with colliders, and at index 1 an Image
// that "Stiched" switches on and "Empty" off), `woundAnimationHolder` (an Animator with
// "Empty", "FirstStich", "SecondStich", "ThirdStich"). The object takes the presses that
// move the needle (MouseDown and MouseUp).
//
// Choices made here: the finger lifted, the panel hidden or the game paused count as the
// finger going up; a press on an open pop-up does not take the needle. The game follows
// the shared pattern of MiniGame.h (no bar; it ends once per game).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/minigames/MiniGame.h"

namespace game {

class NeedleControls : public minigames::MiniGame<NeedleControls> {
public:
    using Obj = engine::Handle<engine::GameObject>;
    // The needle sews only within this many world units of the finger's point.
    static constexpr float kSewingReach = 2.f;

    float needleMovementSpeed = 14;
    bool holdingMouseDown = false;
    std::vector<Obj> threads;
    int threadsPatched = 0;
    Obj needle;
    engine::Vec3 needleStartPosition;
    Obj woundAnimationHolder;

    static engine::Handle<NeedleControls> needleControls;

    void Awake() override;
    // Takes the needle's home before the first frame.
    void Start() override { TakeNeedleHome(); }
    void Update() override;

    void StartGame() override;
    engine::Routine StartGameCooutine();
    void MouseDown() { holdingMouseDown = true; }
    void MouseUp() { holdingMouseDown = false; }
    void AddPoint() { ++threadsPatched; }
    bool CheckForLevelFinished() const { return threadsPatched == int(threads.size()); }

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { MouseUp(); }
    void OnApplicationPause(bool) override { MouseUp(); }
    void OnDisable() override { MouseUp(); }

protected:
    // The wound on the patient: the open one goes, the sewn one shows.
    engine::Routine CompletionCleanup() override;

private:
    // The needle's place before the game ever moved it, taken once.
    void TakeNeedleHome();
    bool homeTaken_ = false;
};

}  // namespace game
