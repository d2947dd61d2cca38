// The daily-reward calendar on the game's own main menu: the day check against the saved
// leave time (through the real store and the game's clock), the panel it slides in, and
// collecting the day's coins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameHarness.h"
#include "game/progress/DailyRewards.h"

using engine::DateTime;
using engine::PlayerPrefs;
using game::DailyRewards;

namespace {

// The other two paths are built from this one, and globals of one file are initialised from top to
// bottom, so it has to stay first.
const std::string kPanel = "Canvas/DailyReward";
const std::string kCollect = kPanel + "/AnimationHolder/Body/CollectButton";
const std::string kCoins = kPanel + "/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text";

// The parse result is dereferenced unchecked, so only texts known to be readable may be passed;
// deliberately bad leave times go to the store as raw strings instead.
DateTime At(const std::string& text) { return *DateTime::Parse(text); }

// A return to the main menu: the saved state as an earlier run left it, then the menu
// built with the clock at `today`.
struct Return {
    std::optional<std::string> leftAt;  // "VremeQuit"; nullopt: never saved
    std::optional<int> savedDay;        // "LevelReward"
    // Goes through At(), so unlike leftAt it must be a readable time.
    std::string today;
};

// The calendar panel of the menu booted in `h`.
void BootMenu(gametest::GameHarness& h, const Return& r) {
    // The saved values and the clock must be in place before Boot, because the day check runs
    // while the menu comes up. An empty optional leaves its key untouched.
    if (r.leftAt) PlayerPrefs::SetString("VremeQuit", *r.leftAt);
    if (r.savedDay) PlayerPrefs::SetInt("LevelReward", *r.savedDay);
    engine::LocalClock::Global().Set(At(r.today));
    h.Boot("MainScene");
    h.Frame(2);
}
DailyRewards* Rewards(gametest::GameHarness& h) { return h.FindAny(kPanel)->GetComponent<DailyRewards>(); }
std::string PanelState(gametest::GameHarness& h) {
    return h.FindAny(kPanel)->GetComponent<engine::Animator>()->GetCurrentStateName();
}
std::string Coins(gametest::GameHarness& h) { return h.FindAny(kCoins)->GetComponent<engine::Text>()->text; }
// Days count from 1, as in the object names. The prize picture is white on the current day's tile
// and another colour on the others looked at, which is how the tests tell which day is lit.
engine::Color TilePrize(gametest::GameHarness& h, int day) {
    return h.FindAny(kPanel + "/AnimationHolder/Body/DaysHolder/Day" + std::to_string(day) + "/Image")
        ->GetComponent<engine::Image>()
        ->color;
}

}  // namespace

