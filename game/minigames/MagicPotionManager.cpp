/*
 * Runs a potion game in which bottles are dragged to the cauldron and checked against a random
 * recipe. A press arms a bottle's collider, contact starts the pour coroutine, and that coroutine
 * asks the manager to judge the bottle's potionIndex. A match ticks a recipe potion and may
 * complete the game; a miss leads to a new recipe. The shared flag pouringSequenceStarted holds
 * off other bottles from the start of a pour until its outcome is settled.
 */
#include "game/minigames/MagicPotionManager.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] { MagicPotionManager::magicPotionManager.reset(); }};
}  // namespace

using engine::GameObject;
using engine::Vec3;

engine::Handle<MagicPotionManager> MagicPotionManager::magicPotionManager;

namespace {
void Play(const GameObject* obj, std::string_view state) {
    if (auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr) a->Play(state, 0, 0);
}
// Depth is left out because the glide below compares places on the screen plane and sets z
// separately.
float DistanceXY(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// ------------------------------------------------------------------ the game

void MagicPotionManager::Awake() {
    indices.clear();
    for (int k = 0; k < kKinds; ++k) indices.push_back(k);
    usedIndices.clear();
    magicPotionManager = this;
    // A wrong setup is only logged; SetUpRecipe skips empty slots and stops drawing when the pool
    // runs out.
    if (missionItems.empty() || missionItems.size() > size_t(kKinds) || allPotions.size() < size_t(kKinds))
        engine::Log::Write("MagicPotionGame: expected 1 to 8 recipe potions and 8 potion pictures, found " +
                           std::to_string(missionItems.size()) + " and " + std::to_string(allPotions.size()));
}

void MagicPotionManager::StartGame() {
    BeginGame();
    StartCoroutine(StartGameCoroutine());
}

engine::Routine MagicPotionManager::StartGameCoroutine() {
    co_await engine::Seconds(0.1);
    StartCoroutine(RestartMissionCoroutine());
}

void MagicPotionManager::SetUpRecipe() {
    // Each kind sits in exactly one of the two lists. Merging them first makes the whole set
    // available again, so a new recipe may reuse kinds from the last one.
    indices.insert(indices.end(), usedIndices.begin(), usedIndices.end());
    usedIndices.clear();
    auto& random = engine::Random::Global();
    for (const auto& obj : missionItems) {
        if (!obj || indices.empty()) continue;
        // Draws without replacement: from a pool of 0 1 2 3, b = 1 takes kind 1 and leaves 0 2 3,
        // so a second b = 1 takes kind 2.
        const int b = random.Range(0, int(indices.size()));
        const int k = indices[size_t(b)];
        if (auto* image = obj->GetComponent<engine::Image>(); image && size_t(k) < allPotions.size())
            image->sprite = allPotions[size_t(k)];
        if (auto* p = obj->GetComponent<PotionScript>()) {
            p->potionIndex = k;
            p->potionUsed = false;
        }
        Play(obj.get(), names::kMissionPotionIdle);
        usedIndices.push_back(k);
        indices.erase(indices.begin() + b);
    }
    // Which bottles the recipe asks for, so that a scripted run can pour them.
    std::string line = "MagicPotionGame recipe:";
    for (int k : usedIndices) line += " " + std::to_string(k);
    engine::Log::Write(line);
}

engine::Routine MagicPotionManager::RestartMissionCoroutine() {
    // The first recipe appears at once. Later runs take the path below, with its puff, sound and
    // swap, and keep pours refused for 0.7 + 1.2 + 0.34 = 2.24 seconds.
    if (!firstTimeStarted) {
        firstTimeStarted = true;
        SetUpRecipe();
        pouringSequenceStarted = false;
        co_return;
    }
    co_await engine::Seconds(0.7);
    treatment::PlayParticles(puffParticleHolder.get());
    if (SoundManager* sound = treatment::Sound()) sound->PlayWrongLiquidSound();
    co_await engine::Seconds(1.2);
    if (!missionItems.empty() && missionItems[0]) Play(missionItems[0]->Parent(), names::kSwapMissionPotions);
    co_await engine::Seconds(0.34);
    SetUpRecipe();
    pouringSequenceStarted = false;
}

void MagicPotionManager::CheckIfPotionIsMission(int index) {
    bool matched = false;
    for (const auto& obj : missionItems) {
        auto* p = obj ? obj->GetComponent<PotionScript>() : nullptr;
        // A recipe potion already ticked is passed over, so pouring its kind a second time counts
        // as a wrong potion.
        if (!p || p->potionIndex != index || p->potionUsed) continue;
        p->potionUsed = true;
        Play(obj.get(), names::kMissionPotionUsed);
        if (SoundManager* sound = treatment::Sound()) sound->PlayBacteriaKillSound();
        // Must follow the setting of potionUsed, or the last match would still look open.
        CheckIfGameIsFinished();
        matched = true;
        break;  // one tick per pour: a recipe never holds a kind twice
    }
    if (!matched)
        RestartMissionPotions();  // the wrong potion: pours stay refused until the new recipe stands
    else
        pouringSequenceStarted = false;
}

void MagicPotionManager::CheckIfGameIsFinished() {
    for (const auto& obj : missionItems) {
        auto* p = obj ? obj->GetComponent<PotionScript>() : nullptr;
        if (p && !p->potionUsed) return;
    }
    GameCompleted();
}

engine::Routine MagicPotionManager::ChangeColorCoroutine(engine::Color c) {
    co_await engine::Seconds(0.2);
    // The timer counts steps, about 70 of them, not real time. Each step covers 2 * deltaTime of
    // the remaining difference: at 60 frames a second that is 1/30, which leaves about 9% of the
    // difference at the end.
    for (float timer = 0; timer < 1.4f; timer += 0.02f) {
        if (engine::Image* liquid = liquidImage.get()) {
            const float t = std::min(1.f, 2 * engine::Time::deltaTime);
            const engine::Color from = liquid->color;
            liquid->color = {from.r + (c.r - from.r) * t, from.g + (c.g - from.g) * t, from.b + (c.b - from.b) * t,
                             from.a + (c.a - from.a) * t};
        }
        co_await engine::Seconds(0.02);
    }
}

// ------------------------------------------------------------------ a potion

void PotionScript::Awake() {
    // Both values are taken before any press changes them: OnEnable restores the place, Release
    // the drag speed.
    startPosition = gameObject()->position();
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) startSpeed = drag->draggingSpeed;
    pouring = false;
}

void PotionScript::OnEnable() {
    const MagicPotionManager* m = MagicPotionManager::magicPotionManager.get();
    if (m && m->firstTimeStarted) gameObject()->SetPosition(startPosition);
}

void PotionScript::SetColliderOn(bool on) {
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void PotionScript::OnPointerDown(const engine::PointerEvent&) {
    const MagicPotionManager* m = MagicPotionManager::magicPotionManager.get();
    // No new pour once the recipe is brewed: the completion sequence is under way.
    if (!potion || !m || m->pouringSequenceStarted || m->CompletionStarted() || pouring) return;
    if (LevelManager* level = LevelManager::levelManager.get())
        if (level->menuManager && level->menuManager->popupOpened) return;
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) drag->draggingSpeed = m->potionsDraggingSpeed;
    holdingThisPotion = true;
    SetColliderOn(true);
}

// Does nothing during a pour, so lifting the finger can't interrupt it. The pour coroutine
// therefore has to clear `pouring` before it calls this.
void PotionScript::Release() {
    if (!potion || pouring) return;
    holdingThisPotion = false;
    SetColliderOn(false);
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) {
        drag->isHoldingItem = false;
        drag->draggingSpeed = startSpeed;
    }
}

