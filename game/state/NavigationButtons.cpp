/*
 * Moves the player between scenes in two ways. The three main screens share one coroutine, which
 * passes its target to the loading scene through GlobalVariables::loadingLevelToLoad, since that
 * static outlives the scene change. The mini-game selection and restarts load directly and switch
 * off no buttons.
 */
#include "game/state/NavigationButtons.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/state/SceneFlow.h"
#include "game/state/ScreenHooks.h"
#include "game/state/StateNames.h"

namespace game {

namespace {

// Takes null and objects without a Button, so callers can pass the result of a lookup straight in.
void DisableButtonOn(engine::GameObject* o) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->SetEnabled(false);
}

// The hospital entries take no presses while the screen is being left.
void LockHospitalButtons() {
    HospitalSelectScreen* screen = HospitalSelectScreen::Find();
    engine::GameObject* holder = screen ? screen->HospitalsHolder() : nullptr;
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        engine::GameObject* entry = holder->Child(i);
        DisableButtonOn(entry->Child(0));
        DisableButtonOn(entry->Child(2));
    }
}

}  // namespace

void NavigationButtons::GoToMainScene() { StartCoroutine(Navigate(kMainMenuScreen, Disable::OwnButton, true, false)); }

void NavigationButtons::GoToCharacterSelectScene() {
    StartCoroutine(Navigate(kHospitalSelectScreen, Disable::OwnButton, false, true));
}

void NavigationButtons::GoToLevelScene() { StartCoroutine(Navigate(kLevelScreen, Disable::BackButton, true, false)); }

engine::Routine NavigationButtons::Navigate(int screen, Disable which, bool lockHospitals, bool markHospitalSelect) {
    PlayLoadingCurtain(names::kLoadingAppear);
    // OwnButton means the button on this component's own object; otherwise the button is looked up
    // by name, and a scene without one is accepted.
    DisableButtonOn(which == Disable::OwnButton ? gameObject() : engine::GameObject::Find(names::kBackButton));
    if (lockHospitals) LockHospitalButtons();

    // Stays null when the load throws, which is why both uses below test it.
    std::shared_ptr<engine::AsyncOperation> loading;
    try {
        loading = engine::SceneManager::LoadSceneAsync(kLoadingScene);
    } catch (const std::exception& e) {
        engine::Log::Write(std::string("Can't load scene: ") + e.what());
    }
    // Held back so that a quick load cannot replace this scene before the curtain has had its full
    // kCurtainSeconds.
    if (loading) loading->allowSceneActivation = false;

    // Must be set before activation is allowed below, because the loading scene takes its next
    // screen from here.
    GlobalVariables::loadingLevelToLoad = screen;
    // Its pictures are made while the curtain closes and the loading scene shows.
    PrepareSceneArt(screen);
    // Only GoToCharacterSelectScene asks for this; on the way to the main menu or the level,
    // lastLoadedLevel keeps its earlier value.
    if (markHospitalSelect) GlobalVariables::lastLoadedLevel = kHospitalSelectScreen;

    // The curtain closes meanwhile; the loading scene then replaces this one.
    co_await engine::Seconds(kCurtainSeconds);
    if (loading) loading->allowSceneActivation = true;
}

void NavigationButtons::GoBackToMiniGameSelect() { LoadSceneLogged(kMiniGameSelectScene); }

void NavigationButtons::RestartLevel() { LoadSceneLogged(ActiveSceneName()); }

void NavigationButtons::OpenDoctorPanel(engine::GameObject* doctorPanel) {
    engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas);
    if (auto* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr) menus->ShowMenu(doctorPanel);
}

}  // namespace game
