/*
 * Runs a tapping game in which the manager keeps a timed chain of spawns going and each spawned
 * copy reports its own tap. Bacteria finds the manager through the static gameManager, set in
 * Awake, and adds to the static points before asking for the bar, because the fill routine works
 * from that total. The tap that brings the total to the goal starts the completion sequence, which
 * squashes what is left and breaks the chain. StartGame has to open each round: it lets completion
 * run again and clears the score and the leftovers.
 */
#include "game/minigames/MouthBacteriaItemGameManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/minigames/MiniGameNames.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] {
    MouthBacteriaItemGameManager::points = 0;
    MouthBacteriaItemGameManager::gameManager.reset();
}};
}  // namespace

using engine::GameObject;

float MouthBacteriaItemGameManager::points = 0;
engine::Handle<MouthBacteriaItemGameManager> MouthBacteriaItemGameManager::gameManager;

namespace {
constexpr const char* kCreate = "CreateOneBacteria";

// The animated first child of a bacterium shows its squash where `at` says.
void Squash(GameObject* animated, engine::Vec3 at) {
    if (!animated) return;
    animated->SetLocalPosition(at);
    if (auto* anim = animated->GetComponent<engine::Animator>()) {
        // Undoes the random hop speed given at creation, so each squash plays at the same pace.
        anim->speed = 1;
        anim->Play(names::kMouthBacteriaSquashed, 0, 0);
    }
}
}  // namespace

void MouthBacteriaItemGameManager::Awake() { gameManager = this; }

void MouthBacteriaItemGameManager::StartGame() {
    BeginGame();
    StartCoroutine(StartGameCoroutine());
}

engine::Routine MouthBacteriaItemGameManager::StartGameCoroutine() {
    co_await engine::Seconds(0.1);
    points = 0;
    // With the default goal of 8, one share is 0.125; after 3 points the fill routine stops once
    // the bar reaches 0.375 - 0.01 = 0.365.
    ResetProgressBar(pointsForLevelComplete);
    if (GameObject* root = rootObjectsForBacterias.get())
        for (const auto& child : root->Children()) GameObject::Destroy(child.get());
    // Nothing waits between clearing the children and this cancel, so a call left from the last
    // round cannot add a bacterium in between or run as a second chain beside the new one.
    CancelInvoke(kCreate);
    co_await engine::Seconds(1);
    ScheduleNextBacteria(0);
}

void MouthBacteriaItemGameManager::ScheduleNextBacteria(float delay) {
    Invoke(kCreate, delay, [this] { CreateOneBacteria(); });
}

void MouthBacteriaItemGameManager::CreateOneBacteria() {
    GameObject* root = rootObjectsForBacterias.get();
    GameObject* topLeft = topLeftBorderForBacteriaCreation.get();
    GameObject* bottomRight = bottomRightBorderForBacteriaCreation.get();
    // Returning here schedules nothing, so the chain ends until the next StartGame.
    if (!root || !topLeft || !bottomRight || bacterias.empty()) return;
    auto& random = engine::Random::Global();
    const engine::Vec2 a = topLeft->anchoredPosition(), b = bottomRight->anchoredPosition();
    const float x = random.Range(a.x, b.x);
    const float y = random.Range(a.y, b.y);
    const GameObject* templ = bacterias[size_t(random.Range(0, int(bacterias.size())))].get();
    // An empty template slot costs only this one bacterium; the next is still scheduled below.
    if (templ) {
        GameObject* copy = GameObject::Instantiate(templ, {x, y, 0}, root);
        copy->SetLocalScale({1, 1, 1});
        // x and y were drawn between the borders' anchored positions, so the copy is placed in
        // those same terms.
        copy->SetAnchoredPosition({x, y});
        const float speed = random.Range(minBacteriaAnimationSpeed, maxBacteriaAnimationSpeed);
        if (GameObject* animated = copy->Child(0))
            if (auto* anim = animated->GetComponent<engine::Animator>()) {
                anim->speed = speed;
                anim->Play(names::kMouthBacteriaJump, 0, 0);
            }
    }
    ScheduleNextBacteria(random.Range(minBacteriaCreationTime, maxBacteriaCreationTime));
}

void MouthBacteriaItemGameManager::BeforeCompletion() {
    if (GameObject* root = rootObjectsForBacterias.get())
        for (const auto& child : root->Children()) {
            if (child->tag != names::kBacteria || child->IsDestroyQueued()) continue;
            GameObject* animated = child->Child(0);
            GameObject* body = animated ? animated->Child(0) : nullptr;
            // The body's offset inside its animated parent becomes the parent's own place for the
            // squash.
            if (body) Squash(animated, body->localPosition());
        }
    engine::Log::Write("Game finished!");
    CancelInvoke(kCreate);
}

void Bacteria::BacteriaClicked() {
    MouthBacteriaItemGameManager* manager = MouthBacteriaItemGameManager::gameManager.get();
    // Once the goal is reached, further taps are refused, so points stays at the goal while the
    // completion sequence runs.
    if (!manager || alreadySquashed || MouthBacteriaItemGameManager::points >= manager->pointsForLevelComplete) return;
    alreadySquashed = true;
    MouthBacteriaItemGameManager::points += 1;
    Squash(gameObject()->Parent(), gameObject()->localPosition());
    manager->UpdateProgressBar();
    // Points climbs from 0 in steps of 1, so the goal must be a whole number above zero for this
    // to match: 7 becomes 8 and completes, while a goal of 7.5 would be stepped over.
    if (MouthBacteriaItemGameManager::points == manager->pointsForLevelComplete) manager->GameCompleted();
}

}  // namespace game
