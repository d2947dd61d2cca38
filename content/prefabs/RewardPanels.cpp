/*
 * Builds the daily prize calendar, the bonus star, the rating pop-up and the object that offers
 * it. Each builder makes a tree of pictures and labels and adds the game component that runs it.
 * Buttons reach that component through a Handle tested at each press, so a press does nothing once
 * the component is gone. The animation clips are static, built once and shared by later panels,
 * and they find children by path, so renaming a child means changing its clip too. RateOfferOn
 * takes the finished pop-up and calendar, so they are built before it.
 */
#include "content/prefabs/RewardPanels.h"

#include <string>

#include "content/prefabs/Motion.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/progress/DailyRewards.h"
#include "game/progress/ProgressNames.h"
#include "game/progress/Rate.h"
#include "game/progress/TimeReward.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

// Where the calendar waits while it is not shown: above the top of the screen.
constexpr float kPanelHiddenY = 820;
// These are both the clip lengths and the times of the final keys, so changing one moves the end
// of the motion with it. The keys in between have fixed times and must stay below them.
constexpr float kArrivalSeconds = 0.6f;
constexpr float kDepartSeconds = 0.5f;
// A day not yet reached: its prize greyed out; SetActiveDay makes it white.
constexpr engine::Color kDayUnlit{0.62f, 0.62f, 0.66f, 0.55f};

// All three clips drive the same two children, "AnimationHolder" and "Dim". Departing ends with
// the panel at the hidden height and the veil off, which is just what idle holds, so the change
// between them does not show.
engine::Animator* CalendarAnimator(GameObject* panel) {
    static const ClipRef idle = ClipBuilder(kIdleState, 0.1f)
                                    .AnchoredPosition("AnimationHolder", {{0, {0, kPanelHiddenY}}})
                                    .Active("Dim", {{0, false}})
                                    .Build();
    // The panel drops past its place to 36 below it at 0.42 s and settles at 0 by 0.6 s. The veil
    // is switched on at once, so its fade over the first 0.3 s can be seen.
    static const ClipRef arrival =
        ClipBuilder(game::names::kDailyRewardArrival, kArrivalSeconds)
            .Active("Dim", {{0, true}})
            .Alpha("Dim", {{0, 0}, {0.3f, 1}})
            .AnchoredPosition("AnimationHolder",
                              {{0, {0, kPanelHiddenY}, true}, {0.42f, {0, -36}, true}, {kArrivalSeconds, {0, 0}}})
            .Build();
    // A dip of 30 comes before the rise. The veil stays active until the last key: switched off
    // sooner, its fade would be cut short, and left on, it would go on taking the menu's presses
    // while invisible.
    static const ClipRef departing =
        ClipBuilder(game::names::kDailyRewardDeparting, kDepartSeconds)
            .AnchoredPosition("AnimationHolder",
                              {{0, {0, 0}, true}, {0.12f, {0, -30}, true}, {kDepartSeconds, {0, kPanelHiddenY}}})
            .Alpha("Dim", {{0, 1}, {kDepartSeconds, 0}})
            .Active("Dim", {{0, true}, {kDepartSeconds, false}})
            .Build();
    auto* animator = panel->AddComponent<engine::Animator>();
    // Unscaled time keeps the calendar moving even while the game's time scale is 0.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->AddState(kIdleState, idle);
    animator->AddState(game::names::kDailyRewardArrival, arrival);
    animator->AddState(game::names::kDailyRewardDeparting, departing);
    animator->defaultState = kIdleState;
    return animator;
}

// The lit day's tile bounces gently and rocks, so the child sees which prize is today's.
engine::Animator* DayTileAnimator(GameObject* tile) {
    // The scale is on the whole tile but the rocking only on its "Image", so the day number and
    // the amount stay upright. Scale and rotation both end at their starting values, so the loop
    // has no jump.
    static const ClipRef day = ClipBuilder(game::names::kDailyRewardDay, 1.2f)
                                   .Loop()
                                   .Scale("", {{0, 1, true}, {0.3f, 1.14f, true}, {0.6f, 1.04f, true}, {1.2f, 1}})
                                   .Rotation("Image", {{0, 0, true}, {0.3f, -7, true}, {0.6f, 7, true}, {0.9f, 0}})
                                   .Build();
    auto* animator = tile->AddComponent<engine::Animator>();
    animator->AddState(kIdleState, IdleClip());
    animator->AddState(game::names::kDailyRewardDay, day);
    animator->defaultState = kIdleState;
    return animator;
}

