/*
 * Shows the bonus star's countdown on its button and hands out the star once the wait is over.
 * RacunanjeVremena owns the running value; this class copies it and keeps the button in one of two
 * states, counting or ready to collect, with PokupiTimeNagradu telling which. Odbrojavanje
 * refreshes the copy and the text, and EnterCollectState makes the button ready. PokupiNagradu
 * adds the star, gives the clock a full wait and goes back to counting.
 */
#include "game/progress/TimeReward.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Services.h"
#include "game/audio/SoundManager.h"
#include "game/progress/LeaveTime.h"
#include "game/progress/ProgressNames.h"
#include "game/progress/RacunanjeVremena.h"
#include "game/state/GlobalVariables.h"
#include "game/text/Texts.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&TimeReward::ResetStatics};
}  // namespace

float TimeReward::VremeBrojaca = RacunanjeVremena::kWaitSeconds;
bool TimeReward::PokupiTimeNagradu = false;

namespace {
constexpr const char* kCountdownKey = "VremeBrojaca";
constexpr int kRipeAfterSeconds = RacunanjeVremena::kWaitSeconds - 2;

// Gives 7 as "07". The text is built only for positive times, so the parts are not negative.
std::string Pad(int v) { return (v <= 9 ? "0" : "") + std::to_string(v); }
}  // namespace

void TimeReward::ResetStatics() {
    VremeBrojaca = RacunanjeVremena::kWaitSeconds;
    PokupiTimeNagradu = false;
}

std::string TimeReward::TimeLeftText(int t) {
    // For 3909 seconds: 1 hour, 65 - 60 = 5 minutes, and 3909 - 3900 = 9 seconds.
    const int sati = t / 3600, minuti = t / 60 - 60 * sati, sekunde = t - 60 * (t / 60);
    // An empty result tells Odbrojavanje that the star is ready, which covers 0 and negative
    // times. The last test keeps full hours out: 7200 has 0 minutes and 0 seconds but still shows
    // as "02:00:00".
    if (minuti <= 0 && sekunde <= 0 && t < 3600) return {};
    const std::string& timeLeft = Tr(TextId::TimeLeft);
    // The fixed leading 0 fits because a wait is two hours at most, so the hours have one digit.
    if (t >= 3600) return timeLeft + "\n0" + std::to_string(sati) + ":" + Pad(minuti) + ":" + Pad(sekunde);
    return timeLeft + "\n00:" + Pad(minuti) + ":" + Pad(sekunde);
}

engine::Button* TimeReward::KovcegButton() const { return Kovceg ? Kovceg->GetComponent<engine::Button>() : nullptr; }

void TimeReward::Start() {
    Kovceg = engine::GameObject::Find(kButtonName);
    if (!Kovceg) {
        // The button may sit anywhere in the scene; the name is what counts.
        for (auto* b : engine::GameObject::FindObjectsOfType<engine::Button>())
            if (b->gameObject()->name == kButtonName) Kovceg = b->gameObject();
    }
    if (Kovceg) {
        if (auto* text = Kovceg->FindChild(kTextPath)) rewardTextHolder = text->GetComponent<engine::Text>();
        if (Kovceg->ChildCount() > 0) rewardObjectAnim = Kovceg->Child(0)->GetComponent<engine::Animator>();
    }
    VremeBrojaca = RacunanjeVremena::VremeBrojaca;
    PokupiTimeNagradu = false;
    // Below 1 matches the truncation in Odbrojavanje, where 0.5 seconds left already counts as 0.
    if (VremeBrojaca < 1)
        EnterCollectState(false);
    else
        Odbrojavanje();
}

// With checkState true, a collect clip that is already running is left alone, so repeated
// refreshes of a ripe star do not play it anew. With false it is played in any case.
void TimeReward::EnterCollectState(bool checkState) {
    PokupiTimeNagradu = true;
    if (rewardTextHolder) {
        rewardTextHolder->fontSize = kCollectFontSize;
        rewardTextHolder->text = Tr(TextId::Collect);
    }
    if (auto* button = KovcegButton()) button->interactable = true;
    if (rewardObjectAnim && !(checkState && rewardObjectAnim->IsInState(names::kTimeRewardCollect)))
        rewardObjectAnim->Play(names::kTimeRewardCollect);
}

