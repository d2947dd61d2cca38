// The two-hour bonus star: the clock that lives with the process (RacunanjeVremena) and the
// main menu's button (TimeReward), through the real store, the game's clock and the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "game/GameHarness.h"
#include "game/progress/RacunanjeVremena.h"
#include "game/progress/TimeReward.h"
#include "game/state/GlobalVariables.h"

using engine::DateTime;
using engine::PlayerPrefs;
using game::GlobalVariables;
using game::RacunanjeVremena;
using game::TimeReward;

namespace {

const std::string kButton = "Canvas/Menu/BonusStarButton";
const char* kNow = "2027-05-10 12:00:00";

DateTime At(const std::string& text) { return *DateTime::Parse(text); }

// Boots the main menu with the clock at kNow, after a run that left `secondsAgo` before
// with `remaining` seconds on the countdown (no saved leave time without secondsAgo; a
// negative one is a leave time ahead of the clock).
void BootMenu(gametest::GameHarness& h, std::optional<double> secondsAgo = std::nullopt, float remaining = 0) {
    PlayerPrefs::SetString("lang", "en");  // the texts as quoted are the English ones
    if (secondsAgo) {
        PlayerPrefs::SetString("VremeQuit", At(kNow).AddSeconds(-*secondsAgo).ToText());
        PlayerPrefs::SetFloat("VremeBrojaca", remaining);
        PlayerPrefs::SetInt("ProveriVreme", 1);
    }
    engine::LocalClock::Global().Set(At(kNow));
    h.Boot("MainScene");
    h.Frame();
}

std::string ButtonText(gametest::GameHarness& h) {
    return h.Find(kButton + "/AnimationHolder/TextHolderImage/TimeLeftText")->GetComponent<engine::Text>()->text;
}

}  // namespace

TEST(TimeReward, TextsOfTheTimeLeft) {
    gametest::GameHarness h;
    PlayerPrefs::SetString("lang", "en");
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{7199, "Time left \n01:59:59"}, Case{7200, "Time left \n02:00:00"}, Case{3600, "Time left \n01:00:00"},
          Case{3599, "Time left \n00:59:59"}, Case{545, "Time left \n00:09:05"}, Case{60, "Time left \n00:01:00"},
          Case{1, "Time left \n00:00:01"}, Case{0, ""}, Case{-40, ""}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeReward::TimeLeftText(c.seconds), c.text);
    }
    // Other languages put their own first line over the same clock.
    PlayerPrefs::SetString("lang", "fr");
    EXPECT_EQ(TimeReward::TimeLeftText(545), "Encore \n00:09:05");
    PlayerPrefs::SetString("lang", "ja");
    EXPECT_EQ(TimeReward::TimeLeftText(3600), "のこり \n01:00:00");
}

TEST(TimeReward, FirstRunWaitsTwoHoursAndShowsTheTimeLeft) {
    gametest::GameHarness h;
    BootMenu(h);
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 7200, 0.1);
    h.Frame(58);  // with the boot's frame, just under one second in
    EXPECT_EQ(ButtonText(h), "Time left \n01:59:59");
    EXPECT_FALSE(TimeReward::PokupiTimeNagradu);
    // Pressing while it counts does nothing.
    h.Press(kButton);
    h.Frame();
    EXPECT_EQ(GlobalVariables::numberOfStars, 0);
}

TEST(TimeReward, TimeAwayAtStartIsTakenOff) {
    struct Case {
        double away;
        float remaining;
        float expectLeft;  // 0: ripe
    };
    for (const Case& c : {Case{60, 100, 40}, Case{0, 545, 545}, Case{7198, 7200, 2}, Case{7199, 7200, 0},
                          Case{3 * 86400, 7200, 0}, Case{400 * 86400.0, 50, 0}}) {
        SCOPED_TRACE(c.away);
        gametest::GameHarness h;
        BootMenu(h, c.away, c.remaining);
        EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, c.expectLeft, 0.1);
        h.Frame();
        EXPECT_EQ(TimeReward::PokupiTimeNagradu, c.expectLeft < 1);
        if (c.expectLeft < 1) {
            EXPECT_EQ(ButtonText(h), "Collect");
        }
    }
}

TEST(TimeReward, BadSavedStateNeverRipensTheStarEarly) {
    // A clock set back before the saved leave time counts as no time away.
    {
        gametest::GameHarness h;
        BootMenu(h, -5 * 3600.0, 100);  // left five hours "in the future"
        EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 100, 0.1);
    }
    // Remaining times that cannot be right restart at a sane value of at most two hours.
    struct Case {
        float saved;
        float expect;
    };
    for (const Case& c : {Case{-50, 0}, Case{99999, 7200}, Case{std::numeric_limits<float>::infinity(), 7200},
                          Case{std::numeric_limits<float>::quiet_NaN(), 7200}}) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(RacunanjeVremena::SaneRemaining(c.saved), c.expect);
        gametest::GameHarness h;
        BootMenu(h, 10, c.saved);
        EXPECT_LE(RacunanjeVremena::VremeBrojaca, 7200.f);
        EXPECT_FALSE(std::isnan(RacunanjeVremena::VremeBrojaca));
    }
    // A leave time that does not read counts as no time away.
    gametest::GameHarness h;
    PlayerPrefs::SetString("VremeQuit", "yesterday");
    PlayerPrefs::SetFloat("VremeBrojaca", 300);
    engine::LocalClock::Global().Set(At(kNow));
    h.Boot("MainScene");
    h.Frame();
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 300, 0.1);
}