void PotionScript::OnTriggerEnter2D(engine::Collider2D* other) {
    const MagicPotionManager* m = MagicPotionManager::magicPotionManager.get();
    // The flag is tested again here because a second bottle may have been picked up before the
    // first one began to pour.
    if (!potion || !other || !m || other->gameObject()->name != names::kCauldron || m->pouringSequenceStarted ||
        m->CompletionStarted())
        return;
    pouring = true;
    // With no drag speed, the finger doesn't compete with the glide to the pouring place.
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) drag->draggingSpeed = 0;
    SetColliderOn(false);
    StartCoroutine(GoToPouringPositionAndPourCoroutine());
}

engine::Routine PotionScript::GoToPouringPositionAndPourCoroutine() {
    MagicPotionManager* m = MagicPotionManager::magicPotionManager.get();
    const LevelManager* level = LevelManager::levelManager.get();
    const GameObject* place = level ? level->potionPouringPosition.get() : nullptr;
    if (!m || !place) {
        pouring = false;
        Release();
        co_return;
    }
    const Vec3 p = place->position();
    m->pouringSequenceStarted = true;
    auto* drag = gameObject()->GetComponent<ItemDragScritp>();
    if (drag) drag->draggingSpeed = 0;

    while (DistanceXY(gameObject()->position(), p) >= 0.05f) {
        const Vec3 at = gameObject()->position();
        // Closes 7 * deltaTime of the gap per step, capped at 1 so a long frame can't overshoot.
        // At 60 frames a second, a gap of 2 units falls below 0.05 after 30 steps, and the snap
        // then ends the loop.
        const float t = std::min(1.f, 7 * engine::Time::deltaTime);
        gameObject()->SetPosition({at.x + (p.x - at.x) * t, at.y + (p.y - at.y) * t, at.z});
        co_await engine::Seconds(0.01);
        if (DistanceXY(gameObject()->position(), p) <= 0.05f) gameObject()->SetPosition({p.x, p.y, 10});
    }
    Play(gameObject(), names::kPotionPour);
    co_await engine::Seconds(0.34);

    if (SoundManager* sound = treatment::Sound()) sound->PlayLiquidPourSound();
    GameObject* streamObject = gameObject()->ChildCount() > 0 ? gameObject()->Child(0) : nullptr;
    auto* stream = streamObject ? streamObject->GetComponent<engine::ParticleSystem>() : nullptr;
    if (stream) {
        stream->Play();
        // Started on the manager, since the fade outlasts this pour: at least 1.6 seconds against
        // the 0.84 left here.
        m->StartCoroutine(m->ChangeColorCoroutine(stream->startColor));
    }
    co_await engine::Seconds(0.52);
    if (stream) stream->Stop();
    co_await engine::Seconds(0.32);

    // Judged only after the stream has stopped. `pouring` is still true, so this bottle can't be
    // picked up again until it is back in its idle state.
    m->CheckIfPotionIsMission(potionIndex);
    Play(gameObject(), names::kPotionIdle);
    if (drag) drag->draggingSpeed = startSpeed;
    pouring = false;
    Release();
}

}  // namespace game
