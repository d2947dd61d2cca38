#include "content/prefabs/ChannelButtons.h"

#include <functional>
#include <string>

#include "content/prefabs/Ui.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/host/ButtonMgr.h"
#include "game/host/GameReward.h"
#include "game/host/ParentGateSwitch.h"
#include "game/text/Language.h"
#include "game/text/LanguagePicker.h"

namespace content {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using game::BTN;
using game::ButtonMgr;

namespace {

constexpr float kCornerButton = 112;
constexpr float kRowButton = 108;

// A holder that packs the buttons it shows side by side (hidden ones leave no gap).
GameObject* Row(std::string_view name, GameObject* parent, int cells, float cell, engine::TextAnchor align) {
    GameObject* row = GameObject::CreateUI(name, parent, {cells * cell + (cells - 1) * 18.f, cell});
    auto* grid = row->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {18, 18};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
    grid->childAlignment = align;
    return row;
}

// The handler of a ButtonMgr button, called through a handle.
using Handler = void (ButtonMgr::*)();

GameObject* ChannelButton(std::string_view name, GameObject* parent, BTN kind, ButtonFace face, const std::string& icon,
                          float size, Handler handler) {
    GameObject* button = RoundButton(name, parent, face, icon, {}, size, {});
    ButtonMgr* mgr = button->AddComponent<ButtonMgr>();
    mgr->name = kind;
    Handle<ButtonMgr> h = mgr;
    OnClick(button, [h, handler] {
        if (h) (h.get()->*handler)();
    });
    return button;
}

// The badge: the age picture ("img") or, for an age without one, a plate with the age
// written on it ("Text").
GameObject* AgeBadge(GameObject* parent) {
    GameObject* badge = GameObject::CreateUI("AgeBadge", parent, {kCornerButton, kCornerButton});
    badge->AddComponent<ButtonMgr>()->name = BTN::AGE;
    Picture("img", badge, "age_plate", {kCornerButton, kCornerButton});
    GameObject* text = Picture("Text", badge, "age_plate", {kCornerButton, kCornerButton});
    Label("Label", text, "", 34, {kCornerButton - 16, kCornerButton - 24}, {0, 4}, palette::kWhite);
    return badge;
}

// The age-rating button: its own picture becomes the age picture; a label stands in for
// an age without one.
GameObject* AgeButton(GameObject* parent) {
    GameObject* button = Picture("AgeButton", parent, "age_plate", {kCornerButton, kCornerButton});
    Label("Label", button, "", 34, {kCornerButton - 16, kCornerButton - 24}, {0, 4}, palette::kWhite);
    // A small "i" tells it apart from the badge beside it: this one opens the age notice.
    GameObject* info = Picture("Info", button, "button_round_sky", {46, 46}, {42, -40});
    Label("Mark", info, "i", 30, {46, 46}, {0, 2}, palette::kWhite);
    ButtonMgr* mgr = button->AddComponent<ButtonMgr>();
    mgr->name = BTN::AgeBt;
    Handle<ButtonMgr> h = mgr;
    MakeButton(button, [h] {
        if (h) h->ClickAge();
    });
    return button;
}

GameObject* ParentGateButton(GameObject* parent) {
    GameObject* button = RoundButton("ParentGateButton", parent, ButtonFace::Mint, "icon_lock", {}, kRowButton, {});
    auto* toggle = button->AddComponent<game::ParentGateSwitch>();
    toggle->icon = button->FindChild("Icon")->GetComponent<engine::Image>();
    toggle->icon->preserveAspect = true;
    toggle->onSprite = engine::SpriteLibrary::Global().Find("icon_lock");
    toggle->offSprite = engine::SpriteLibrary::Global().Find("icon_lock_open");
    Handle<game::ParentGateSwitch> h = toggle;
    OnClick(button, [h] {
        if (h) h->Toggle();
    });
    return button;
}

// The language button of the row, and over the pop-up's body the list it opens: the
// languages in two columns, each a pill with its own name and a tick on the one shown.
void LanguageButton(GameObject* row, GameObject* body) {
    GameObject* button = RoundButton("LanguageButton", row, ButtonFace::Sky, "icon_lang", {}, kRowButton, {});
    GameObject* label = Label("Label", button, "", 22, {kRowButton + 40, 34}, {0, -kRowButton * 0.5f - 14});
    label->GetComponent<engine::Text>()->wrap = false;
    auto* picker = button->AddComponent<game::LanguagePicker>();
    picker->label = label->GetComponent<engine::Text>();
    Handle<game::LanguagePicker> h = picker;
    OnClick(button, [h] {
        if (h) h->Open();
    });

    GameObject* list = Picture("LanguageList", body, "panel_small", {700, 460}, {0, -10});
    list->GetComponent<engine::Image>()->raycastTarget = true;  // the settings below take no presses
    LocalizedLabel("Title", list, game::TextId::LanguageTitle, 34, {600, 50}, {0, 186});
    constexpr float kPillW = 300, kPillH = 66;
    for (size_t i = 0; i < game::kLanguages.size(); ++i) {
        const float x = i % 2 ? kPillW * 0.5f + 12 : -kPillW * 0.5f - 12;
        const float y = 100 - float(i / 2) * (kPillH + 6);
        GameObject* pill = Picture("Language_" + std::string(game::kLanguages[i].code), list, "button_pill_yellow",
                                   {kPillW, kPillH}, {x, y});
        Label("Name", pill, std::string(game::kLanguages[i].ownName), 26, {kPillW - 70, kPillH - 8}, {14, 2});
        picker->ticks.push_back(Picture("Tick", pill, "icon_ok", {44, 44}, {-kPillW * 0.5f + 36, 2}));
        MakeButton(pill, [h, i] {
            if (h) h->Pick(i);
        });
    }
    GameObject* close = RoundButton("CloseButton", list, ButtonFace::Coral, "icon_close", {316, 206}, 96, [h] {
        if (h) h->Close();
    });
    (void)close;
    picker->list = list;
}

}  // namespace

void MainMenuChannelButtons(GameObject* menu) {
    GameObject* left = Row("AgeCorner", menu, 2, kCornerButton, engine::TextAnchor::UpperLeft);
    left->SetAnchors({0, 1}, {0, 1});
    left->SetPivot({0, 1});
    left->SetAnchoredPosition({28, -24});
    AgeBadge(left);
    AgeButton(left);

    GameObject* right = Row("OfferCorner", menu, 2, kCornerButton, engine::TextAnchor::UpperRight);
    right->SetAnchors({1, 1}, {1, 1});
    right->SetPivot({1, 1});
    right->SetAnchoredPosition({-28, -24});
    ChannelButton("MoreGamesButton", right, BTN::MOREGAME, ButtonFace::Mint, "icon_more_games", kCornerButton,
                  &ButtonMgr::more);
    GameObject* reward = ChannelButton("RewardButton", right, BTN::REWARD, ButtonFace::Coral, "icon_video_star",
                                       kCornerButton, &ButtonMgr::clickReward);
    // After a video the button rests for half a minute, so videos are not watched back to back.
    auto* coolDown = right->AddComponent<game::GameReward>();
    coolDown->btns = {reward->GetComponent<engine::Button>()};
    coolDown->RewardProps = reward;
}

GameObject* SettingsChannelRow(GameObject* body, float y) {
    GameObject* row = Row("ChannelRow", body, 6, kRowButton, engine::TextAnchor::MiddleCenter);
    row->SetAnchoredPosition({0, y});
    ChannelButton("PrivacyButton", row, BTN::YINSI, ButtonFace::Sky, "icon_privacy", kRowButton, &ButtonMgr::clickYS);
    ChannelButton("ServiceButton", row, BTN::KEFU, ButtonFace::Sky, "icon_kefu", kRowButton, &ButtonMgr::kefu);
    GameObject* lang =
        ChannelButton("LangButton", row, BTN::LANG, ButtonFace::Sky, "icon_lang", kRowButton, &ButtonMgr::changeLang);
    Label("Label", lang, "", 26, {kRowButton, 34}, {0, -kRowButton * 0.5f - 14});
    LanguageButton(row, body);
    ParentGateButton(row);
    ChannelButton("ExitButton", row, BTN::EXIT, ButtonFace::Coral, "icon_exit", kRowButton, &ButtonMgr::exit);
    return row;
}

}  // namespace content
