/*
 * Sets up a round and passes pause and resume on to the creatures. Both go through ForEachMole,
 * which walks the holes afresh on each call, so no list of creatures is kept here.
 */
#include "game/arcade/WhackAMoleManager.h"

#include "game/arcade/MoleScript.h"

namespace game {

void WhackAMoleManager::Awake() {
    ArcadeGame::Awake();
    points = 0;
    BeginStartDelay();
    // The name is a reference to the instance handle, so this sets instance.
    whackAMoleManager = this;
}

void WhackAMoleManager::ShowScore() {
    if (scoreText) scoreText->text = std::to_string(points);
}

// Holes with no child, or whose first child has no MoleScript, are skipped.
template <class F>
void WhackAMoleManager::ForEachMole(F&& f) {
    engine::GameObject* holes = allMoles.get();
    if (!holes) return;
    for (int i = 0; i < holes->ChildCount(); ++i) {
        engine::GameObject* hole = holes->Child(i);
        engine::GameObject* creature = hole->ChildCount() > 0 ? hole->Child(0) : nullptr;
        if (MoleScript* mole = creature ? creature->GetComponent<MoleScript>() : nullptr) f(*mole);
    }
}

void WhackAMoleManager::OnPause() {
    ForEachMole([](MoleScript& mole) { mole.PauseMole(); });
}

void WhackAMoleManager::OnResume() {
    ForEachMole([](MoleScript& mole) { mole.UnpauseMole(); });
}

}  // namespace game
