/*
 * Offers the rating prompt on the main menu and handles the player's answer. RateOffer::Start
 * schedules Offer, which checks the conditions again and opens the pop-up through the MenuManager
 * on the canvas. RateClicked saves the answer and starts ActivateStars, which lights the stars,
 * opens the store page for four or five, and closes the prompt. ShouldOffer reads that saved
 * answer, so rating or declining ends the offers.
 */
#include "game/progress/Rate.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Services.h"
#include "game/host/Constant.h"
#include "game/progress/DailyRewards.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/state/StateNames.h"

namespace game {

namespace {
// Back to a fresh process's values whenever a session starts.
const engine::ProcessReset kProcessReset{&Rate::ResetStatics};
}  // namespace

int Rate::alreadyRated = 0;
int Rate::appStartedNumber = 0;
bool RateOffer::offeredThisRun = false;

namespace {
constexpr const char* kAnswerKey = "alreadyRated";
constexpr int kStars = 5;

MenuManager* CanvasMenus() {
    auto* canvas = engine::GameObject::Find(names::kCanvas);
    return canvas ? canvas->GetComponent<MenuManager>() : nullptr;
}
}  // namespace

void Rate::ResetStatics() {
    alreadyRated = 0;
    appStartedNumber = 0;
    RateOffer::offeredThisRun = false;
}

// Reads the saved value rather than the alreadyRated static, which starts at 0 in each session.
bool Rate::Answered() { return engine::PlayerPrefs::GetInt(kAnswerKey) == 1; }

void Rate::Awake() { rateUrlAndroid_ = std::string(kStorePageAddress) + GlobalVariables::applicationID; }

void Rate::SaveAnswer() {
    alreadyRated = 1;
    engine::PlayerPrefs::SetInt(kAnswerKey, 1);
    engine::PlayerPrefs::Save();
}

void Rate::RateClicked(int number) {
    // Further taps while the stars are lit and the prompt is closing are dropped.
    if (rateClicked) return;
    // Saved before the routine starts, so the answer holds even if the prompt goes away during the
    // delays.
    SaveAnswer();
    rateClicked = true;
    engine::Log::Write("rate: " + std::to_string(number) + " stars");
    StartCoroutine(ActivateStars(number));
}

void Rate::NoThanks() {
    SaveAnswer();
    engine::Log::Write("rate: no thanks");
    HideRateMenu(gameObject());
}

void Rate::ShowRateMenu() {
    if (auto* anim = gameObject()->GetComponent<engine::Animator>()) anim->Play("Open");
}

void Rate::HideRateMenu(engine::GameObject* menu) {
    if (auto* menus = CanvasMenus()) menus->ClosePopUpMenu(menu);
}

void Rate::LightStars(int number) {
    // The second bound caps the loop at the five stars that exist; 0 or a negative number lights
    // none.
    for (int i = 1; i <= number && i <= kStars; ++i) {
        const std::string n = std::to_string(i);
        // For star 3 the path ends in "/StarBG3/Star3"; a star that is not found is skipped.
        if (auto* star = gameObject()->FindChild(std::string(kStarsPath) + "/StarBG" + n + "/Star" + n))
            star->SetActive(true);
    }
}

engine::Routine Rate::ActivateStars(int number) {
    if (number >= 1 && number <= 3) {
        LightStars(number);
        // Leaves the filled stars visible for half a second before the pop-up closes.
        co_await engine::Seconds(kCloseDelaySeconds);
        HideRateMenu(gameObject());
        co_await engine::NextFrame();
    } else if (number == 4 || number == 5) {
        LightStars(number);
        // Without a host no page opens, but the prompt still closes as usual.
        if (Constant::instance) Constant::instance->openStorePage(rateUrlAndroid_);
        co_await engine::Seconds(kCloseDelaySeconds);
        HideRateMenu(gameObject());
        co_await engine::Seconds(kCloseDelaySeconds);
        co_await engine::NextFrame();
    } else {
        co_await engine::NextFrame();
    }
    SaveAnswer();
}

bool RateOffer::ShouldOffer() {
    return GlobalVariables::numberOfStars >= kStarsBeforeAsking && !Rate::Answered() && !offeredThisRun;
}

void RateOffer::Start() {
    if (!ShouldOffer()) return;
    if (dailyRewards) {
        auto* rewards = dailyRewards->GetComponent<DailyRewards>();
        // With the day's panel showing, nothing is scheduled and offeredThisRun stays false, so a
        // later Start can still offer.
        if (rewards && rewards->shown()) return;
    }
    Invoke("Offer", kDelaySeconds, [this] { Offer(); });
}

void RateOffer::Offer() {
    auto* menus = CanvasMenus();
    // The state may have changed during the delay, so everything is tested again. Another open
    // pop-up cancels this offer without using up the run's one chance.
    if (!ratePopUp || !menus || menus->popupOpened || !ShouldOffer()) return;
    offeredThisRun = true;
    engine::Log::Write("rate: offered");
    menus->ShowPopUpMenu(ratePopUp.get());
}

}  // namespace game
