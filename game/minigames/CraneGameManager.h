// The crane game ("CraneGame"): a crane arm swings like a pendulum over five creatures; a
// tap sends its claw down, a creature it touches is carried up, squashed and counted, and
// with `maxPoints` catches the shared completion sequence hands the mission back.
//
//   CraneGameManager      on the panel: points, bar, the five creatures, start and end
//   CraneControlls        on the arm (`craneObject`): the swing in four quarters, the tap
//   CraneCandyDetection   on the claw's catch point (`craneCollider`): catching
//   CraneGameAnimationEvents  on the arm's first child, whose animator plays the grab
//                         ("CraneGrabCandy") and calls these at its key moments
//
// Scene contract: the creatures (`candys`, tagged "Candy", with an animator that has
// "EarBacteriaGameIdle" and "EarbacteriaGameKilled", a collider and a child) are copied
// under `candyHolder` at the five `candyPositions`; `maxPoints` is expected to be 5, and
// the controller logs a line when it wakes if not.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/MiniGame.h"

namespace game {

class MenuManager;

class CraneGameManager : public minigames::MiniGame<CraneGameManager> {
public:
    static int points;
    static engine::Handle<CraneGameManager> gameManager;
    static constexpr int kCreaturePlaces = 5;

    float craneRotationSpeed = 1.2f;  // degrees per 0.02 s step
    float maxCraneAngle = 48;
    engine::Handle<engine::GameObject> craneObject;
    engine::Handle<engine::GameObject> craneCollider;
    int maxPoints = kCreaturePlaces;
    std::vector<engine::Handle<engine::GameObject>> candys;  // templates
    std::vector<engine::Vec3> candyPositions;                // set when the controller wakes
    // Where the creatures are put (the panel's play area); the panel itself when unset.
    engine::Handle<engine::GameObject> candyHolder;
    bool gameFinished = false;

    void Awake() override;
    void StartGame() override;

private:
    engine::Routine StartGameCoroutine();
    void BeforeCompletion() override { gameFinished = true; }
};

class CraneControlls : public engine::Behaviour<CraneControlls> {
public:
    int currentMovement = 0;  // the quarter running, or stopped by a grab: 1..4
    engine::Handle<engine::Animator> anim;
    bool canGrab = false;
    bool candyGrabed = false;
    engine::Handle<engine::GameObject> craneColliderHolder;
    engine::Vec3 craneColliderStartPosition;
    engine::Handle<MenuManager> menuManager;

    void StartCraneRotation();
    // Resumes the swing 0.2 s on, from where the grab stopped it. Taken once per grab: the
    // grab animation calls for it both when nothing was caught and at its end.
    void ContinueMoving();
    void StopAllMovementCoroutines();
    // The tap: a touch that began this frame starts a grab.
    void Update() override;

    // A tap's grab is under way: from the tap until the claw is back at the top.
    bool Grabbing() const { return !resumeTaken_; }

    // The swing angle read back from the arm, in [0, 360).
    float ReadAngle() const;

private:
    engine::Routine ContinueMovingCoroutine();
    engine::Routine MoveCrane(int quarter);
    void StartQuarter(int quarter);
    bool resumeTaken_ = true;
    // The way the last quarter moved the arm (+1 up, -1 down, 0 before the first): an angle
    // that lands exactly upright reads back on that side, so the swing carries on through.
    int lean_ = 0;
    int steplessQuarters_ = 0;  // quarters in a row that ended without a step
};

class CraneCandyDetection : public engine::Behaviour<CraneCandyDetection> {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class CraneGameAnimationEvents : public engine::Behaviour<CraneGameAnimationEvents> {
public:
    void AlowCraneToGrabAndContinueMoving();
    void IfNotCachedThanContinue();
    void PlayKilledAnimation();
    bool OnMessage(std::string_view message, std::string_view argument) override;
};

}  // namespace game