// Days count from 1, and DailyRewardAmount is indexed with the day itself, not with day - 1. The
// last day has the chest and no amount, so its entry is not read here.
void DayTile(GameObject* days, int day, Vec2 position) {
    GameObject* tile = Picture("Day" + std::to_string(day), days, "day_tile", {200, 190}, position);
    const bool big = day == game::DailyRewards::kLastDay;
    GameObject* prize = Picture("Image", tile, big ? "icon_chest" : "icon_coins", {118, 118}, {0, -12});
    prize->GetComponent<engine::Image>()->color = kDayUnlit;
    Label("DayNumber", tile, std::to_string(day), 34, {60, 44}, {-64, 66}, palette::kWhite);
    // Day 6 counts no coins, so its chest promises no number.
    if (!big)
        Label("Amount", tile, std::to_string(game::DailyRewards::DailyRewardAmount[size_t(day)]), 30, {140, 40},
              {26, 66}, palette::kOutline);
    // The tick of a day already collected in this run of days, shown by the day check.
    GameObject* done = Picture("Done", tile, "button_round_mint", {70, 70}, {66, -56});
    Picture("Icon", done, "icon_ok", {44, 44});
    done->SetActive(false);
    DayTileAnimator(tile);
}

// The animator sits on the inner holder, so the star and its label pulse while the button around
// them keeps its size. Idle sets scale and rotation back explicitly; without that, leaving the
// loop halfway could leave the icon tilted.
engine::Animator* BonusAnimator(GameObject* holder) {
    static const ClipRef idle =
        ClipBuilder(game::names::kTimeRewardIdle, 0.1f).Scale("", {{0, 1}}).Rotation("Icon", {{0, 0}}).Build();
    static const ClipRef collect =
        ClipBuilder(game::names::kTimeRewardCollect, 1.0f)
            .Loop()
            .Scale("", {{0, 1, true}, {0.25f, 1.12f, true}, {0.5f, 1, true}, {1.0f, 1}})
            .Rotation("Icon", {{0, 0, true}, {0.2f, -10, true}, {0.45f, 10, true}, {0.6f, 0}})
            .Build();
    auto* animator = holder->AddComponent<engine::Animator>();
    animator->AddState(game::names::kTimeRewardIdle, idle);
    animator->AddState(game::names::kTimeRewardCollect, collect);
    animator->defaultState = game::names::kTimeRewardIdle;
    return animator;
}

}  // namespace

// The panel is not switched off when built: it is hidden by its position and by the veil being
// inactive in the idle clip. The veil is created before the holder, so it is drawn behind the
// calendar.
GameObject* DailyRewardPanel(GameObject* canvas) {
    GameObject* panel = GameObject::CreateUI("DailyReward", canvas);
    panel->StretchToParent();
    GameObject* dim = Shade("Dim", panel, palette::kDim);
    dim->AddComponent<engine::CanvasGroup>();
    dim->GetComponent<engine::Image>()->raycastTarget = true;  // the menu below takes no presses

    GameObject* holder = GameObject::CreateUI("AnimationHolder", panel);
    holder->StretchToParent();
    // The same height as in the idle clip, so the calendar is already out of sight before the
    // animator first applies it.
    holder->SetAnchoredPosition({0, kPanelHiddenY});
    GameObject* body = Picture("Body", holder, "panel_daily", {960, 600});
    body->GetComponent<engine::Image>()->raycastTarget = true;
    Picture("HeaderIcon", body, "icon_chest", {96, 96}, {0, 250});

    GameObject* days = GameObject::CreateUI("DaysHolder", body, {660, 400});
    days->SetAnchoredPosition({-120, -40});
    for (int day = 1; day <= game::DailyRewards::kLastDay; ++day) {
        // Three columns, two rows: day 1 lands at (-220, 100) and day 5, with column 1 and row 1,
        // at (0, -100). Tiles of 200 x 190 leave gaps of 20 and 10. Any row after the first gets y
        // = -100, so a seventh day would cover day 4.
        const int column = (day - 1) % 3, row = (day - 1) / 3;
        DayTile(days, day, {float(column - 1) * 220.f, row == 0 ? 100.f : -100.f});
    }

    // The day's coins count up here; the holder keeps the counter's path.
    GameObject* coins = GameObject::CreateUI("CoinsHolder", body, {220, 90});
    coins->SetAnchoredPosition({330, 70});
    GameObject* coinsAnim = GameObject::CreateUI("AnimationHolder", coins, {220, 90});
    Picture("Coin", coinsAnim, "icon_coin", {80, 80}, {-70, 0});
    Label("Text", coinsAnim, "0", 48, {140, 70}, {40, 0}, palette::kOutline);

    auto* rewards = panel->AddComponent<game::DailyRewards>();
    Handle<game::DailyRewards> calendar = rewards;
    // Days 1 to 5 leave by themselves once counted; day 6 counts nothing, so its collect
    // also sends the panel away.
    RoundButton("CollectButton", body, ButtonFace::Coral, "icon_ok", {330, -120}, 150, [calendar] {
        if (!calendar) return;
        calendar->Collect();
        // LevelReward is read after Collect, so the test uses the value that Collect leaves
        // behind.
        if (game::DailyRewards::LevelReward >= game::DailyRewards::kLastDay) calendar->ClosePanel();
    });
    CalendarAnimator(panel);
    return panel;
}

