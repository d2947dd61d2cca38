#include "game/progress/DailyRewards.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/progress/LeaveTime.h"
#include "game/progress/ProgressNames.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{[] { DailyRewards::ResetStatics(); }};
}  // namespace

using engine::DateTime;

int DailyRewards::LevelReward = 0;

namespace {

constexpr const char* kLevelRewardKey = "LevelReward";

int ReadWholeNumber(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

bool IsLongMonth(int month) {
    return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12;
}

bool IsShortMonth(int month) { return month == 4 || month == 6 || month == 9 || month == 11; }

}  // namespace

DailyRewards::Outcome DailyRewards::DayCheck(const DateTime& last, const DateTime& today) {
    // A clock turned back never moves the calendar.
    if (DateTime::CalendarDaysBetween(last, today) < 0) return Outcome::Nothing;

    if (today.year - last.year > 0) return last.day == 31 && today.day == 1 ? Outcome::NextDay : Outcome::Restart;
    if (today.month == last.month) {
        const int gap = today.day - last.day;
        if (gap > 1) return Outcome::Restart;
        return gap == 1 ? Outcome::NextDay : Outcome::Nothing;
    }
    if (today.day != 1) return Outcome::Restart;
    // The first of a new month: a next day only from the last day of the old month.
    if (IsLongMonth(last.month)) return last.day == 31 ? Outcome::NextDay : Outcome::Restart;
    if (IsShortMonth(last.month)) return last.day == 30 ? Outcome::NextDay : Outcome::Restart;
    return last.day >= 28 ? Outcome::NextDay : Outcome::Restart;
}

void DailyRewards::Awake() {
    if (auto* coins = gameObject()->FindChild(kCoinTextPath)) moneyText = coins->GetComponent<engine::Text>();
    if (moneyText) moneyText->text = "0";

    const DateTime today = LocalNow();
    enterDay = std::to_string(today.day);
    enterMonth = std::to_string(today.month);
    enterYear = std::to_string(today.year);

    LevelReward = engine::PlayerPrefs::GetInt(kLevelRewardKey, 0);
    // An edited day outside the calendar counts as no day yet (so the next showing is day 1).
    if (LevelReward < 0 || LevelReward > kLastDay) LevelReward = 0;

    if (!HasLeaveTime()) {
        LevelReward = 0;
        engine::PlayerPrefs::SetInt(kLevelRewardKey, 0);
        engine::PlayerPrefs::Save();
        return;
    }
    lastPlayDate = engine::PlayerPrefs::GetString(kLeaveTimeKey);
    const auto parsed = ReadLeaveTime();
    if (!parsed) {
        engine::Log::Write("DailyRewards: the saved leave time '" + lastPlayDate + "' does not read");
        return;
    }
    quitTime = *parsed;
    quitDay = std::to_string(quitTime.day);
    quitMonth = std::to_string(quitTime.month);
    quitYear = std::to_string(quitTime.year);

    switch (DayCheck(quitTime, today)) {
        case Outcome::Nothing:
            return;
        case Outcome::NextDay:
            LevelReward = NextDayNumber(LevelReward);
            break;
        case Outcome::Restart:
            LevelReward = 1;
            break;
    }
    ShowDay(LevelReward);
}

void DailyRewards::ShowDay(int dayNumber) {
    shown_ = true;
    SetActiveDay(dayNumber);
    // The days already behind the player this run of days carry their tick.
    for (int day = 1; day < dayNumber; ++day)
        if (auto* done = gameObject()->FindChild(std::string(kDaysPath) + "/Day" + std::to_string(day) + "/Done"))
            done->SetActive(true);
    engine::PlayerPrefs::SetInt(kLevelRewardKey, dayNumber);
    // Today's visit is on record at once, so the menu created again today (back from a
    // level, or after leaving in the middle of the count) does not move the calendar again.
    WriteLeaveTime();
    engine::PlayerPrefs::Save();
    engine::Log::Write("daily reward: day " + std::to_string(dayNumber));
}

void DailyRewards::Start() {
    // The motions start here, once every animator of the panel has woken (waking resets them).
    if (!shown_) return;
    if (auto* panel = gameObject()->GetComponent<engine::Animator>()) panel->Play(names::kDailyRewardArrival);
    if (auto* sound = SoundManager::Instance()) sound->PlayPopupArriveSound();
    if (auto* tile = gameObject()->FindChild(std::string(kDaysPath) + "/Day" + std::to_string(LevelReward)))
        if (auto* anim = tile->GetComponent<engine::Animator>()) anim->Play(names::kDailyRewardDay);
}

void DailyRewards::SetActiveDay(int dayNumber) {
    auto* image = gameObject()->FindChild(std::string(kDaysPath) + "/Day" + std::to_string(dayNumber) + "/Image");
    if (!image) return;
    if (auto* img = image->GetComponent<engine::Image>()) img->color = engine::Color::White();
}

void DailyRewards::OnApplicationPause(bool paused) {
    if (paused) WriteLeaveTimeAndSave();
}

void DailyRewards::OnApplicationQuit() { WriteLeaveTimeAndSave(); }

void DailyRewards::WriteLeaveTimeAndSave() {
    WriteLeaveTime();
    timeQuitString = engine::PlayerPrefs::GetString(kLeaveTimeKey);
    engine::PlayerPrefs::Save();
}

void DailyRewards::Collect() {
    if (LevelReward > kLastDay - 1)
        rewardCompleted = true;
    else
        TakeReward();
}

void DailyRewards::TakeReward() {
    if (rewardCompleted) return;
    // Only a showing of days 1 to 5 has coins to count.
    if (shown_ && LevelReward >= 1 && LevelReward < kLastDay)
        StartCoroutine("moneyCounter", moneyCounter(DailyRewardAmount[size_t(LevelReward)]));
    rewardCompleted = true;
}

void DailyRewards::TakeSixthReward() { rewardCompleted = true; }

void DailyRewards::ClosePanel() {
    if (!shown_ || counting_) return;
    auto* panel = gameObject()->GetComponent<engine::Animator>();
    if (!panel || panel->IsInState(names::kDailyRewardDeparting)) return;
    panel->Play(names::kDailyRewardDeparting);
    if (auto* sound = SoundManager::Instance()) sound->PlayPopupDepartSound();
}

engine::Routine DailyRewards::moneyCounter(int kolicina) {
    counting_ = true;
    int current = moneyText ? ReadWholeNumber(moneyText->text) : 0;
    const int target = current + kolicina;
    // Ten steps for the calendar's amounts; an amount that does not split in ten still ends on it.
    const int step = std::max(1, kolicina / 10);
    while (current < target) {
        current = std::min(current + step, target);
        if (moneyText) moneyText->text = std::to_string(current);
        co_await engine::Seconds(kCountStepSeconds);
    }
    WriteLeaveTimeAndSave();
    if (auto* sound = SoundManager::Instance()) sound->PlaySuccessParticleSound();
    engine::Log::Write("daily reward: collected " + std::to_string(kolicina) + " coins");
    co_await engine::Seconds(kDepartDelaySeconds);
    counting_ = false;
    if (auto* panel = gameObject()->GetComponent<engine::Animator>()) panel->Play(names::kDailyRewardDeparting);
    if (auto* sound = SoundManager::Instance()) sound->PlayPopupDepartSound();
}

}  // namespace game
