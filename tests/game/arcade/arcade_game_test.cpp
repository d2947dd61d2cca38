// What the four arcade scenes share, run against each real scene: the pause button and
// the back key, the application pause, the end of the game with its log line and the
// way back to the arcade selection; and the best score kept when a game ends.
#include <string>
#include <vector>

#include "ArcadeFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "game/arcade/MemoryGameManager.h"
#include "game/state/SavedKeys.h"

namespace {

const char* const kScenes[] = {"MemoryGame", "WhackAMole", "MatchIt", "SplitIt"};

struct ArcadeSceneTest : gametest::ArcadeTest, ::testing::WithParamInterface<const char*> {
    void SetUp() override { Boot(GetParam()); }
};

TEST_P(ArcadeSceneTest, BackKeyPausesAndThenResumesAfterTheDelay) {
    StartPlaying();
    h.BackKey();
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_TRUE(Clock()->gamePaused);
    EXPECT_TRUE(Game()->GamePaused());

    h.Advance(0.5);
    h.BackKey();  // the pop-up is still opening: ignored
    h.Advance(1.0);
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_TRUE(Clock()->gamePaused);

    const std::string stopped = ClockText();
    h.BackKey();
    h.Advance(Game()->resumeDelay - 0.2);
    EXPECT_EQ(ClockText(), stopped);  // the clock stands still through the resume delay
    EXPECT_TRUE(Clock()->gamePaused);
    h.Advance(0.4);
    EXPECT_FALSE(Clock()->gamePaused);
    EXPECT_FALSE(Game()->GamePaused());
    h.Advance(0.2);
    EXPECT_NE(ClockText(), stopped);
    h.Advance(1.5);
    EXPECT_FALSE(Shown("PausePopUp"));
}

TEST_P(ArcadeSceneTest, PauseButtonTwiceOpensOnePopUpAndLeavingTheAppPauses) {
    h.Press("Canvas/Hud/PauseButton");  // before the start: nothing
    EXPECT_FALSE(Shown("PausePopUp"));
    StartPlaying();
    h.Press("Canvas/Hud/PauseButton");
    Game()->PauseGame();
    EXPECT_EQ(h.LogCount("changeState5"), 1);
    EXPECT_TRUE(Shown("PausePopUp"));

    h.Press("Canvas/PopUps/PausePopUp/AnimationHolder/Body/ResumeButton");
    h.Advance(Game()->resumeDelay + 0.2);
    ASSERT_FALSE(Clock()->gamePaused);
    h.Pause();  // the application goes to the background
    h.Frame();
    EXPECT_TRUE(Clock()->gamePaused);
    h.Resume();
    h.Advance(1.5);
    EXPECT_TRUE(Shown("PausePopUp"));
    EXPECT_TRUE(Clock()->gamePaused);
}

TEST_P(ArcadeSceneTest, TheEndLogsTheScoreOnceAndBackLeavesForTheSelection) {
    Clock()->seconds = 2;
    StartPlaying();
    ASSERT_TRUE(RunUntilGameOver(4));
    h.Advance(1.5);
    EXPECT_EQ(h.LogCount("game over: "), 1);
    EXPECT_TRUE(h.LogContains("game over: " + ScoreText()));
    EXPECT_TRUE(Shown("GameOverPopUp"));
    Game()->PauseGame();  // nothing pauses a finished game
    EXPECT_FALSE(Shown("PausePopUp"));

    h.BackKey();
    h.Frame(2);
    EXPECT_EQ(h.SceneName(), "MiniGameSelect");
}

TEST_P(ArcadeSceneTest, ItsBestScoreKeyIsASavedIntKey) {
    // A prepared save (--set) and the store's tools know the key by this table.
    EXPECT_EQ(game::SavedKeyTypeOf(Game()->BestScoreKey()), game::SavedKeyType::Int) << Game()->BestScoreKey();
}

// Taps right after resume, on the pause pop-up's buttons as it shrinks away or where they
// were: the pop-up has begun to close and takes none of them, so no restart and no trip
// to the selection.
TEST_P(ArcadeSceneTest, TapsWhileThePausePopUpClosesLeaveTheGameAlone) {
    StartPlaying();
    ASSERT_TRUE(h.Press("Canvas/Hud/PauseButton"));
    h.Advance(1.3);
    const std::string body = "Canvas/PopUps/PausePopUp/AnimationHolder/Body/";
    std::vector<engine::Vec2> taps;
    for (const char* button : {"ResumeButton", "RestartButton", "MiniGameSelectButton"})
        taps.push_back(h.ScreenPointOf(h.Find(body + button)));
    taps.push_back({640, 560});  // below the pop-up's body
    game::ArcadeGame* game = Game();

    ASSERT_TRUE(h.Press(body + "ResumeButton"));
    const double resumed = engine::Time::unscaledTime;
    for (double at : {0.1, 0.3, 0.6, 0.8, 1.0}) {
        h.Advance(resumed + at - engine::Time::unscaledTime);
        for (engine::Vec2 p : taps) h.Press(p + engine::Vec2{7, -5});  // a little off centre
    }
    EXPECT_EQ(h.SceneName(), GetParam());
    EXPECT_EQ(Game(), game) << "the scene was not loaded again";
    EXPECT_EQ(h.LogCount("ClosePopUpMenu"), 1);
    h.Advance(0.5);
    EXPECT_FALSE(Shown("PausePopUp"));
    EXPECT_FALSE(Game()->GamePaused());
    EXPECT_FALSE(Clock()->gamePaused);
}

// Resume asked twice (the button and the back key, say) is one resume: a pause that comes
// after it holds, and the clock stays stopped under the pause pop-up.
TEST_P(ArcadeSceneTest, ResumeTwiceIsOneResumeAndThePauseAfterItHolds) {
    StartPlaying();
    Game()->PauseGame();
    h.Advance(1.3);
    const float delay = Game()->resumeDelay;
    Game()->UnpauseGame(delay);
    h.Advance(0.3);
    Game()->UnpauseGame(delay);
    h.Advance(delay - 0.3 + 0.05);
    ASSERT_FALSE(Game()->GamePaused());

    Game()->PauseGame();
    h.Advance(0.5);  // past the moment a second resume would have come
    EXPECT_TRUE(Game()->GamePaused());
    EXPECT_TRUE(Clock()->gamePaused);
}

// The clock runs out as a child presses back: the game-over pop-up opens and shows the
// score; only a back key once it stands open leaves for the selection.
TEST_P(ArcadeSceneTest, BackAtTheEndWaitsForTheGameOverPopUp) {
    Clock()->seconds = 1;
    StartPlaying();
    ASSERT_TRUE(RunUntilGameOver(3));
    for (double wait : {0.0, 0.3, 0.5}) {
        h.Advance(wait);
        h.BackKey();
    }
    EXPECT_EQ(h.SceneName(), GetParam());
    EXPECT_TRUE(Shown("GameOverPopUp"));
    h.Advance(0.5);
    h.BackKey();
    h.Frame(2);
    EXPECT_EQ(h.SceneName(), "MiniGameSelect");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArcadeSceneTest, ::testing::ValuesIn(kScenes));

// The best score is the game's own: shown on the game-over pop-up, celebrated when beaten,
// and in the store the moment the game ends.
using ArcadeBestScore = gametest::ArcadeTest;

TEST_F(ArcadeBestScore, KeptWhenBeatenAndShownWhenNot) {
    struct Game {
        int pairs;
        bool newBest;
        int best;
    };
    const Game games[] = {{4, true, 4}, {2, false, 4}, {6, true, 6}};
    ArcadeBestScore& t = *this;
    for (const Game& g : games) {
        t.Boot("MemoryGame");
        t.Clock()->seconds = 1;
        t.StartPlaying();
        game::MemoryGameManager::pairs = g.pairs;
        ASSERT_TRUE(t.RunUntilGameOver(3));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::MemoryGameManager::kBestScoreKey), g.best);
        t.h.Advance(1.5);
        EXPECT_EQ(t.h.Find("Canvas/PopUps/GameOverPopUp/AnimationHolder/Body/ScoreRow/FinalScore")
                      ->GetComponent<engine::Text>()
                      ->text,
                  std::to_string(g.pairs));
        EXPECT_EQ(t.h.Find("Canvas/PopUps/GameOverPopUp/AnimationHolder/Body/BestRow/BestScore")
                      ->GetComponent<engine::Text>()
                      ->text,
                  std::to_string(g.best));
        EXPECT_EQ(t.Shown("GameOverPopUp/AnimationHolder/Body/NewBest"), g.newBest) << g.pairs;
    }
}

TEST_F(ArcadeBestScore, AFirstGameBelowZeroKeepsZero) {
    EXPECT_FALSE(game::ArcadeGame::RecordBestScore("ArcadeBestTest", -3));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ArcadeBestTest", 99), 0);
    int best = -1;
    EXPECT_TRUE(game::ArcadeGame::RecordBestScore("ArcadeBestTest", 2, &best));
    EXPECT_EQ(best, 2);
    EXPECT_FALSE(game::ArcadeGame::RecordBestScore("ArcadeBestTest", 2, &best));
    EXPECT_EQ(best, 2);
}

}  // namespace
