// Playing the skin tools, the plaster and food trays and the X-ray plate of the real level
// as a child would: a finger that takes the tool by its picture and brings the tool's
// working point (30 px above the finger) onto what it works on. Failures are reported
// through gtest; each helper leaves the finger up.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "GameHarness.h"
#include "engine/core/Math.h"
#include "harness/Harness.h"

namespace engine {
class GameObject;
}
namespace game {
class LevelManager;
class Patient;
}  // namespace game

namespace gametest {

// The screen point of an object's position (a tool's working point, a thorn's centre).
engine::Vec2 ScreenOfPosition(const engine::GameObject* obj);
// Keeps the finger down and trembling a pixel, so that a dragged item keeps catching up.
void Tremble(engine::testing::Harness& h, int frames);
// With the finger on a skin tool: its working point glides onto `target` (screen).
void WorkTo(engine::testing::Harness& h, engine::Vec2 target, double seconds = 0.35);

// The tweezers or the clamp: every thing on the patient into the drop zone.
void PullEverything(engine::testing::Harness& h, engine::GameObject* tool);
// The razor over every patch until it is clean; the spray on every tick until it is gone.
void ShaveEveryPatch(engine::testing::Harness& h, engine::GameObject* razor, const game::Patient& p);
void SprayEveryTick(engine::testing::Harness& h, engine::GameObject* spray, const game::Patient& p);
// The X-ray plate slid over the patient until it covers the fracture.
void FindTheFracture(engine::testing::Harness& h, engine::GameObject* plate);
// A plaster from the tray onto each shaved wound ("ShawedWound") of the patient.
void StickPlasters(engine::testing::Harness& h, const game::LevelManager& lm, const game::Patient& p);
// `pieces` pieces of food from the tray to the mouth, one after the other.
void Feed(engine::testing::Harness& h, const game::LevelManager& lm, const game::Patient& p, int pieces);

// The objects of that name below root that are active, in hierarchy order.
std::vector<engine::GameObject*> ActiveNamed(engine::GameObject* root, const char* name);

// A fresh game in the real level of hospital 1, whose first patient has ailment 1 (the
// thorns, ticks, creme and cotton stick); tests may give it other missions before opening it.
class RealLevelTest : public ::testing::Test {
protected:
    GameHarness h{1};

    void OpenLevel();
    // Presses the patient at the reception and waits until its first mission is up.
    void OpenPatient();
    // The current patient's missions become these (its own or the level's objects), and the
    // markers they work on are shown.
    void GiveMissions(const std::vector<engine::GameObject*>& missions);
    static game::LevelManager* Level();
    static game::Patient* Current();
    float ItemsFill() const;
    // Runs frames until the items bar has stopped rising.
    void SettleBar();
};

}  // namespace gametest
