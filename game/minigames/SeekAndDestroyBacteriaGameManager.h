// The seek-and-destroy game of an aching ear: five bacteria drift inside the ear, a
// viewing hole follows the held finger, and each bacterium tapped is squashed and fills
// the game's bar by one share. The last kill ends the game: the ear ache marker on the
// patient goes, the level moves on and its items bar is hidden.
//
// What the panel ("SeekAndDestroyBacterias") must provide: `progressBar` (a filled
// Image), `holeGameobject` (with HoleControls), `earBacterias` (each with EarBacteria,
// an Animator with "EarBacteriaGameIdle" and "EarbacteriaGameKilled", and a rect
// transform) and the four boundary markers, all siblings of the bacteria so that their
// anchored positions compare.
//
// Choices made here: `maxPoints` and the bacteria are capped at five, as five places
// are drawn. The game follows the shared pattern of MiniGame.h (it ends once per game).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/minigames/MiniGame.h"

namespace game {

class SeekAndDestroyBacteriaGameManager : public minigames::MiniGame<SeekAndDestroyBacteriaGameManager> {
public:
    using Obj = engine::Handle<engine::GameObject>;
    static constexpr int kBacteria = 5;
    static constexpr float kPauseAfterKill = 0.2f;

    int maxPoints = kBacteria;
    static int points;
    Obj holeGameobject;
    bool bacteriaDestroyedRecently = false;
    std::vector<Obj> earBacterias;
    std::vector<engine::Vec2> positions;
    std::vector<engine::Vec2> currentPositions;
    Obj topBoundary, bottomBoundary, leftBoundary, rightBoundary;

    static engine::Handle<SeekAndDestroyBacteriaGameManager> seekManager;

    // The candidate start places of the bacteria (anchored positions); the middle left
    // one is listed twice, so it is drawn twice as often.
    static const std::vector<engine::Vec2>& StartPlaces();

    // Takes the static instance and the start places.
    void Awake() override;

    void StartGame() override;
    void BacteriaDestroyedSignal();
    // One more kill: a point, and the bar grows by its share.
    void UpdateProgressBar();
    bool CheckForLevelFinished();

protected:
    void OnProgressBarFilled() override;
    // The ache is gone: the first child of the patient's ear lamp marker goes.
    engine::Routine CompletionCleanup() override;
    // The level moves on and its items bar is hidden.
    void TellLevel() override;

private:
    engine::Routine StartGameCoroutine();
    engine::Routine BacteriaDestroyedCoroutine();
};

}  // namespace game
