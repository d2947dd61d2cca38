/*
 * Opens the tool's mission by showing the emptied progress bar after a short delay, and gives
 * access to the tool's particle effect.
 */
#include "game/treatment/ShawingItem.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using namespace treatment;

void ShawingItem::StartShawingWoundsGame() {
    // A start still waiting out its delay is stopped first, so a second call begins the wait again
    // instead of running two routines side by side.
    StopCoroutine("StartShawingWoundsGameCoroutine");
    StartCoroutine("StartShawingWoundsGameCoroutine", StartShawingWoundsGameCoroutine());
}

engine::Routine ShawingItem::StartShawingWoundsGameCoroutine() {
    co_await engine::Seconds(kStartDelay);
    if (LevelManager* lm = LevelManager::levelManager.get()) {
        SetActive(lm->itemsProgressbar.get(), true);
        // The bar's own image (its frame); the level has emptied the fill on child 0.
        SetFill(ImageOf(lm->itemsProgressbar.get()), 0);
    }
}

engine::ParticleSystem* ShawingItem::Particles() const {
    engine::GameObject* o = gameObject();
    // The child count is tested first because Child(0) is only meaningful when there is a child.
    return o && o->ChildCount() > 0 ? o->Child(0)->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace game
