/*
 * Eases the hole towards the held finger frame by frame, unless a kill has just happened or a
 * pop-up is open.
 */
#include "game/minigames/HoleControls.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

void HoleControls::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    auto* game = SeekAndDestroyBacteriaGameManager::seekManager.get();
    if (game && game->bacteriaDestroyedRecently) return;
    // A finger on an open pop-up is not hunting.
    LevelManager* level = LevelManager::levelManager.get();
    if (level && level->menuManager && level->menuManager->popupOpened) return;

    engine::GameObject* hole = gameObject();
    const engine::Vec3 goal = treatment::ScreenToWorld(engine::Input::mousePosition(), 10);
    // At 96 dpi a 0.02 s frame gives 0.02 * 6 = 0.12, so the hole covers 12% of the remaining way.
    // The clamp below stops a long frame from overshooting.
    const float t = engine::Time::deltaTime * holeMovingSpeed * engine::Application::screenDpi / 96.f;
    const engine::Vec3 at = engine::Vec3::Lerp(hole->position(), goal, std::clamp(t, 0.f, 1.f));
    // Only x and y follow the finger; the hole keeps its depth.
    hole->SetPosition({at.x, at.y, hole->position().z});
}

}  // namespace game
