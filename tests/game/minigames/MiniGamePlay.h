// Playing the in-level mini-games of the real level as a child would, for the tests that
// need a game done on the way (every ailment to the end) and for the games' own tests.
// Each helper leaves the finger up; failures are reported through gtest.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "harness/Harness.h"

namespace engine {
class GameObject;
}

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

}  // namespace gametest
