// Playing the in-level mini-games of the real level as a child would (taps on creatures,
// pieces dragged onto places, strokes across the threads, tools held against the teeth),
// for the tests that need a game done on the way (every ailment to the end) and for the
// games' own tests. Each helper leaves the finger up; failures are reported through gtest.
#pragma once

#include <string>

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

// Takes the object by its middle, brings it onto `to` (screen) and, unless told, lets go.
void DragTo(engine::testing::Harness& h, const engine::GameObject* piece, engine::Vec2 to, bool release = true);

// The bone puzzle: every bone onto its place, one after the other.
void SolveBonePuzzle(engine::testing::Harness& h);

}  // namespace gametest

namespace gametest {

// The mouth bacteria: taps whichever bacterium is up until the game has its points
// (or `maxSeconds` pass); returns the taps made.
int SquashBacteria(engine::testing::Harness& h, double maxSeconds = 30);

}  // namespace gametest

namespace gametest {

// The crane: the angle (as the arm reads it, [0, 360)) at which the claw drops onto the
// creature, from where the creature stands.
float CraneAngleOf(const engine::GameObject* creature);
// Taps when the swinging arm points at a creature still there, until the game is won (or
// `maxSeconds` pass); returns the taps made.
int PlayCrane(engine::testing::Harness& h, double maxSeconds = 60);
// Where a tap for the crane goes: an empty spot of the machine.
inline constexpr engine::Vec2 kCraneTapAt{640, 640};

}  // namespace gametest

namespace gametest {

// The magic potion: the pourable potion of that kind, or null.
engine::GameObject* PotionOfKind(int kind);
// Drags the potion into the cauldron and waits until its pour has been judged.
void Pour(engine::testing::Harness& h, engine::GameObject* potion);
// Pours every kind of the recipe not yet poured, in the recipe's order.
void BrewRecipe(engine::testing::Harness& h);

// ---- the ear hunt, the wound sewing and the teeth repair ----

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
