// The mouth bacteria game ("MouthMiniGame"): bacteria pop up one after another at random
// places in the patient's open mouth and hop about, each at its own speed; a tap squashes
// one and counts a point. With the points reached, every bacterium left is squashed, no
// new one comes, and the shared completion sequence hands the mission back.
//
// A bacterium is a copy of one of `bacterias`: a root tagged "Bacteria", its first child
// with the animator ("MouthBacteriaJump", "MouthBacteriaSquashed"), and that child's first
// child with the Bacteria component that takes the tap. New bacteria come from a single
// chain of delayed calls named "CreateOneBacteria": each creation schedules the next.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/MiniGame.h"

namespace game {

class MouthBacteriaItemGameManager : public minigames::MiniGame<MouthBacteriaItemGameManager> {
public:
    static float points;
    static engine::Handle<MouthBacteriaItemGameManager> gameManager;

    std::vector<engine::Handle<engine::GameObject>> bacterias;  // templates
    engine::Handle<engine::GameObject> rootObjectsForBacterias;
    float maxBacteriaCreationTime = 1.3f;
    float minBacteriaCreationTime = 0.6f;
    float maxBacteriaAnimationSpeed = 1.3f;
    float minBacteriaAnimationSpeed = 0.8f;
    engine::Handle<engine::GameObject> topLeftBorderForBacteriaCreation;
    engine::Handle<engine::GameObject> bottomRightBorderForBacteriaCreation;
    float pointsForLevelComplete = 8;

    void Awake() override;
    void StartGame() override;
    // Creates one bacterium and schedules the next.
    void CreateOneBacteria();

private:
    engine::Routine StartGameCoroutine();
    void ScheduleNextBacteria(float delay);
    // Every bacterium still on the panel is squashed; creation stops.
    void BeforeCompletion() override;
    engine::Routine CompletionCleanup() override { co_return; }  // logged in BeforeCompletion
};

// On the tappable part of a bacterium.
class Bacteria : public engine::Behaviour<Bacteria> {
public:
    bool alreadySquashed = false;

    void Awake() override { alreadySquashed = false; }
    // Squashes it where it is, once, while points are still needed.
    void BacteriaClicked();

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { BacteriaClicked(); }
};

}  // namespace game
