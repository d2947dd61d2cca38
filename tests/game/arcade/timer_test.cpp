// The arcade clock against the real memory-game scene: its start, its display, its colour,
// time added and taken, and the one game over when it runs out.
#include <cmath>
#include <vector>

#include "ArcadeFixture.h"
#include "engine/core/Time.h"

using gametest::ArcadeTest;

namespace {

// Drives the clock of a booted memory-game scene frame by frame and reads back its text, colour,
// count and pause flag. A test either waits out the opening hold with h.Advance, or sets
// Clock()->seconds first and then calls StartPlaying to begin from that shorter time. The end is
// judged by TimeIsUp, the text and the number of "game over: " lines in the log. The text
// formatting test at the end uses no fixture, since it calls a static function.
struct TimerTest : ArcadeTest {
    void SetUp() override { Boot("MemoryGame"); }
};

TEST_F(TimerTest, StandsAtTheStartingTimeForTwoSecondsThenCountsDownToOneGameOver) {
    EXPECT_EQ(ClockText(), "60:00");
    h.Advance(1.9);
    EXPECT_EQ(ClockText(), "60:00");
    EXPECT_TRUE(Clock()->gamePaused);

    // 1.9 + 0.15 = 2.05 seconds, just past the two-second hold, so the text must already begin
    // with 59.
    h.Advance(0.15);
    ASSERT_FALSE(Clock()->gamePaused);
    EXPECT_EQ(ClockText().substr(0, 3), "59:");
    const double started = engine::Time::time;

    // Every frame's display: seconds fall one at a time with hundredths below 100, never
    // negative, and "0:00" comes only at the end.
    std::vector<std::string> shown;
    // The 70-second bound ends the loop if the clock never runs out, so the assertion below fails
    // instead of the test hanging.
    while (!Clock()->TimeIsUp() && engine::Time::time - started < 70) {
        h.Frame();
        shown.push_back(ClockText());
    }
    ASSERT_TRUE(Clock()->TimeIsUp());
    EXPECT_NEAR(engine::Time::time - started, 60, 0.05);
    EXPECT_EQ(shown.back(), "0:00");
    // The last entry is left out because "0:00" has four characters, not five.
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
        const std::string& t = shown[i];
        ASSERT_EQ(t.size(), 5u) << t;
        ASSERT_EQ(t[2], ':') << t;
        ASSERT_NE(t.find('-'), 0u) << t;
    }
    EXPECT_EQ(shown[shown.size() - 2].substr(0, 3), "00:");

    h.Advance(3);
    EXPECT_EQ(ClockText(), "0:00");
    EXPECT_EQ(h.LogCount("game over: "), 1);
    EXPECT_TRUE(Shown("GameOverPopUp"));
    EXPECT_EQ(h.Menus()->currentPopUpMenu->gameObject()->name, "GameOverPopUp");
}

TEST_F(TimerTest, DigitsTurnRedUnderFiveSecondsAndKeepTheirAlpha) {
    // An alpha of 0.4 shows up a colour that is replaced whole rather than by its red, green and
    // blue.
    Clock()->timer->color = {1, 1, 1, 0.4f};
    Clock()->seconds = 7;
    StartPlaying();
    const engine::Color above = Clock()->timer->color;
    EXPECT_EQ(above.r, 1.f);
    EXPECT_EQ(above.g, 1.f);
    EXPECT_FLOAT_EQ(above.a, 0.4f);

    RunClockTo(4);
    h.Frame();
    const engine::Color below = Clock()->timer->color;
    EXPECT_EQ(below.r, 1.f);
    EXPECT_EQ(below.g, 0.f);
    EXPECT_EQ(below.b, 0.f);
    EXPECT_FLOAT_EQ(below.a, 0.4f);
    EXPECT_EQ(ClockText().substr(0, 3), "04:");
}

TEST_F(TimerTest, AddTimeNeverLeavesANegativeCount) {
    struct Case {
        float seconds, add, expected;
    };
    // For example 3 - 10 = -7 is held at 0, while 3 - 3 reaches 0 exactly.
    const Case cases[] = {{3, -10, 0}, {3, -3, 0}, {10, -4, 6}, {0, 5, 5}, {12, 2.5f, 14.5f}};
    for (const Case& c : cases) {
        Clock()->seconds = c.seconds;
        Clock()->AddTime(c.add);
        EXPECT_EQ(Clock()->seconds, c.expected) << c.seconds << " + " << c.add;
    }
}

TEST_F(TimerTest, APenaltyLargerThanTheTimeLeftEndsTheGameAtZero) {
    Clock()->seconds = 6;
    StartPlaying();
    RunClockTo(3);
    Clock()->AddTime(-30);
    EXPECT_EQ(Clock()->seconds, 0);
    ASSERT_TRUE(RunUntilGameOver(1.5));
    h.Advance(2);
    EXPECT_EQ(ClockText(), "0:00");
    EXPECT_EQ(h.LogCount("game over: "), 1);
}

TEST_F(TimerTest, TimeAddedAfterTheEndChangesNothing) {
    Clock()->seconds = 1;
    StartPlaying();
    ASSERT_TRUE(RunUntilGameOver(3));
    Clock()->AddTime(20);
    // Both the added time and this unpause could set the ended clock going again, and the next two
    // seconds would show it.
    Game()->UnpauseGame(0);
    h.Advance(2);
    EXPECT_TRUE(Clock()->gamePaused);
    EXPECT_TRUE(Clock()->TimeIsUp());
    EXPECT_EQ(ClockText(), "0:00");
    EXPECT_EQ(h.LogCount("game over: "), 1);
}

TEST(TimerText, ShortestDecimalForm) {
    EXPECT_EQ(game::Timer::ShortestDecimal(20), "20");
    EXPECT_EQ(game::Timer::ShortestDecimal(7.5f), "7.5");
    EXPECT_EQ(game::Timer::ShortestDecimal(0), "0");
}

}  // namespace