void TimeReward::Odbrojavanje() {
    VremeBrojaca = RacunanjeVremena::VremeBrojaca;
    // Truncated toward zero, so 0.5 s left is already 0 and shows "Collect".
    const float clamped = std::fmax(std::fmin(VremeBrojaca, 1e9f), -1e9f);
    // The clamp keeps the conversion inside int, where a larger float would have no defined
    // result. std::fmin also turns NaN into 1e9.
    const int t = int(clamped);
    Sati = t / 3600;
    Minuti = t / 60 - 60 * Sati;
    Sekunde = t - 60 * (t / 60);
    const std::string text = TimeLeftText(t);
    if (text.empty()) {
        EnterCollectState(true);
        return;
    }
    // Counting again after a collect (or a clock that gained time): the button sleeps.
    if (PokupiTimeNagradu) return;
    if (rewardTextHolder) {
        rewardTextHolder->fontSize = kCountFontSize;
        rewardTextHolder->text = text;
    }
    // A tap must not collect while time is left; EnterCollectState enables the button again.
    if (auto* button = KovcegButton()) button->interactable = false;
}

void TimeReward::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Log::Write("Usao u application pause");
        // The copy may be a frame old; the clock's value is the one to keep.
        VremeBrojaca = RacunanjeVremena::VremeBrojaca;
        // The clock saves the same value under the same key on pause, so it does not matter which
        // of the two is called first.
        engine::PlayerPrefs::SetFloat(kCountdownKey, VremeBrojaca);
        engine::PlayerPrefs::Save();
        return;
    }
    // The clock has taken the time away off already; the button follows it.
    VremeZaOduzimanje = float(RacunanjeVremena::UkupnoSekundi);
    VremeBrojaca = RacunanjeVremena::VremeBrojaca;
    // Either sign of a finished wait is enough: more than 7198 seconds away, or less than 1 second
    // left on the clock.
    if (VremeZaOduzimanje > kRipeAfterSeconds || VremeBrojaca < 1) EnterCollectState(false);
}

void TimeReward::OnApplicationQuit() {
    // Copied afresh first, so an outdated copy does not overwrite the clock's value in the store.
    VremeBrojaca = RacunanjeVremena::VremeBrojaca;
    engine::PlayerPrefs::SetFloat(kCountdownKey, VremeBrojaca);
    engine::PlayerPrefs::Save();
}

void TimeReward::RefreshVremeBrojaca() {
    // Saves this class's own copy without refreshing it, so the copy has to be current before the
    // call.
    engine::PlayerPrefs::SetFloat(kCountdownKey, VremeBrojaca);
    engine::PlayerPrefs::Save();
}

void TimeReward::PokupiNagradu() {
    // The flag goes false further down, so a second tap does nothing and one wait yields one star.
    if (!PokupiTimeNagradu) return;
    // The clock's Update notices that this differs from its exact count and goes on from the new
    // value.
    RacunanjeVremena::VremeBrojaca = float(RacunanjeVremena::waitTimeInSeconds);
    VremeBrojaca = RacunanjeVremena::VremeBrojaca;
    // Must be false before the closing Odbrojavanje, which otherwise returns before it writes the
    // new time.
    PokupiTimeNagradu = false;
    if (rewardObjectAnim) rewardObjectAnim->Play(names::kTimeRewardIdle);
    if (auto* button = KovcegButton()) button->interactable = false;
    if (rewardTextHolder) rewardTextHolder->fontSize = kCountFontSize;

    if (auto* sound = SoundManager::Instance()) sound->PlaySuccessParticleSound();
    // The star is added before UnlockCheck below, so that the check runs with it counted.
    GlobalVariables::AddStars(1);
    engine::PlayerPrefs::SetFloat(kCountdownKey, RacunanjeVremena::VremeBrojaca);
    GlobalVariables::UnlockCheck();
    // The full countdown needs a matching leave time; with an older one, the next start would take
    // off time that passed before the collect.
    WriteLeaveTime();
    // Makes the clock skip its subtraction on resume until SaveCountdown sets the value to 1
    // again.
    engine::PlayerPrefs::SetInt("ProveriVreme", 0);
    // Otherwise a long absence already used for this star could still exceed the ripe limit in
    // OnApplicationPause.
    RacunanjeVremena::UkupnoSekundi = 0;
    engine::PlayerPrefs::Save();
    engine::Log::Write("bonus star: collected, stars " + std::to_string(GlobalVariables::numberOfStars));
    // Shows the new wait at once, as "02:00:00" for the full 7200 seconds.
    Odbrojavanje();
}

}  // namespace game
