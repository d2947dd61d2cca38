/*
 * Runs one round of the ear game. StartGame hands over to a coroutine that waits briefly, clears
 * the score and the bar, draws distinct places and puts the bacteria there. During play,
 * UpdateProgressBar counts kills in the static `points`, and a full bar ends the game only if that
 * count equals `maxPoints`. A separate short coroutine keeps a flag up after a reported kill. The
 * ending removes an object from the patient's ear lamp holder and hides the level's items bar.
 */
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/graphics/UIGraphics.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/MiniGameNames.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] {
    SeekAndDestroyBacteriaGameManager::points = 0;
    SeekAndDestroyBacteriaGameManager::seekManager.reset();
}};
}  // namespace

using engine::GameObject;
using engine::Vec2;

int SeekAndDestroyBacteriaGameManager::points = 0;
engine::Handle<SeekAndDestroyBacteriaGameManager> SeekAndDestroyBacteriaGameManager::seekManager;

const std::vector<Vec2>& SeekAndDestroyBacteriaGameManager::StartPlaces() {
    static const std::vector<Vec2> places = {{-214, 177}, {-80, 257},  {100, 180},   {277, 189},  {188, 75},
                                             {28, 120},   {-295, 38},  {-204, -122}, {27, -148},  {241, -217},
                                             {172, -391}, {-214, 177}, {-25, -454},  {-265, -470}};
    return places;
}

void SeekAndDestroyBacteriaGameManager::Awake() {
    // The instance that woke last is the one reached through the static handle.
    seekManager = this;
    positions = StartPlaces();
}

void SeekAndDestroyBacteriaGameManager::StartGame() {
    BeginGame();
    StartCoroutine(StartGameCoroutine());
}

engine::Routine SeekAndDestroyBacteriaGameManager::StartGameCoroutine() {
    // The draw below adds places until there are enough, so a list left over from an earlier round
    // would keep the old places.
    currentPositions.clear();
    co_await engine::Seconds(0.2);

    points = 0;
    // Clamped before the bar is reset, so the bar is sized by a count that the five bacteria can
    // reach: 0 becomes 1 and 9 becomes 5.
    maxPoints = std::clamp(maxPoints, 1, kBacteria);
    ResetProgressBar(float(maxPoints));

    // Five distinct places; a place listed twice is simply drawn again when taken.
    auto& random = engine::Random::Global();
    // `positions` must hold at least this many different places, or the loop below would not end.
    // The built-in list has 14 entries, 13 of them different, for 5 wanted.
    const size_t wanted = std::min<size_t>(kBacteria, positions.size());
    while (currentPositions.size() < wanted) {
        const Vec2 place = positions[size_t(random.Range(0, int(positions.size())))];
        if (std::find(currentPositions.begin(), currentPositions.end(), place) == currentPositions.end())
            currentPositions.push_back(place);
    }

    bacteriaDestroyedRecently = false;
    if (GameObject* hole = holeGameobject.get()) hole->SetLocalPosition({0, 0, 0});

    // Bacterium k takes place k. The shorter list ends the loop, and an empty handle leaves its
    // place unused.
    for (size_t k = 0; k < earBacterias.size() && k < currentPositions.size(); ++k) {
        GameObject* b = earBacterias[k].get();
        if (!b) continue;
        if (auto* bacteria = b->GetComponent<EarBacteria>()) {
            bacteria->alreadyDestroyed = false;
            // Each axis gets a drift between -0.01 and 0.01, so direction and speed both differ
            // from one bacterium to the next.
            bacteria->directionVector = {random.Range(-1.f, 1.f) * 0.01f, random.Range(-1.f, 1.f) * 0.01f, 0};
        }
        treatment::PlayState(b, names::kEarBacteriaGameIdle);
        b->SetAnchoredPosition(currentPositions[k]);
    }
}

void SeekAndDestroyBacteriaGameManager::BacteriaDestroyedSignal() { StartCoroutine(BacteriaDestroyedCoroutine()); }

engine::Routine SeekAndDestroyBacteriaGameManager::BacteriaDestroyedCoroutine() {
    bacteriaDestroyedRecently = true;
    co_await engine::Seconds(kPauseAfterKill);
    bacteriaDestroyedRecently = false;
}

void SeekAndDestroyBacteriaGameManager::UpdateProgressBar() {
    // The point goes in before the bar moves, because OnProgressBarFilled compares `points` with
    // `maxPoints` and has to find the last kill counted.
    ++points;
    MiniGame::UpdateProgressBar();
}

void SeekAndDestroyBacteriaGameManager::OnProgressBarFilled() {
    if (CheckForLevelFinished()) GameCompleted();
}

bool SeekAndDestroyBacteriaGameManager::CheckForLevelFinished() {
    // An exact match is needed: with `maxPoints` at 5, a count of 4 does not finish the game, and
    // 5 does.
    if (points != maxPoints) return false;
    engine::Log::Write("Game finished!");
    return true;
}

engine::Routine SeekAndDestroyBacteriaGameManager::CompletionCleanup() {
    if (Patient* p = treatment::CurrentPatient())
        if (GameObject* holder = p->earLampHolder.get(); holder && holder->ChildCount() > 0)
            GameObject::Destroy(holder->Child(0));
    engine::Log::Write("Game finished!");
    co_return;
}

void SeekAndDestroyBacteriaGameManager::TellLevel() {
    MiniGame::TellLevel();
    if (LevelManager* level = LevelManager::levelManager.get())
        treatment::SetActive(level->itemsProgressbar.get(), false);
}

}  // namespace game
