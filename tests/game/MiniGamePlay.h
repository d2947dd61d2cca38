// Playing the ear hunt, the wound sewing and the teeth repair of the real level as a child
// would: taps on the bacteria, strokes of the finger across the threads, the tools held
// against the teeth. Failures are reported through gtest; each helper leaves the finger up.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "harness/Harness.h"

namespace engine {
class GameObject;
}
namespace game {
class NeedleControls;
class SeekAndDestroyBacteriaGameManager;
class TeethManager;
}  // namespace game

namespace gametest {

// The screen point of a canvas point (reference pixels from the screen's centre, y up).
engine::Vec2 ScreenOfCanvas(engine::Vec2 canvas);

// Taps every bacterium still alive, one after the other.
void HuntBacteria(engine::testing::Harness& h, const game::SeekAndDestroyBacteriaGameManager& game);

// One stroke down a thread: the finger goes down above it, waits for the needle, and is
// drawn to below it over `seconds`.
void StrokeDown(engine::testing::Harness& h, const engine::GameObject* thread, double seconds = 0.6);
// Strokes down every thread.
void SewEveryThread(engine::testing::Harness& h, const game::NeedleControls& game);

// Takes the tool and holds its working point on each picked tooth of its stage until that
// tooth moves on.
void UseToolOnPickedTeeth(engine::testing::Harness& h, const game::TeethManager& game, engine::GameObject* tool);
// The drill, the fix material and the polisher, each on the three picked teeth.
void RepairTeeth(engine::testing::Harness& h, const game::TeethManager& game);

}  // namespace gametest