// The outer object has the picture, the TimeReward and the press; everything that moves is inside
// "AnimationHolder", where BonusAnimator's paths begin.
GameObject* BonusStarButton(GameObject* parent, Vec2 position) {
    GameObject* button = Picture(game::TimeReward::kButtonName, parent, "bonus_badge", {150, 150}, position);
    GameObject* holder = GameObject::CreateUI("AnimationHolder", button, {150, 150});
    Picture("Icon", holder, "star", {96, 96}, {0, 6});
    GameObject* label = Picture("TextHolderImage", holder, "time_label", {176, 68}, {0, -92});
    auto* text = Label("TimeLeftText", label, "", game::TimeReward::kCountFontSize, {170, 62}, {0, 2}, palette::kWhite)
                     ->GetComponent<engine::Text>();
    // With wrapping off the text stays on one line, so a long word has to shrink to the label's
    // 170 units instead of breaking into a second line.
    text->wrap = false;
    text->shrinkToFit = true;  // "Collect" and "Time left" are longer in some languages
    BonusAnimator(holder);

    auto* reward = button->AddComponent<game::TimeReward>();
    Handle<game::TimeReward> bonus = reward;
    MakeButton(button, [bonus] {
        if (bonus) bonus->PokupiNagradu();
    });
    // While it counts the button takes no presses but keeps its colours.
    button->GetComponent<engine::Button>()->disabledTint = engine::Color::White();
    return button;
}

// Uses the common pop-up panel but takes no MenuManager: the stars and the refusal button both
// report to the Rate component on the panel's root.
GameObject* RatePopUp(GameObject* popUps) {
    PopUpParts p = PopUpPanel(game::Rate::kPopUpName, popUps, "panel_popup", {720, 480});
    GameObject* header = Picture("HeaderHolder", p.body, "ribbon_header", {480, 110}, {0, 232});
    Picture("Icon", header, "heart", {80, 80}, {0, 8});
    auto* rate = p.root->AddComponent<game::Rate>();
    Handle<game::Rate> prompt = rate;

    GameObject* content = GameObject::CreateUI("ContentHolder", p.body, {640, 320});
    content->SetAnchoredPosition({0, 0});
    LocalizedLabel("Question", content, game::TextId::RateQuestion, 40, {600, 60}, {0, 110});
    GameObject* stars = GameObject::CreateUI("StarsHolder", content, {620, 130});
    stars->SetAnchoredPosition({0, -10});
    // Counting from 3 centres the row: star 1 is at -240, star 3 at 0 and star 5 at 240. With
    // stars 110 wide and 120 apart the row takes 590 of the holder's 620.
    for (int n = 1; n <= 5; ++n) {
        const std::string id = std::to_string(n);
        GameObject* bg = Picture("StarBG" + id, stars, "star_empty", {110, 110}, {float(n - 3) * 120.f, 0});
        // n is captured by value, so each star reports its own number; a reference would point to
        // a loop variable that is gone by the time of the press.
        MakeButton(bg, [prompt, n] {
            if (prompt) prompt->RateClicked(n);
        });
        // The full star is a hidden child lying exactly over the empty one, so lighting it means
        // switching it on while the empty star beneath remains the button.
        Picture("Star" + id, bg, "star", {110, 110})->SetActive(false);
    }
    RoundButton("NoThanksButton", p.body, ButtonFace::Coral, "icon_close", {0, -168}, 110, [prompt] {
        if (prompt) prompt->NoThanks();
    });
    // Built inactive, so the pop-up stays unseen until something switches it on.
    p.root->SetActive(false);
    return p.root;
}

// The offer has an object of its own, without size or picture, because the pop-up starts inactive
// and a component on it could not run until it was shown. This only connects the two panels and
// creates neither.
GameObject* RateOfferOn(GameObject* canvas, GameObject* ratePopUp, GameObject* dailyReward) {
    GameObject* obj = GameObject::CreateUI("RateOffer", canvas, {0, 0});
    auto* offer = obj->AddComponent<game::RateOffer>();
    offer->ratePopUp = ratePopUp;
    offer->dailyRewards = dailyReward;
    return obj;
}

}  // namespace content
