// The rate prompt "PopUpRate": five stars; tapping one fills the stars up to it, four or
// five also open the game's store page (through the host, Constant::openStorePage), then
// the prompt closes. "No thanks" closes it too. Either answer is saved ("alreadyRated"), and
// the main menu (RateOffer) does not offer the prompt again.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

// The store's app-details page; the application's store identifier follows it (a
// configured value, like the identifier itself).
inline constexpr const char* kStorePageAddress = "market://details?id=";

class Rate : public engine::Behaviour<Rate> {
public:
    static constexpr const char* kPopUpName = "PopUpRate";
    static constexpr const char* kStarsPath = "AnimationHolder/Body/ContentHolder/StarsHolder";
    static constexpr float kCloseDelaySeconds = 0.5f;

    static int alreadyRated;
    static int appStartedNumber;

    bool rateClicked = false;
    std::string rateUrlIOS;

    // Puts the store page's address together.
    void Awake() override;

    // A star button (1 to 5); only the first tap of a showing counts.
    void RateClicked(int number);
    void NoThanks();
    // The pop-up's own animator plays "Open".
    void ShowRateMenu();
    // The menus on "Canvas" close `menu`.
    void HideRateMenu(engine::GameObject* menu);

    // The address a rating of four or five opens.
    const std::string& rateURL() const { return rateUrlAndroid_; }
    // The saved answer: the player has rated or declined.
    static bool Answered();

    static void ResetStatics();

private:
    engine::Routine ActivateStars(int number);
    void LightStars(int number);
    void SaveAnswer();

    std::string rateUrlAndroid_;
};

// Offers the rate prompt on the main menu: once the player holds three stars and has not
// answered, at most once a run, and never over the day's reward panel.
class RateOffer : public engine::Behaviour<RateOffer> {
public:
    static constexpr int kStarsBeforeAsking = 3;
    static constexpr float kDelaySeconds = 1.5f;  // after the curtain has lifted

    engine::Handle<engine::GameObject> ratePopUp;
    // The day's reward panel of the same menu, if any.
    engine::Handle<engine::GameObject> dailyRewards;

    void Start() override;

    // Whether the prompt would be offered now (stars, answer, not yet offered this run).
    static bool ShouldOffer();
    static bool offeredThisRun;

private:
    void Offer();
};

}  // namespace game
