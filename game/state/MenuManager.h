// The menus of a scene: one current full-screen menu, at most one pop-up (a message
// pop-up may be shown over it), the device's back key, scene loads by name, and the
// menus' channel buttons (a star for a video, the privacy page, exit). It sits on the
// scene's "Canvas" object; other components read popupOpened to ignore input while a
// pop-up is open.
//
// Pop-up states: closed -> opening (popupOpened, 1.2 s) -> open (popupFullyOpened) ->
// closing (1.2 s, both flags still set, popupClosing) -> closed. A closing pop-up takes no
// presses and lets them through to the screen it uncovers; the back key is ignored while
// a pop-up opens and while it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/state/Menu.h"

namespace game {

class MenuManager : public engine::Behaviour<MenuManager> {
public:
    static constexpr float kPopUpSeconds = 1.2f;
    static constexpr const char* kMessagePath = "PopUps/PopUpMessage";
    static constexpr const char* kTitlePath = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
    static constexpr const char* kBodyPath =
        "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

    engine::Handle<Menu> currentMenu;
    engine::Handle<Menu> currentPopUpMenu;
    // Hidden when the scene starts. The back key opens entry 2 in the treatment level
    // and closes entry 4 (the start pop-up) in the main menu.
    std::vector<engine::Handle<engine::GameObject>> disabledObjects;
    bool popupOpened = false;
    bool popupFullyOpened = false;
    // The pop-up has begun to close and is still on its way out.
    bool popupClosing = false;
    bool startInterstitialOpened = false;
    engine::Handle<engine::GameObject> messagePopup;
    engine::Handle<engine::Text> messageHeader;
    engine::Handle<engine::Text> messageContent;

    // Hides disabledObjects, opens the curtain unless arriving from the splash screen,
    // and reports the screen to the host.
    void Start() override;
    // The back key.
    void Update() override;
    // The open pop-up has finished opening and has not begun to close: the only time the
    // back key acts on it.
    bool PopUpSettled() const { return popupOpened && popupFullyOpened && !popupClosing; }
    // The same, as it stood when this frame's back key came: true also when the menus'
    // own handling of that key has just begun to close the pop-up, so a component that
    // reads the key after them sees what it was pressed on.
    bool PopUpSettledForBackKey() const;

    void ShowMenu(engine::GameObject* menu);
    void CloseMenu(engine::GameObject* menu);
    // Opens a pop-up unless one is open or opening; a message pop-up is shown anyway.
    // The host hears changeState(5) either way.
    void ShowPopUpMenu(engine::GameObject* menu);
    void ClosePopUpMenu(engine::GameObject* menu);
    engine::Routine HidePopUp(engine::Handle<engine::GameObject> menu);
    void EnableObject(engine::GameObject* obj);
    void DisableObject(engine::GameObject* obj);

    // An empty name is refused with a log line; a load the engine refuses is logged.
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);

    void ShowMessage(const std::string& message);
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpMessageTitleText(const std::string& messageTitleText);
    void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
    void ShowPopUpMessageCustomMessageText(const std::string& messageText);
    void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);

    // A rewarded video for one star.
    void addStar();
    // One star, saved at once.
    void getReward();
    void clickYS();
    void exit();
    void UnloadNativeAd() {}

private:
    engine::Routine MarkFullyOpened();
    void SetTextAt(const char* path, const std::string& text);
    engine::GameObject* DisabledObject(size_t i) const;
    int64_t backKeyClosedFrame_ = -1;
    // Lets a pop-up take presses (and keep them from what lies below) or not.
    static void SetPopUpTakesInput(engine::GameObject* menu, bool takes);
};

}  // namespace game
