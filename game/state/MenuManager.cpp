/*
 * Runs a screen's panels: plain menus, which are swapped at once, and pop-ups, which take
 * kPopUpSeconds to come and go. ShowPopUpMenu sets popupOpened, and MarkFullyOpened sets
 * popupFullyOpened after the wait. ClosePopUpMenu starts HidePopUp, which sets popupClosing and
 * clears all three flags when the animation is over. The back key in Update and the methods that
 * fill in texts use these same calls. Requests for the host go to Constant and are dropped when
 * there is none.
 */
#include "game/state/MenuManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"
#include "game/host/ExitQuestion.h"
#include "game/state/GlobalVariables.h"
#include "game/state/SceneFlow.h"
#include "game/state/ScreenHooks.h"
#include "game/state/StateNames.h"
#include "game/text/LanguagePicker.h"

namespace game {

using engine::GameObject;

namespace {

std::string TextForm(const GameObject* o) { return o ? o->name : std::string("null"); }

void ReportState(int state) {
    if (Constant::instance) Constant::instance->changeState(state);
}

}  // namespace

// An index past the end gives null, like an empty entry; ShowPopUpMenu and HidePopUp both accept
// null.
GameObject* MenuManager::DisabledObject(size_t i) const {
    return i < disabledObjects.size() ? disabledObjects[i].get() : nullptr;
}

void MenuManager::Start() {
    for (auto& obj : disabledObjects) {
        if (!obj) continue;
        engine::Log::Write("Gasi " + obj->name);
        obj->SetActive(false);
    }
    // Arriving from the splash screen shows no curtain; every later arrival opens it.
    if (GlobalVariables::lastLoadedLevel != kMainMenuScreen) PlayLoadingCurtain(names::kLoadingDepart);
    popupOpened = popupFullyOpened = popupClosing = false;

    const std::string scene = ActiveSceneName();
    // The arcade selection's pictures are made while the main menu is up.
    if (scene == kMainScene) PrepareSceneArt(kMiniGameSelectScene);
    // Other scenes report nothing here; a pop-up reports 5 later, from ShowPopUpMenu.
    if (scene == kMainScene)
        ReportState(1);
    else if (scene == kLevelScene)
        ReportState(2);
    else if (scene == kHospitalSelectScene)
        ReportState(4);
}

void MenuManager::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    // A question over the screen (the parent gate, the exit question) answers the key itself.
    // The language list inside the settings closes on its own.
    if (HostQuestionShown() || LanguagePicker::ListShown()) return;
    const int scene = ActiveSceneNumber();
    // With no pop-up open on the level screen, the key opens the third listed object; otherwise it
    // closes the current pop-up, and only once that has settled.
    if (!popupOpened && scene == kLevelScreen) {
        ShowPopUpMenu(DisabledObject(2));
        // The settings button stays blocked until the level frees it after its delay.
        if (LevelScreen* level = LevelScreen::Find()) {
            level->DisableSettingsButton();
            level->EnableSettingsButton();
        }
    } else if (PopUpSettled() && currentPopUpMenu) {
        // Remembered so that PopUpSettledForBackKey can recognise this same key press later in the
        // frame.
        backKeyClosedFrame_ = engine::Time::frameCount;
        ClosePopUpMenu(currentPopUpMenu->gameObject());
    }
    if (scene == kMainMenuScreen && startInterstitialOpened) {
        // Cleared before closing, so one opening is closed by one press.
        startInterstitialOpened = false;
        ClosePopUpMenu(DisabledObject(4));
    }
}

// In the frame where Update's back key began a close, a closing pop-up still counts as settled.
// Code that asks about the same key press then gets an answer that does not hinge on whether it
// ran before or after Update. From the next frame on, PopUpSettled alone decides.
bool MenuManager::PopUpSettledForBackKey() const {
    return PopUpSettled() || (popupClosing && backKeyClosedFrame_ == engine::Time::frameCount);
}

// Keeps one menu up at a time by hiding the previous one first. A null menu changes nothing, so
// the current one stays.
void MenuManager::ShowMenu(GameObject* menu) {
    engine::Log::Write("ShowMwnu   " + TextForm(menu));
    if (!menu) return;
    if (currentMenu) {
        currentMenu->SetIsOpen(false);
        currentMenu->gameObject()->SetActive(false);
    }
    menu->SetActive(true);  // shown first: showing resets the panel's animator
    // An object without a Menu is shown but not remembered, so the next ShowMenu does not hide it.
    currentMenu = menu->GetComponent<Menu>();
    if (currentMenu) currentMenu->SetIsOpen(true);
}

// Hides the menu in the same call, without waiting for a closing animation as HidePopUp does.
void MenuManager::CloseMenu(GameObject* menu) {
    engine::Log::Write("CloseMenu");
    if (!menu) return;
    if (auto* m = menu->GetComponent<Menu>()) m->SetIsOpen(false);
    menu->SetActive(false);
}

void MenuManager::ShowPopUpMenu(GameObject* menu) {
    if (menu) {
        // Both flags must be clear, so a second pop-up is ignored from the moment one opens until
        // HidePopUp has finished with it.
        if (!popupOpened && !popupFullyOpened) {
            popupOpened = true;
            SetPopUpTakesInput(menu, true);
            menu->SetActive(true);
            currentPopUpMenu = menu->GetComponent<Menu>();
            if (currentPopUpMenu) currentPopUpMenu->SetIsOpen(true);
            if (auto* s = SoundManager::Instance()) s->PlayPopupArriveSound();
            StartCoroutine(MarkFullyOpened());
        }
        // A message is always shown, also over another pop-up.
        if (menu->name == names::kPopUpMessage) {
            SetPopUpTakesInput(menu, true);
            menu->SetActive(true);
            currentPopUpMenu = menu->GetComponent<Menu>();
            if (currentPopUpMenu) currentPopUpMenu->SetIsOpen(true);
            if (auto* s = SoundManager::Instance()) s->PlayPopupArriveSound();
        }
    }
    ReportState(5);
}

