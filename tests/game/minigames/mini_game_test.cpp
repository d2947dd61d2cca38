// The shared mini-game pattern, played through a small probe game on a panel of the real
// level: the bar fills on towards points that arrive while it fills, the
// completion sequence keeps its waits, and the level is told once per game.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/MiniGame.h"
#include "game/state/Menu.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;

// Ends like the bone puzzle: when a fill stops with every point in.
class ProbeGame : public game::minigames::MiniGame<ProbeGame> {
public:
    static int points;
    int maxPoints = 3;
    int starts = 0;
    void StartGame() override {
        ++starts;
        BeginGame();
        points = 0;
        ResetProgressBar(float(maxPoints));
    }
    void Score() {
        ++points;
        UpdateProgressBar();
    }

protected:
    void OnProgressBarFilled() override {
        if (points == maxPoints) GameCompleted();
    }
};
int ProbeGame::points = 0;

class MiniGamePatternTest : public gametest::RealLevelTest {
protected:
    ProbeGame* game = nullptr;
    GameObject* probePanel = nullptr;
    engine::Image* bar = nullptr;

    void SetUp() override {
        ProbeGame::points = 0;
        OpenLevel();
        // A panel of its own, named as a mini-game so that the level starts it as one.
        GameObject* panel = GameObject::CreateUI("TeethGame", h.Find("Canvas"));
        panel->AddComponent<game::Menu>();
        panel->SetActive(false);
        game = panel->AddComponent<ProbeGame>();
        GameObject* barObject = GameObject::CreateUI("ProbeBar", panel, {400, 40});
        bar = barObject->AddComponent<engine::Image>();
        bar->type = engine::Image::Type::Filled;
        game->progressBar = bar;
        probePanel = panel;
        GiveMissions({panel, Level()->magicPotionGame.get()});
        OpenPatient();
        ASSERT_EQ(game->starts, 1);
    }
    engine::Animator* Transition() const {
        return Level()->transitionAnimationHolder->GetComponent<engine::Animator>();
    }
};

TEST_F(MiniGamePatternTest, APointArrivingDuringAFillRaisesItsTarget) {
    game->Score();
    EXPECT_NEAR(bar->fillAmount, 0.04f, 1e-5);  // one step at once, the fill routine's first at once
    h.Advance(0.1);
    game->Score();  // the first fill has not reached 1/3 yet
    h.Advance(1.5);
    EXPECT_GE(bar->fillAmount, 2.f / 3 - 0.011f);
    EXPECT_LE(bar->fillAmount, 2.f / 3 + 0.03f);
    EXPECT_FALSE(game->CompletionStarted());
}

TEST_F(MiniGamePatternTest, TheLastPointDuringAnEarlierFillTellsTheLevelOnceWithTheWaits) {
    h.ClearLog();
    game->Score();
    game->Score();
    game->Score();  // three fills run at once, all end with every point in
    ASSERT_TRUE(h.RunUntil([&] { return game->CompletionStarted(); }, 2));
    EXPECT_GE(bar->fillAmount, 0.99f - 1e-4);
    const double started = engine::Time::time;
    // The wipe played when the patient came in has long ended; it starts again 1.5 s on.
    ASSERT_GT(Transition()->GetStateTime(), 1.0f);
    h.RunUntil([&] { return Transition()->GetStateTime() < 0.1f; }, 3);
    EXPECT_TRUE(Transition()->IsInState("TransitionAnimation"));
    EXPECT_NEAR(engine::Time::time - started, 1.5, 0.05);
    EXPECT_EQ(h.LogCount("Game finished!"), 0);
    EXPECT_EQ(Level()->currentMissionItemIndex, 0);
    h.RunUntil([&] { return h.LogContains("Game finished!"); }, 3);
    EXPECT_NEAR(engine::Time::time - started, 1.95, 0.05);
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);  // told in the same step

    h.Advance(3);
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);
    EXPECT_FALSE(probePanel->activeSelf());
    EXPECT_TRUE(Level()->magicPotionGame->activeSelf());

    game->GameCompleted();  // a late second completion of the same game
    h.Advance(3);
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);
    EXPECT_FALSE(h.LogContains("All items used!"));
}

TEST_F(MiniGamePatternTest, AGameThatIsNotTheCurrentMissionNeverEndsAnother) {
    Level()->currentMissionItemIndex = 1;  // as if the potion were up
    game->Score();
    game->Score();
    game->Score();
    h.Advance(4);
    EXPECT_TRUE(h.LogContains("finished while it was not the current mission"));
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);
    EXPECT_FALSE(h.LogContains("All items used!"));
}

}  // namespace
