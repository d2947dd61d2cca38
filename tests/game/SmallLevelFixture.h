// A small stand-in of the treatment level, kept for the skin-tool and tray tests that put
// their own thorns, creatures, ticks and wounds at known, separate points of a plain patient
// (the decorate hooks): a tool takes whatever it touches first, and on the real patient,
// with every marker shown, those pieces lie across each other's paths. The same tools are
// played through on the real level too (RealLevelTest); everything else is tested there
// (LevelFixture.h). The stand-in has the menus, bars, buttons and panels the level controller
// needs and one patient template with every marker and the items and places those tests
// reach (the skin tools, the creme, the cotton with alcohol, the bandage); mission components
// that live in other folders are stood in for by FakeMissionGame.
//
// Layout: in the doctor menu the patient stands at the centre of the screen, so a point
// of the patient at local (x, y) canvas units is on screen at (640 + x, 360 - y).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "LevelFixture.h"
#include "SoundFixture.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/MissionGame.h"
#include "game/treatment/Patient.h"

namespace treattest {

struct LevelOptions {
    // Run on each patient template once it is built, and on the level controller at the
    // end of the level's builder: tests add or replace pieces there.
    std::function<void(engine::GameObject* templ, game::Patient& patient)> decoratePatient;
    std::function<void(game::LevelManager& level)> decorateLevel;
};

// Where things stand on the patient (local canvas units).
inline constexpr engine::Vec2 kItemRest{-400, -250};
inline constexpr engine::Vec2 kMouthAt{0, -60};
inline constexpr engine::Vec2 kLeftEyeAt{-60, 60};
inline constexpr engine::Vec2 kRightEyeAt{60, 60};
inline constexpr engine::Vec2 kShawingWoundAt{-350, 20};
inline constexpr engine::Vec2 kEmptySkinAt{300, -150};  // a spot where nothing belongs
inline constexpr float kWoundRowY = 300;                // wounds at x = -400, -200, 0, 200, 400

inline engine::Vec2 ScreenOfLocal(engine::Vec2 local) { return {640 + local.x, 360 - local.y}; }

class SmallLevelTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    gametest::RecordingAudio* audio = nullptr;
    LevelOptions options;

    void SetUp() override;

    // Boots the start-up scene, then loads the level in `hospital`.
    void BootLevel(int hospital = 1);
    game::LevelManager* level() const { return game::LevelManager::levelManager.get(); }
    game::Patient* CurrentPatient() const;
    // The current patient's missions become these objects.
    void SetMissions(const std::vector<engine::GameObject*>& missions);
    // Opens the current patient and waits until its first mission has started.
    void StartTreatment();

    int Plays(const std::string& clip) const;
    int Stops(const std::string& clip) const;
    static bool Interactable(const engine::GameObject* buttonObject);
    static std::string StateOf(const engine::GameObject* animated);
    float ItemsFill() const;
};

}  // namespace treattest
