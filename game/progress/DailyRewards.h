// The six-day reward calendar of the main menu: when the menu is created it compares
// today's date with the saved leave time; on the next calendar day the calendar moves on
// (day 6 is followed by day 1, a missed day starts again at day 1), the panel slides in
// with the day's tile lit, and the collect button counts the day's coins up on the panel.
//
// Choices made where the calendar's rules leave room:
//  - A clock set back (today before the saved day, in any field) shows nothing and leaves
//    the calendar where it is: a child who turns the date back gets no extra reward.
//  - Only the last day of the old month and the first day of the new one are compared, as
//    the calendar has always done: 31 January to 1 March counts as a next day, so does
//    31 March to 1 January of a later year. Harmless, and kept.
//  - The day shown is saved with today's time as the leave time at once, so the menu created
//    again the same day (back from a level, or left in the middle of the count) never moves
//    the calendar twice in a day.
//  - A saved day outside 0..6 (edited) counts as no day yet: the next showing is day 1.
//  - A saved leave time that does not read shows nothing; the next pause or quit writes a
//    good one.
//  - The tiles of the days before today's get their tick ("Done"), so the child sees the run.
//  - Day 6 counts no coins and does not send the panel away by itself; the panel's
//    collect button closes it (see ClosePanel).
#pragma once

#include <array>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class DailyRewards : public engine::Behaviour<DailyRewards> {
public:
    // The component sits on the panel "DailyReward" (with the animator of "DailyRewardArrival"
    // and "DailyRewardDeparting"); these paths are below it.
    static constexpr const char* kCoinTextPath = "AnimationHolder/Body/CoinsHolder/AnimationHolder/Text";
    static constexpr const char* kDaysPath = "AnimationHolder/Body/DaysHolder";
    static constexpr float kCountStepSeconds = 0.07f;
    static constexpr float kDepartDelaySeconds = 0.2f;
    static constexpr int kLastDay = 6;

    // The current reward day, 1 to 6, or 0 before the first one ("LevelReward").
    static int LevelReward;
    // Coins by day (index 0 unused; day 6's amount is never counted).
    static constexpr std::array<int, 7> DailyRewardAmount = {0, 100, 200, 300, 400, 500, 1000};

    bool rewardCompleted = false;
    engine::Handle<engine::Text> moneyText;
    std::string enterDay, enterMonth, enterYear;
    std::string lastPlayDate;
    engine::DateTime quitTime;
    std::string quitDay, quitMonth, quitYear;
    std::string timeQuitString;

    // The day check (see above and DayCheck); a day to show is saved at once.
    void Awake() override;
    // Slides the panel in and sets the day's tile going, when the day check moved on.
    void Start() override;
    // Pause (not resume) and quit write the leave time and save the store.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The panel's collect button: day 6 only marks the reward taken, other days count it.
    void Collect();
    // Counts the day's coins once per showing (never on day 6).
    void TakeReward();
    void TakeSixthReward();
    // Sends the panel away (day 6's collect, where nothing counts and leaves by itself).
    void ClosePanel();

    // This creation of the menu showed the panel (the calendar moved on).
    bool shown() const { return shown_; }
    // The coins are being counted.
    bool counting() const { return counting_; }

    // What the calendar does when the player comes back on `today` after leaving on `last`.
    enum class Outcome { Nothing, NextDay, Restart };
    static Outcome DayCheck(const engine::DateTime& last, const engine::DateTime& today);
    // The day that follows `day` on a next-day return.
    static int NextDayNumber(int day) { return day > kLastDay - 1 ? 1 : day + 1; }

    static void ResetStatics() { LevelReward = 0; }

private:
    void SetActiveDay(int dayNumber);
    void ShowDay(int dayNumber);
    engine::Routine moneyCounter(int kolicina);
    void WriteLeaveTimeAndSave();

    bool shown_ = false;
    bool counting_ = false;
};

}  // namespace game
