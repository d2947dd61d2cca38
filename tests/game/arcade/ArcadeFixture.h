// The fixture of the arcade tests: one of the four real arcade scenes booted on its own,
// with its clock, its game and its pop-ups at hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../GameHarness.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeGame.h"
#include "game/arcade/Timer.h"
#include "game/state/MenuManager.h"

namespace gametest {

struct ArcadeTest : ::testing::Test {
    GameHarness h;

    void Boot(const std::string& scene) { h.Boot(scene); }
    game::Timer* Clock() const { return game::Timer::instance.get(); }
    game::ArcadeGame* Game() const { return game::ArcadeGame::Current(); }
    std::string ClockText() const { return Clock() ? Clock()->timer->text : std::string("no clock"); }
    std::string ScoreText() const {
        engine::GameObject* o = h.Find("Canvas/Hud/ScoreBadge/Score");
        return o ? o->GetComponent<engine::Text>()->text : std::string("no score");
    }
    engine::GameObject* PopUp(const std::string& name) const { return h.FindAny("Canvas/PopUps/" + name); }
    bool Shown(const std::string& popUp) const {
        engine::GameObject* o = PopUp(popUp);
        return o && o->activeInHierarchy();
    }
    // Past the two seconds before the game starts.
    void StartPlaying() { h.Advance(game::ArcadeGame::kStartDelay + 0.05); }
    bool RunUntilGameOver(double maxSeconds) {
        return h.RunUntil([&] { return Game() && Game()->IsGameOver(); }, maxSeconds);
    }
    // Runs the clock down to `seconds` left and no more.
    void RunClockTo(float seconds) {
        h.RunUntil([&] { return Clock()->seconds <= seconds; }, 400);
    }
};

}  // namespace gametest
