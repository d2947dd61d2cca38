#include "game/minigames/BonePuzzleManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/minigames/BonePartScript.h"
#include "game/treatment/ItemDragScritp.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] {
    BonePuzzleManager::points = 0;
    BonePuzzleManager::bonePuzzleManager.reset();
}};
}  // namespace

int BonePuzzleManager::points = 0;
engine::Handle<BonePuzzleManager> BonePuzzleManager::bonePuzzleManager;

void BonePuzzleManager::Awake() {
    bonePuzzleManager = this;
    if (maxPoints != int(boneParts.size()))
        engine::Log::Write("BonesPuzzleGame: maxPoints is " + std::to_string(maxPoints) + " but there are " +
                           std::to_string(boneParts.size()) + " bone parts");
}

void BonePuzzleManager::Start() { StartCoroutine(StartGameCoroutine()); }

void BonePuzzleManager::StartGame() {
    BeginGame();
    StartCoroutine(StartGameCoroutine());
}

engine::Routine BonePuzzleManager::StartGameCoroutine() {
    co_await engine::Seconds(0.02);
    points = 0;
    for (const auto& obj : boneParts)
        if (obj)
            if (auto* bone = obj->GetComponent<BonePartScript>()) bone->ResetPart(bonePartsDraggingSpeed);
    ResetProgressBar(float(maxPoints));
}

void BonePuzzleManager::UpdateProgressBar() {
    ++points;
    MiniGame::UpdateProgressBar();
}

void BonePuzzleManager::OnProgressBarFilled() {
    if (CheckForLevelFinished()) GameCompleted();
}

engine::Routine BonePuzzleManager::CompletionCleanup() {
    engine::Log::Write("Game finished!");
    engine::StartedRoutine reset = StartCoroutine(StartGameCoroutine());
    co_await engine::Seconds(0.03);
    // At 60 frames a second the 0.02 s of the reset and these 0.03 s end in the same frame;
    // the level hides the panel once told, so the reset must have run by then.
    co_await reset;
}

}  // namespace game