TEST(DailyRewards, DayCheckMovesTheCalendarOnlyOnTheNextCalendarDay) {
    struct Case {
        const char* what;
        const char* leftAt;
        int savedDay;
        const char* today;
        int expectDay;  // "LevelReward" afterwards
        bool shown;
    };
    // The rows cover three outcomes: one day further, back to day 1, or no change and no panel. A
    // month's last day followed by the 1st of a later month counts as the next day, so 31 Jan to 1
    // Mar takes day 2 to 3, while 27 Feb 2027 to 1 Mar gives 1 because 27 is not that month's end.
    const std::vector<Case> cases = {
        {"31 Dec to 1 Jan is the next day", "2026-12-31 20:00:00", 2, "2027-01-01 09:00:00", 3, true},
        {"31 Dec to 2 Jan starts again", "2026-12-31 20:00:00", 2, "2027-01-02 09:00:00", 1, true},
        {"28 Feb to 1 Mar is the next day", "2027-02-28 10:00:00", 1, "2027-03-01 08:00:00", 2, true},
        {"29 Feb of a leap year to 1 Mar", "2028-02-29 10:00:00", 4, "2028-03-01 08:00:00", 5, true},
        {"27 Feb to 1 Mar starts again", "2027-02-27 10:00:00", 3, "2027-03-01 08:00:00", 1, true},
        {"30 Apr to 1 May is the next day", "2027-04-30 23:59:59", 1, "2027-05-01 00:00:00", 2, true},
        {"31 Jan to 1 Mar counts as next (only the edges are compared)", "2027-01-31 12:00:00", 2,
         "2027-03-01 12:00:00", 3, true},
        {"a day in between starts again", "2027-05-10 12:00:00", 5, "2027-05-12 12:00:00", 1, true},
        {"a later month, not the 1st, starts again", "2027-05-10 12:00:00", 5, "2027-06-10 12:00:00", 1, true},
        {"day 6 is followed by day 1", "2027-05-10 12:00:00", 6, "2027-05-11 12:00:00", 1, true},
        {"after many years: a restart", "2027-05-10 12:00:00", 3, "2049-08-17 12:00:00", 1, true},
        {"later the same day: nothing", "2027-05-10 08:00:00", 4, "2027-05-10 21:00:00", 4, false},
        {"clock back a day: nothing", "2027-05-10 12:00:00", 4, "2027-05-08 12:00:00", 4, false},
        {"clock back to 1 Jan of the same year: nothing", "2026-12-31 20:00:00", 2, "2026-01-01 09:00:00", 2, false},
        {"clock back a year, one day on: nothing", "2027-03-05 12:00:00", 2, "2026-03-06 12:00:00", 2, false},
        {"an edited day counts as none yet", "2027-05-10 12:00:00", 99, "2027-05-11 12:00:00", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gametest::GameHarness run;  // a new process for every return
        BootMenu(run, {c.leftAt, c.savedDay, c.today});
        // The stored day and the static one are checked separately, so a change that reaches only
        // one of them shows up.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelReward"), c.expectDay);
        EXPECT_EQ(DailyRewards::LevelReward, c.expectDay);
        EXPECT_EQ(Rewards(run)->shown(), c.shown);
        EXPECT_EQ(PanelState(run), c.shown ? "DailyRewardArrival" : "Idle");
        if (c.shown) {
            EXPECT_EQ(TilePrize(run, c.expectDay), engine::Color::White());
            // Picks a tile that is not the current day's: tile 2 when the day is 1, otherwise tile
            // 1.
            const int other = c.expectDay == 1 ? 2 : 1;
            EXPECT_NE(TilePrize(run, other), engine::Color::White());
        }
    }
}

TEST(DailyRewards, FirstRunSavesDayZeroAndShowsNothing) {
    gametest::GameHarness h;
    // Day 3 is saved but no leave time is, and the missing time decides: the 3 is overwritten with
    // 0.
    BootMenu(h, {std::nullopt, 3, "2027-05-10 12:00:00"});
    EXPECT_TRUE(PlayerPrefs::HasKey("LevelReward"));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelReward"), 0);
    EXPECT_FALSE(Rewards(h)->shown());
    EXPECT_EQ(PanelState(h), "Idle");
    // The veil is down only while the panel is shown, so the menu still takes presses.
    EXPECT_EQ(h.Find(kPanel + "/Dim"), nullptr);
}

TEST(DailyRewards, UnreadableLeaveTimeShowsNothingAndTheNextPauseWritesAGoodOne) {
    // 30 February has the right form but is no real date, and the T variant differs from the
    // readable form only in its separator.
    for (const char* bad : {"", "12/31/2026 8:00:00 PM", "2026-12-31T20:00:00", "2026-02-30 10:00:00", "garbage"}) {
        SCOPED_TRACE(bad);
        gametest::GameHarness h;
        BootMenu(h, {bad, 2, "2027-01-01 09:00:00"});
        EXPECT_FALSE(Rewards(h)->shown());
        // Unlike a missing leave time, an unreadable one keeps the saved day.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelReward"), 2);
        h.Pause();
        // Compared straight after the pause, before another frame runs, so the clock still reads
        // what the pause saved.
        EXPECT_EQ(PlayerPrefs::GetString("VremeQuit"), engine::LocalClock::Global().Now().ToText());
        h.Resume();
    }
}

TEST(DailyRewards, CollectCountsTheCoinsOnceInTenStepsThenThePanelLeaves) {
    gametest::GameHarness h;
    BootMenu(h, {"2027-05-09 12:00:00", 2, "2027-05-10 12:00:00"});
    ASSERT_EQ(DailyRewards::LevelReward, 3);
    const std::string days = kPanel + "/AnimationHolder/Body/DaysHolder";
    // The days before the current one carry the done mark; day 3 itself does not while its coins
    // are uncollected.
    EXPECT_NE(h.Find(days + "/Day1/Done"), nullptr);
    EXPECT_NE(h.Find(days + "/Day2/Done"), nullptr);
    EXPECT_EQ(h.Find(days + "/Day3/Done"), nullptr);
    h.Advance(1.0);  // the panel has arrived
    EXPECT_EQ(Coins(h), "0");

    ASSERT_TRUE(h.Press(kCollect));
    // The list starts with the text right after the press, which is already 30 and no longer 0:
    // the first step comes with the press itself.
    std::vector<std::string> shown{Coins(h)};
    // Presses during the count change nothing.
    for (int i = 0; i < 60; ++i) {
        if (i == 10) h.Press(kCollect);
        h.Frame();
        // Only changes are recorded, so a value standing for several frames appears once, and a
        // count restarted by the second press would add lower values to the list.
        if (shown.back() != Coins(h)) shown.push_back(Coins(h));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "60", "90", "120", "150", "180", "210", "240", "270", "300"}));
    EXPECT_EQ(h.LogCount("daily reward: collected 300 coins"), 1);
    // The count wrote the leave time again (the showing wrote 12:00:00).
    EXPECT_GT(*DateTime::Parse(PlayerPrefs::GetString("VremeQuit")), At("2027-05-10 12:00:00"));
    EXPECT_EQ(PanelState(h), "DailyRewardDeparting");

    // A second collect after the count: still counted once.
    Rewards(h)->Collect();
    Rewards(h)->TakeReward();
    h.Advance(1.0);
    EXPECT_EQ(Coins(h), "300");
    // The shorter text matches a collection of any amount, so a second one with a different sum
    // would be noticed too.
    EXPECT_EQ(h.LogCount("daily reward: collected"), 1);
    EXPECT_EQ(h.Find(kPanel + "/Dim"), nullptr);
}

