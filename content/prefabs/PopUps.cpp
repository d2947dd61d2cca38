#include "content/prefabs/PopUps.h"

#include "content/prefabs/ChannelButtons.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/Ui.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioNames.h"
#include "game/audio/SoundSettings.h"
#include "game/state/Menu.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/StateNames.h"

namespace content {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

namespace {

// The body picture's size (panel_popup) and where its header band and content sit.
constexpr Vec2 kBodySize{720, 480};
constexpr float kHeaderY = 232;  // the ribbon, riding on the top edge
constexpr Vec2 kCornerButton{318, 196};

// An off mark over a switch button: the slash shown while the switch is off. The object
// stays active (the switch finds it by name); only its image is switched.
void OffMark(std::string_view name, GameObject* button, float size) {
    GameObject* mark = Picture(name, button, "icon_off_mark", {size * 0.7f, size * 0.7f});
    mark->GetComponent<engine::Image>()->SetEnabled(false);
}

// The ribbon on top of a pop-up body, with a picture or a title on it.
GameObject* Ribbon(GameObject* body) {
    return Picture("HeaderHolder", body, "ribbon_header", {480, 110}, {0, kHeaderY});
}

}  // namespace

GameObject* PopUpsHolder(GameObject* canvas) {
    GameObject* holder = GameObject::CreateUI("PopUps", canvas);
    holder->StretchToParent();
    return holder;
}

PopUpParts PopUpPanel(std::string_view name, GameObject* parent, const std::string& bodySprite, Vec2 bodySize) {
    GameObject* root = GameObject::CreateUI(name, parent);
    root->StretchToParent();

    GameObject* dim = Shade("Dim", root, palette::kDim);
    dim->AddComponent<engine::CanvasGroup>();
    dim->GetComponent<engine::Image>()->raycastTarget = true;  // nothing below takes presses

    GameObject* holder = GameObject::CreateUI("AnimationHolder", root);
    holder->StretchToParent();
    GameObject* body = Picture("Body", holder, bodySprite, bodySize);
    body->GetComponent<engine::Image>()->raycastTarget = true;

    OpenCloseAnimator(root, "AnimationHolder", "Dim");
    root->AddComponent<game::Menu>();
    return {root, body};
}

GameObject* PopUpCloseButton(std::string_view name, const PopUpParts& popUp, game::MenuManager* menus, Vec2 position,
                             const std::string& icon) {
    Handle<game::MenuManager> manager = menus;
    Handle<GameObject> panel = popUp.root;
    return RoundButton(name, popUp.body, ButtonFace::Coral, icon, position, 100, [manager, panel] {
        if (manager && panel) manager->ClosePopUpMenu(panel.get());
    });
}

GameObject* MessagePopUp(GameObject* popUps, game::MenuManager* menus) {
    PopUpParts p = PopUpPanel(game::names::kPopUpMessage, popUps, "panel_popup", kBodySize);

    GameObject* header = Ribbon(p.body);
    GameObject* title = Label("TextHeader", header, "", 44, {400, 70}, {0, 8}, palette::kWhite);

    // The body's cream field is the message's background; the holders keep the paths.
    GameObject* content = GameObject::CreateUI("ContentHolder", p.body, {640, 280});
    content->SetAnchoredPosition({0, -30});
    GameObject* textBg = GameObject::CreateUI("TextBG", content, {640, 280});
    GameObject* message = Label("TextMessage", textBg, "", 44, {600, 250});

    Handle<game::MenuManager> manager = menus;
    Handle<GameObject> panel = p.root;
    RoundButton("ButtonOK", p.body, ButtonFace::Mint, "icon_ok", {0, -232}, 120, [manager, panel] {
        if (manager && panel) manager->ClosePopUpMenu(panel.get());
    });

    if (menus) {
        menus->messagePopup = p.root;
        menus->messageHeader = title->GetComponent<engine::Text>();
        menus->messageContent = message->GetComponent<engine::Text>();
    }
    return p.root;
}

GameObject* SettingsPopUp(GameObject* popUps, game::MenuManager* menus, bool wayOut, bool channelButtons) {
    PopUpParts p = PopUpPanel("PopUpSettings", popUps, "panel_popup", kBodySize);
    GameObject* header = Ribbon(p.body);
    Picture("Icon", header, "icon_settings", {84, 84}, {0, 8});

    // The switches apply the saved state when the pop-up is first shown.
    Handle<game::SoundSettings> settings = p.root->AddComponent<game::SoundSettings>();

    // The channel row takes the lower part of the body, as the ways out do in the level.
    const bool twoRows = wayOut || channelButtons;
    const float size = twoRows ? 136.f : 170.f;
    const float switchesY = twoRows ? 44.f : -20.f;
    // The switches play their own click (after unmuting), so they carry no click sound.
    GameObject* sound = RoundButton(
        "SoundButton", p.body, ButtonFace::Coral, "icon_sound", {-130, switchesY}, size,
        [settings] {
            if (settings) settings->SoundOnOff();
        },
        false);
    OffMark(game::names::kSoundOnOff, sound, size);
    GameObject* music = RoundButton(
        "MusicButton", p.body, ButtonFace::Sky, "icon_music", {130, switchesY}, size,
        [settings] {
            if (settings) settings->MusicOnOff();
        },
        false);
    OffMark(game::names::kMusicOnOff, music, size);

    if (wayOut) {
        // Each way out carries its own navigation, which switches its button off when pressed.
        GameObject* home = RoundButton("HomeButton", p.body, ButtonFace::Mint, "icon_home", {-130, -122}, size, {});
        Handle<game::NavigationButtons> toMenu = home->AddComponent<game::NavigationButtons>();
        OnClick(home, [toMenu] {
            if (toMenu) toMenu->GoToMainScene();
        });
        GameObject* map = RoundButton("MapButton", p.body, ButtonFace::Mint, "icon_map", {130, -122}, size, {});
        Handle<game::NavigationButtons> toHospitals = map->AddComponent<game::NavigationButtons>();
        OnClick(map, [toHospitals] {
            if (toHospitals) toHospitals->GoToCharacterSelectScene();
        });
    }

    if (channelButtons) SettingsChannelRow(p.body, -122);

    PopUpCloseButton("CloseButton", p, menus, kCornerButton);
    return p.root;
}

}  // namespace content
