// "MainScene", the main menu: the clinic on its hill, the logo, one big play button to the
// hospitals, the arcade games and the settings; the message pop-up and the curtain.
#include "content/prefabs/ChannelButtons.h"
#include "content/prefabs/Hints.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/Motion.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/RewardPanels.h"
#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/guidance/HintHand.h"
#include "game/state/Menu.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/SceneFlow.h"

namespace content {

using engine::GameObject;
using engine::Handle;

namespace {

// "Menu": the main menu panel, the scene's current menu.
GameObject* MainMenu(GameObject* canvas, game::MenuManager* menus, GameObject* settings) {
    GameObject* menu = GameObject::CreateUI("Menu", canvas);
    menu->StretchToParent();
    OpenCloseAnimator(menu, "");
    menu->AddComponent<game::Menu>();

    Picture("Logo", menu, "logo", {480, 247}, {0, 224});

    // The play button goes to the hospitals; its navigation switches it off once pressed.
    GameObject* play = RoundButton("PlayButton", menu, ButtonFace::Coral, "icon_play", {0, -168}, 230, {});
    Handle<game::NavigationButtons> navigation = play->AddComponent<game::NavigationButtons>();
    OnClick(play, [navigation] {
        if (navigation) navigation->GoToCharacterSelectScene();
    });
    BobAnimator(play->FindChild("Icon"), 1.f, 1.12f, 1.2f);

    Handle<game::MenuManager> manager = menus;
    RoundButton("MiniGamesButton", menu, ButtonFace::Mint, "icon_minigames", {-300, -210}, 160, [manager] {
        if (manager) manager->LoadScene(game::kMiniGameSelectScene);
    });
    Handle<GameObject> settingsPopUp = settings;
    RoundButton("SettingsButton", menu, ButtonFace::Sky, "icon_settings", {300, -210}, 160, [manager, settingsPopUp] {
        if (manager && settingsPopUp) manager->ShowPopUpMenu(settingsPopUp.get());
    });
    return menu;
}

// The rewards of the menu: the bonus-star button beside the menu, the day's reward panel
// over everything but the curtain, and the rate prompt among the pop-ups (offered by
// RateOffer, never over the reward panel).
GameObject* MenuRewards(GameObject* canvas, GameObject* menu, GameObject* popUps) {
    BonusStarButton(menu, {505, 140});
    GameObject* rate = RatePopUp(popUps);
    GameObject* daily = DailyRewardPanel(canvas);
    RateOfferOn(canvas, rate, daily);
    return daily;
}

// The hint hand of the menu: the day's reward to collect while its panel is in, else the
// big play button.
void MainHints(GameObject* canvas, game::MenuManager* menus, GameObject* menu, GameObject* daily) {
    game::HintHand* hint = HintHandOverlay(canvas, menus);
    Handle<GameObject> panel = daily;
    hint->AddRule("daily", [panel]() -> std::optional<game::HintTarget> {
        // The panel covers the screen even when hidden; its body slides in and out.
        if (!panel || !OnScreen(panel->FindChild("AnimationHolder"))) return std::nullopt;
        GameObject* collect = FindActiveNamed(panel.get(), {"CollectButton"});
        if (!collect) return game::HintTarget::HoldBack();
        return game::HintTarget{collect, {}};
    });
    Handle<GameObject> play = menu->FindChild("PlayButton");
    hint->AddRule("play", [play]() -> std::optional<game::HintTarget> { return game::HintTarget{play, {}}; });
}

}  // namespace

void BuildMainScene() {
    Screen s = StartScreen("menu_bg");
    // Built before the menu that opens them, and drawn above it once the menu is in place.
    GameObject* popUps = PopUpsHolder(s.canvas);
    GameObject* settings = SettingsPopUp(popUps, s.menus, false, true);
    GameObject* message = MessagePopUp(popUps, s.menus);
    GameObject* menu = MainMenu(s.canvas, s.menus, settings);
    MainMenuChannelButtons(menu);
    popUps->SetAsLastSibling();
    GameObject* daily = MenuRewards(s.canvas, menu, popUps);
    LoadingCurtain(s.canvas);
    MainHints(s.canvas, s.menus, menu, daily);

    s.menus->currentMenu = menu->GetComponent<game::Menu>();
    s.menus->disabledObjects = {settings, message};
}

}  // namespace content
