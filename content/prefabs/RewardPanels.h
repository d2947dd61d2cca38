// The main menu's reward pieces: the daily-reward calendar panel "DailyReward", the
// bonus-star button "BonusStarButton" and the rate prompt "PopUpRate", each with its
// component, art and motions.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class MenuManager;
}

namespace content {

// "DailyReward" over the whole canvas (DailyRewards and its animator): the veil "Dim" and
// "AnimationHolder/Body" with the six tiles "DaysHolder/Day1".."Day6" (each with "Image"
// and the animator of "DailyRewardDay"), the coin counter
// "CoinsHolder/AnimationHolder/Text" and "CollectButton". It waits out of sight until the
// day check slides it in.
engine::GameObject* DailyRewardPanel(engine::GameObject* canvas);

// "BonusStarButton" (Button, TimeReward) at `position`: the badge, and its first child
// "AnimationHolder" (animator of "TimeRewardCollect" and "TimeRewardIdle") holding the
// star and "TextHolderImage/TimeLeftText".
engine::GameObject* BonusStarButton(engine::GameObject* parent, engine::Vec2 position);

// "PopUpRate" (Rate) among the pop-ups, built hidden: the question, five star buttons
// "ContentHolder/StarsHolder/StarBG<n>" whose "Star<n>" fills them, and "NoThanksButton".
engine::GameObject* RatePopUp(engine::GameObject* popUps);

// "RateOffer" under the canvas: offers `ratePopUp` once the player has three stars, never
// over the day's reward panel.
engine::GameObject* RateOfferOn(engine::GameObject* canvas, engine::GameObject* ratePopUp,
                                engine::GameObject* dailyReward);

}  // namespace content
