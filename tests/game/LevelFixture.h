// The treatment level as it ships, for the treatment tests: a fresh game booted to the main
// menu, then "LevelScene" of a hospital built by the game's own scene builder, with an
// audio backend that records what is played. The fixture only adds handles (the level, the
// two patients) and the steps a test takes often (open the patient, cure it).
//
// Where a test counts how often the level starts a mission, StandInFor() swaps that one
// mission object's game for a counting stand-in; the object itself (its name, its menu,
// its place in the scene) stays the real one.
#pragma once

#include <string>
#include <vector>

#include "GameHarness.h"
#include "SoundFixture.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/MissionGame.h"
#include "game/treatment/Patient.h"

namespace treattest {

// Stands in for a mission's game: counts its starts.
class FakeMissionGame : public engine::Behaviour<FakeMissionGame>, public game::MissionGame {
public:
    int starts = 0;
    int firstTimeCleared = 0;
    void StartGame() override { ++starts; }
    void ClearFirstTimeStarted() override { ++firstTimeCleared; }
};

// Stands in for the magic potion game's pouring flag.
class FakePotionPouring : public engine::Behaviour<FakePotionPouring>, public game::PotionPouring {
public:
    bool pouring = false;
    bool PouringSequenceStarted() const override { return pouring; }
};

class LevelTest : public ::testing::Test {
protected:
    gametest::GameHarness h{1};
    gametest::RecordingAudio* audio = nullptr;

    void SetUp() override;

    // Boots a fresh game and opens the level of `hospital`; the curtain has lifted.
    void BootLevel(int hospital = 1);
    game::LevelManager* level() const { return game::LevelManager::levelManager.get(); }
    game::Patient* CurrentPatient() const;
    game::Patient* NextPatient() const;
    // The current patient's missions become these objects, and every marker of the patient
    // (thorns, wounds, ticks ...) is shown, so the items have all their targets.
    void SetMissions(const std::vector<engine::GameObject*>& missions);
    // Opens the current patient and waits until its first mission has started.
    void StartTreatment();
    // Treats the current patient with one stood-in tool mission and ends it: the high-five
    // hand is up.
    void CureCurrentPatient();
    // Runs frames until the high five has put the patient back at the reception.
    bool WaitForReception(double maxSeconds = 20);
    // The mission object's own game is replaced by a counting stand-in (after a frame, when
    // the real one is gone); returns the stand-in.
    FakeMissionGame* StandInFor(engine::GameObject* mission);

    // Puts a finger on an item's picture (the item is then held).
    void Grab(engine::GameObject* item);
    // Takes an item by its picture and brings its working point (its tip, where it touches)
    // onto a screen point, then holds still.
    void GrabAndMove(engine::GameObject* item, engine::Vec2 to, double seconds = 0.2);
    // With the item still held: its working point glides onto another screen point (and the
    // finger stays there until the item has caught up).
    void MoveHeldTo(engine::Vec2 to, double seconds = 0.1);
    // Where an object is on the screen.
    engine::Vec2 ScreenOf(const engine::GameObject* obj) const { return h.ScreenPointOf(obj); }

    int Plays(const std::string& clip) const;
    int Stops(const std::string& clip) const;
    static bool Interactable(const engine::GameObject* buttonObject);
    static std::string StateOf(const engine::GameObject* animated);
    static FakeMissionGame* Game(const engine::GameObject* obj);
    static engine::GameObject* HandButton(const game::Patient* p);
    // The number of the injury picture a patient shows ("injury_<n>"), -1 when none.
    static int InjuryOf(const game::Patient* p);
    float ItemsFill() const;

private:
    engine::Vec2 heldTip_;  // from the finger to the held item's working point, in screen pixels
    engine::Handle<engine::GameObject> held_;
};

}  // namespace treattest
