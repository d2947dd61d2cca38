/*
 * Counts the 7200-second bonus wait down in static values and carries it across pauses and
 * restarts. Update takes off the frame time, and SaveCountdown stores the rest together with the
 * leave time on pause and on quit. Awake and the resume branch of OnApplicationPause get the gap
 * from SecondsAway and subtract it. TimeReward reads the same statics and writes a full wait back
 * after a collect.
 */
#include "game/progress/RacunanjeVremena.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/progress/LeaveTime.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&RacunanjeVremena::ResetStatics};
}  // namespace

float RacunanjeVremena::VremeBrojaca = RacunanjeVremena::kWaitSeconds;
int RacunanjeVremena::waitTimeInSeconds = RacunanjeVremena::kWaitSeconds;
int RacunanjeVremena::UkupnoSekundi = 0;
std::string RacunanjeVremena::Vreme;
double RacunanjeVremena::exact_ = RacunanjeVremena::kWaitSeconds;

namespace {

constexpr const char* kCountdownKey = "VremeBrojaca";
constexpr const char* kCheckKey = "ProveriVreme";
// Away longer than this, the star is ripe at once.
constexpr int kRipeAfterSeconds = RacunanjeVremena::kWaitSeconds - 2;

// 5 gives "05" and 12 gives "12". Callers pass no negative numbers, which would come out
// misshapen.
std::string TwoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// "hh:mm:ss", with "d." in front from one day on.
std::string DurationText(long long seconds) {
    // 90061 seconds are 1 day with 3661 left over, which gives "1.01:01:01".
    const long long days = seconds / 86400, rest = seconds % 86400;
    std::string out = days > 0 ? std::to_string(days) + "." : "";
    return out + TwoDigits(rest / 3600) + ":" + TwoDigits(rest / 60 % 60) + ":" + TwoDigits(rest % 60);
}

}  // namespace

void RacunanjeVremena::ResetStatics() {
    VremeBrojaca = kWaitSeconds;
    waitTimeInSeconds = kWaitSeconds;
    UkupnoSekundi = 0;
    Vreme.clear();
    exact_ = kWaitSeconds;
}

float RacunanjeVremena::SaneRemaining(float saved) {
    // NaN needs its own test because every ordered comparison with it is false. A saved 9000
    // becomes 7200, and -3 becomes 0 below.
    if (std::isnan(saved) || saved > float(kWaitSeconds)) return float(kWaitSeconds);
    return std::max(saved, 0.f);
}

int RacunanjeVremena::SecondsAway() {
    const auto left = ReadLeaveTime();
    if (!left) return 0;
    const double away = engine::DateTime::SecondsBetween(*left, LocalNow());
    // The cap keeps the conversion inside int, as an out-of-range double has no defined result.
    return away > 0 ? int(std::min(away, 1e9)) : 0;
}

void RacunanjeVremena::Awake() {
    waitTimeInSeconds = kWaitSeconds;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // Without a leave time there is no gap to measure, so the wait starts in full and the saved
    // countdown is not read.
    if (!HasLeaveTime()) {
        VremeBrojaca = float(kWaitSeconds);
        return;
    }
    // A leave time without a saved countdown falls back to 0, which means a ripe star.
    VremeBrojaca = SaneRemaining(engine::PlayerPrefs::GetFloat(kCountdownKey, 0.f));
    VremeQuitString = engine::PlayerPrefs::GetString(kLeaveTimeKey);
    const int away = SecondsAway();
    UkupnoSekundi = away;
    Vreme = DurationText(away);
    engine::Log::Write("Duration: " + Vreme);
    // 5000 saved and 600 away leave 4400. The result may drop below 0, which still counts as
    // collectable.
    VremeBrojaca = away > kRipeAfterSeconds ? 0.f : VremeBrojaca - float(away);
}

void RacunanjeVremena::Update() {
    // The paused span is taken off on resume; counting it here as well would subtract it twice.
    if (paused_) return;
    // Counted in double: 1/60 s taken off a float near 7200 rounds by up to a quarter of its
    // step, which over two hours of frames drifts by many seconds. A value written from
    // outside (a collect) is taken up first.
    if (VremeBrojaca != float(exact_)) exact_ = VremeBrojaca;
    exact_ -= double(engine::Time::unscaledDeltaTime);
    VremeBrojaca = float(exact_);
}

void RacunanjeVremena::SaveCountdown() {
    // Leave time and countdown must be stored as a pair, since the next start subtracts the time
    // since the one from the other.
    WriteLeaveTime();
    engine::PlayerPrefs::SetFloat(kCountdownKey, VremeBrojaca);
    engine::PlayerPrefs::SetInt(kCheckKey, 1);
    engine::PlayerPrefs::Save();
}

void RacunanjeVremena::OnApplicationPause(bool paused) {
    if (paused) {
        paused_ = true;
        SaveCountdown();
        return;
    }
    // Cleared before the check below, so counting goes on even when that check returns early.
    paused_ = false;
    ProveriVreme = engine::PlayerPrefs::GetInt(kCheckKey);
    // SaveCountdown sets this to 1 and a collect sets it to 0, so time from before a fresh wait is
    // not taken off it.
    if (ProveriVreme != 1) {
        engine::Log::Write("Proveri vreme je 0");
        return;
    }
    VremeQuitString = engine::PlayerPrefs::GetString(kLeaveTimeKey);
    VremeResumeDateTime = LocalNow();
    VremeResumeString = VremeResumeDateTime.ToText();
    const int away = SecondsAway();
    UkupnoSekundi = away;
    Vreme = DurationText(away);
    // 3909 seconds split into 1 hour, 5 minutes and 9 seconds.
    satiInt = away / 3600;
    minutiInt = away / 60 % 60;
    sekundeInt = away % 60;
    engine::Log::Write("Sati :" + std::to_string(satiInt) + " Minuti: " + std::to_string(minutiInt) +
                       " Sekunde: " + std::to_string(sekundeInt));
    if (away > kRipeAfterSeconds)
        VremeBrojaca = 0;
    else
        VremeBrojaca -= float(away);
}

void RacunanjeVremena::OnApplicationQuit() { SaveCountdown(); }

}  // namespace game
