/*
 * Carries out the completion steps that need the level, kept apart from the MiniGame template so
 * its header can do without LevelManager. Functions that use the level look it up at the moment of
 * the call, as the sequence waits between steps and the level may be gone by then. The handover
 * checks whose mission is current before it touches any menu.
 */
#include "game/minigames/MiniGame.h"

#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game::minigames::detail {

void PlaySuccess() {
    if (SoundManager* sound = treatment::Sound()) sound->PlaySuccessParticleSound();
    if (LevelManager* level = LevelManager::levelManager.get()) treatment::PlayParticles(level->successParticle.get());
}

void PlayTransition() {
    if (LevelManager* level = LevelManager::levelManager.get())
        treatment::PlayState(level->transitionAnimationHolder.get(), names::kTransitionAnimation);
}

void HideLevelItemsBar() {
    if (LevelManager* level = LevelManager::levelManager.get())
        treatment::SetActive(level->itemsProgressbar.get(), false);
}

void LogGameFinished() { engine::Log::Write("Game finished!"); }

void TellLevelFinished(engine::GameObject* panel) {
    LevelManager* level = LevelManager::levelManager.get();
    if (!level || !panel) return;
    // An index outside the list means there is no mission to match the panel with, so nothing is
    // told.
    const int index = level->currentMissionItemIndex;
    if (index < 0 || size_t(index) >= level->missionItems.size()) return;
    engine::GameObject* mission = level->missionItems[size_t(index)].get();
    bool ours = false;
    // Climbs from the panel to the root. A null mission matches no object on the way, so ours
    // stays false.
    for (engine::GameObject* o = panel; o && !ours; o = o->Parent()) ours = o == mission;
    if (!ours) {
        engine::Log::Write("mini-game " + panel->name + " finished while it was not the current mission");
        return;
    }
    // Showing the doctor menu hides the panel; the level's routine runs on the level itself.
    engine::Handle<LevelManager> keep = level;
    if (level->menuManager && level->doctorMenu) level->menuManager->ShowMenu(level->doctorMenu.get());
    // Asked again through the handle, since the level may not outlast the menu change.
    if (keep) keep->StartCoroutine(keep->FinishedUsingItemCoroutine());
}

}  // namespace game::minigames::detail