engine::Routine MenuManager::MarkFullyOpened() {
    co_await engine::Seconds(kPopUpSeconds);
    // The pop-up may have gone during the wait. Setting the flag then would leave it true with
    // nothing open, and ShowPopUpMenu would refuse the next pop-up.
    if (popupOpened) popupFullyOpened = true;
}

void MenuManager::ClosePopUpMenu(GameObject* menu) {
    engine::Log::Write("ClosePopUpMenu");
    StartCoroutine(HidePopUp(menu));
}

// Switches a panel's input on or off through its CanvasGroup. A group is added only when input has
// to be blocked, and it stays on the panel, so the later call with true finds it and must switch
// it back on.
void MenuManager::SetPopUpTakesInput(GameObject* menu, bool takes) {
    if (!menu) return;
    auto* group = menu->GetComponent<engine::CanvasGroup>();
    if (!group) {
        if (takes) return;  // a panel without a group takes input already
        group = menu->AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = takes;
    group->interactable = takes;
}

// Takes a handle, not a pointer, because the panel can be destroyed during the wait; it is checked
// again before it is hidden.
engine::Routine MenuManager::HidePopUp(engine::Handle<GameObject> menu) {
    if (auto* s = SoundManager::Instance()) s->PlayPopupDepartSound();
    // From the first moment of its closing the pop-up is on its way out: a second tap on
    // one of its buttons, or a tap meant for the screen behind it, must not land on it.
    SetPopUpTakesInput(menu.get(), false);
    popupClosing = true;
    if (menu)
        if (auto* m = menu->GetComponent<Menu>()) m->SetIsOpen(false);
    co_await engine::Seconds(kPopUpSeconds);  // the closing animation

    engine::Log::Write(TextForm(menu.get()));
    // Cleared only after the wait: popupOpened keeps ShowPopUpMenu from opening another ordinary
    // pop-up over one that is still closing.
    popupOpened = popupFullyOpened = popupClosing = false;
    // On the hospital selection the back button works again only once the pop-up is gone.
    if (ActiveSceneName() == kHospitalSelectScene)
        if (GameObject* back = GameObject::Find(names::kBackButton))
            if (auto* b = back->GetComponent<engine::Button>()) b->SetEnabled(true);
    // Hiding the object any earlier would cut the closing animation short.
    if (menu) menu->SetActive(false);
    // Hidden now; whoever shows it next finds it taking presses again.
    SetPopUpTakesInput(menu.get(), true);
}

void MenuManager::EnableObject(GameObject* obj) {
    if (obj && !obj->activeSelf()) obj->SetActive(true);
}

void MenuManager::DisableObject(GameObject* obj) {
    engine::Log::Write("Disable Object");
    if (obj && obj->activeSelf()) obj->SetActive(false);
}

void MenuManager::LoadScene(const std::string& levelName) {
    if (levelName.empty()) {
        engine::Log::Write("Can't load scene: Level name to set");
        return;
    }
    LoadSceneLogged(levelName);
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (levelName.empty()) {
        engine::Log::Write("Can't load scene: Level name to set");
        return;
    }
    // A load that throws is logged here, so a wrong scene name does not reach the button or code
    // that asked for it.
    try {
        engine::SceneManager::LoadSceneAsync(levelName);
    } catch (const std::exception& e) {
        engine::Log::Write(std::string("Can't load scene: ") + e.what());
    }
}

void MenuManager::ShowMessage(const std::string& message) { engine::Log::Write(message); }

// The texts are set before the panel appears, so it never opens with an earlier message. Either
// text object may be absent; the other is still filled in.
void MenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
    if (messageHeader) messageHeader->text = messageTitleText;
    if (messageContent) messageContent->text = messageText;
    ShowPopUpMenu(messagePopup.get());
}

// The path starts at this manager's own object. If nothing is found there, or it has no Text, the
// call does nothing.
void MenuManager::SetTextAt(const char* path, const std::string& text) {
    GameObject* o = gameObject()->FindChild(path);
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->text = text;
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
    SetTextAt(kTitlePath, messageTitleText);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitleText) {
    SetTextAt(kTitlePath, dialogTitleText);
}

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& messageText) {
    SetTextAt(kBodyPath, messageText);
    // The title is left as it was; ShowPopUpDialog sets both texts.
    ShowPopUpMenu(gameObject()->FindChild(kMessagePath));
}

void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText) {
    SetTextAt(kBodyPath, dialogMessageText);
    ShowPopUpMenu(gameObject()->FindChild(kMessagePath));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
    SetTextAt(kTitlePath, dialogTitleText);
    SetTextAt(kBodyPath, dialogMessageText);
    ShowPopUpMenu(gameObject()->FindChild(kMessagePath));
}

void MenuManager::addStar() {
    // The star does not depend on this screen still being there when the video ends.
    if (Constant::instance) Constant::instance->openVideo([] { GlobalVariables::AddStars(1); });
}

// Gives the same single star as addStar, but at once and without a video.
void MenuManager::getReward() { GlobalVariables::AddStars(1); }

void MenuManager::clickYS() {
    if (Constant::instance) Constant::instance->clickYS();
}

void MenuManager::exit() {
    if (Constant::instance) Constant::instance->exit();
}

}  // namespace game