TEST(TimeReward, PauseAndResumeTakeTheTimeAwayOffOnce) {
    gametest::GameHarness h;
    BootMenu(h);
    RacunanjeVremena::VremeBrojaca = 100;
    h.Pause();
    EXPECT_EQ(PlayerPrefs::GetInt("ProveriVreme"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("VremeBrojaca"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("VremeQuit"), kNow);
    // Frames run while paused (the window lost focus); the clock leaves that span to the resume.
    h.Advance(5.0);
    engine::LocalClock::Global().Set(At(kNow).AddSeconds(60));
    h.Resume();
    EXPECT_TRUE(h.LogContains("Sati :0 Minuti: 1 Sekunde: 0"));
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 40, 0.1);
    h.Frame();
    EXPECT_EQ(ButtonText(h), "Time left \n00:00:39");

    // A clock set back across a pause gives no time.
    h.Pause();
    engine::LocalClock::Global().Set(At(kNow).AddSeconds(-3 * 3600));
    h.Resume();
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 40, 0.1);

    // Away for two hours: ripe at once.
    h.Pause();
    engine::LocalClock::Global().Set(At(kNow).AddSeconds(7200));
    h.Resume();
    h.Frame();
    EXPECT_TRUE(TimeReward::PokupiTimeNagradu);
    EXPECT_EQ(ButtonText(h), "Collect");
}

// 100 s in the background, with the local clock going on meanwhile: the bonus is 100 s
// nearer, not 200 (the frames and the time away) nor more when the app hears the resume
// twice (focus back and foreground).
TEST(TimeReward, TimeInTheBackgroundCountsOnce) {
    gametest::GameHarness h;
    BootMenu(h);
    RacunanjeVremena::VremeBrojaca = 1000;
    h.Frame();
    h.Pause();
    h.Advance(100);
    h.Resume();
    h.Resume();
    h.Frame();
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 900, 0.5);
    EXPECT_EQ(h.LogCount("Sati :0 Minuti: 1 Sekunde: 40"), 1);
}

TEST(TimeReward, HalfASecondLeftAlreadyShowsCollect) {
    gametest::GameHarness h;
    BootMenu(h);
    RacunanjeVremena::VremeBrojaca = 0.5f;
    h.Frame();
    EXPECT_TRUE(TimeReward::PokupiTimeNagradu);
    EXPECT_EQ(ButtonText(h), "Collect");
}

TEST(TimeReward, CollectGivesOneStarUnlocksAndStartsTheNextWait) {
    gametest::GameHarness h;
    PlayerPrefs::SetInt("StarsNumber", 4);
    PlayerPrefs::SetString("OtkljucanaBolnica3", "1");  // edited: stays locked and untouched
    BootMenu(h, 7200, 0);
    ASSERT_TRUE(TimeReward::PokupiTimeNagradu);
    ASSERT_EQ(GlobalVariables::numberOfStars, 4);

    ASSERT_TRUE(h.Press(kButton));
    h.Frame();
    EXPECT_EQ(GlobalVariables::numberOfStars, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica2"), std::string(GlobalVariables::MarkerWord(2)));
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica3"), "1");
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica4"), "0");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("VremeBrojaca"), 7200);
    EXPECT_EQ(PlayerPrefs::GetInt("ProveriVreme"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("VremeQuit"), engine::LocalClock::Global().Now().ToText());
    EXPECT_FALSE(TimeReward::PokupiTimeNagradu);
    EXPECT_EQ(ButtonText(h), "Time left \n01:59:59");

    // A second press, and one more a little later: nothing until the next two hours.
    h.Press(kButton);
    h.Advance(2.0);
    h.Press(kButton);
    h.Frame();
    EXPECT_EQ(GlobalVariables::numberOfStars, 5);
    EXPECT_EQ(h.LogCount("bonus star: collected"), 1);
}

TEST(TimeReward, TheClockCountsOnEveryScreen) {
    gametest::GameHarness h;
    BootMenu(h);
    engine::SceneManager::LoadScene("HospitalSelect");
    h.Advance(30.0);
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 7170, 0.5);
    engine::SceneManager::LoadScene("MainScene");
    h.Frame(2);
    EXPECT_EQ(ButtonText(h).substr(0, 15), "Time left \n01:5");
    EXPECT_NEAR(RacunanjeVremena::VremeBrojaca, 7170, 0.5);
}
