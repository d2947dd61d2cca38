// The bone puzzle ("BonesPuzzleGame"): loose bones are dragged onto the slots where they
// belong on an X-ray of a leg; each match glides into place and grows the bar by one share,
// and the last one ends the mission through the shared completion sequence.
//
// Scene contract: `boneParts` are the draggable parts (each with BonePartScript, part =
// true, ItemDragScritp with its own return off, a BoxCollider2D switched off, an Image that
// takes presses); the slots carry BonePartScript (part = false) and a BoxCollider2D; parts
// and slots share one parent. `maxPoints` must equal the number of parts: the controller
// logs a line when it wakes if not.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/MiniGame.h"

namespace game {

class BonePuzzleManager : public minigames::MiniGame<BonePuzzleManager> {
public:
    static int points;
    static engine::Handle<BonePuzzleManager> bonePuzzleManager;

    std::vector<engine::Handle<engine::GameObject>> boneParts;
    float bonePartsReturningSpeed = 30;  // local units per step at 96 dpi
    float bonePartsDraggingSpeed = 18;
    int maxPoints = 4;

    void Awake() override;
    // The puzzle also resets itself once before its first frame.
    void Start() override;
    void StartGame() override;
    // A part matched its slot: one point, and the bar starts filling towards it.
    void UpdateProgressBar();

private:
    engine::Routine StartGameCoroutine();
    bool CheckForLevelFinished() const { return points == maxPoints; }
    void OnProgressBarFilled() override;
    // The parts go back to their starts before the level is told, ready for the next patient.
    engine::Routine CompletionCleanup() override;
};

}  // namespace game