TEST(DailyRewards, DaySixCountsNothingAndItsCollectClosesThePanel) {
    gametest::GameHarness h;
    BootMenu(h, {"2027-05-09 12:00:00", 5, "2027-05-10 12:00:00"});
    ASSERT_EQ(DailyRewards::LevelReward, 6);
    h.Advance(1.0);
    ASSERT_TRUE(h.Press(kCollect));
    // Checked before any further waiting: with no coins to count, the press alone completes the
    // reward.
    EXPECT_TRUE(Rewards(h)->rewardCompleted);
    h.Advance(1.0);
    EXPECT_EQ(Coins(h), "0");
    EXPECT_EQ(PanelState(h), "DailyRewardDeparting");
    EXPECT_EQ(h.Find(kPanel + "/Dim"), nullptr);
}

TEST(DailyRewards, LeavingInTheMiddleOfTheCountNeverMovesTheCalendarTwiceInADay) {
    gametest::GameHarness h;
    BootMenu(h, {"2027-05-09 12:00:00", 1, "2027-05-10 12:00:00"});
    h.Advance(1.0);
    ASSERT_TRUE(h.Press(kCollect));
    // Long enough for the count to have begun but not to finish, so the line logged for a
    // collection must be absent below.
    h.Advance(0.2);
    engine::SceneManager::LoadScene("HospitalSelect");
    h.Advance(1.0);
    EXPECT_EQ(h.LogCount("daily reward: collected"), 0);
    // Loaded directly, not through BootMenu, which would write the old leave time and day again.
    // The first showing saved today's time, so this return is on the same day and the calendar
    // stays at 2.
    engine::SceneManager::LoadScene("MainScene");
    h.Frame(2);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelReward"), 2);
    EXPECT_FALSE(Rewards(h)->shown());
    // One harness spans both visits to the menu, so its log would hold a second line had the day
    // moved again.
    EXPECT_EQ(h.LogCount("daily reward: day"), 1);
}
