#include "content/prefabs/MissionStandIn.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace content {

using game::LevelManager;

void MissionStandIn::OnEnable() { finishing_ = false; }

void MissionStandIn::Done() {
    LevelManager* level = LevelManager::levelManager.get();
    // Without a level the press is dropped before finishing_ is set, so a later press still
    // counts.
    if (finishing_ || !level) return;
    finishing_ = true;
    StartCoroutine(MiniGameCompleted());
}

engine::Routine MissionStandIn::MiniGameCompleted() {
    if (game::SoundManager* sound = game::SoundManager::Instance()) sound->PlaySuccessParticleSound();
    if (LevelManager* level = LevelManager::levelManager.get())
        game::treatment::PlayParticles(level->successParticle.get());
    co_await engine::Seconds(1.5);
    // Looked up again after the wait, as the level may be gone by now.
    if (LevelManager* level = LevelManager::levelManager.get())
        game::treatment::PlayState(level->transitionAnimationHolder.get(), "TransitionAnimation");
    // At 0.45 s the curtain covers the screen (0.32 to 0.58 s).
    co_await engine::Seconds(0.45);

    engine::Log::Write("Game finished!");
    LevelManager* level = LevelManager::levelManager.get();
    if (!level) co_return;
    // Showing the doctor menu hides this panel; the level is told right after, in this step.
    if (level->menuManager && level->doctorMenu) level->menuManager->ShowMenu(level->doctorMenu.get());
    // Runs on the level, because this panel has just been hidden.
    level->StartCoroutine(level->FinishedUsingItemCoroutine());
}

void StandInDoneButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Handle<engine::GameObject> self = gameObject();
    button->onClick.AddListener([self] {
        if (!self) return;
        if (auto* standIn = self->GetComponentInParent<MissionStandIn>()) standIn->Done();
    });
}

}  // namespace content
