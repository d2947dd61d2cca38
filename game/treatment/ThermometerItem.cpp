/*
 * Pins the thermometer to the mouth on contact and fills the level's bar in small timed steps. The
 * trigger starts the routine, which reports to LevelManager when the bar is full. Without a bar
 * the routine ends at once and reports nothing.
 */
#include "game/treatment/ThermometerItem.h"

#include <algorithm>

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using namespace treatment;

void ThermometerItem::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* mouth = other ? other->gameObject() : nullptr;
    if (!mouth || mouth->name != names::kMouth) return;
    gameObject()->SetPosition(mouth->position());
    if (auto* drag = gameObject()->GetComponent<ItemDragScritp>()) drag->draggingSpeed = 0;  // pinned
    PlayState(mouth, names::kMouthOpen);
    if (SoundManager* s = Sound()) s->PlayThermometerFillSound();
    // The check and the start must use the same string, or repeated contact would run two fills
    // side by side.
    if (!IsRoutineRunning("FillThermometerCoroutine"))
        StartCoroutine("FillThermometerCoroutine", FillThermometerCoroutine());
}

engine::Routine ThermometerItem::FillThermometerCoroutine() {
    LevelManager* lm = LevelManager::levelManager.get();
    engine::Handle<engine::Image> bar = lm ? ImageOf(lm->thermometerProgressBar.get()) : nullptr;
    while (bar && bar->fillAmount <= 1) {
        bar->fillAmount = std::min(1.f, bar->fillAmount + kFillStep);
        co_await engine::Seconds(kFillStepSeconds);
        // The bar is tested again because it may have gone during the wait. From empty, about 50
        // steps of 0.02 fill it, roughly a second.
        if (bar && bar->fillAmount >= 1) {
            if (LevelManager* level = LevelManager::levelManager.get()) level->FinishedUsingItem();
            co_return;
        }
    }
}

}  // namespace game
