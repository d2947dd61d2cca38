/*
 * Opens and closes a panel through its animator's bool and pays out the video offer. The callback
 * that addStart gives to openVideo adds the stars, refreshes the hospital selection if it is
 * there, and starts ShowUnlockedHospitals.
 */
#include "game/state/Menu.h"

#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"
#include "game/state/ScreenHooks.h"
#include "game/state/StateNames.h"

namespace game {

void Menu::Awake() {
    _animtor = gameObject()->GetComponent<engine::Animator>();
    if (gameObject()->IsRect()) gameObject()->StretchToParent(0, 0, 0, 0);
}

engine::Animator* Menu::Anim() {
    // Looks the animator up when the handle is empty, so SetIsOpen does not depend on Awake having
    // run. IsOpen does no lookup and answers false instead.
    if (!_animtor) _animtor = gameObject()->GetComponent<engine::Animator>();
    return _animtor.get();
}

bool Menu::IsOpen() const { return _animtor && _animtor->GetBool(names::kIsOpen); }

void Menu::SetIsOpen(bool open) {
    if (engine::Animator* a = Anim()) a->SetBool(names::kIsOpen, open);
}

void Menu::addStart() {
    if (Constant::instance) {
        // The panel may be gone when the video ends, so the callback holds a handle: the stars are
        // given either way, and only the coroutine is skipped.
        engine::Handle<Menu> self(this);
        Constant::instance->openVideo([self] {
            GlobalVariables::AddStars(kOfferStars);
            if (HospitalSelectScreen* screen = HospitalSelectScreen::Find()) {
                screen->ShowStars(GlobalVariables::numberOfStars);
                screen->LoadStartText();
            }
            if (self) self->StartCoroutine(self->ShowUnlockedHospitals());
        });
    }
    if (addStartPanel) addStartPanel->SetActive(false);
}

engine::Routine Menu::ShowUnlockedHospitals() {
    co_await engine::Seconds(1);
    // Looked up after the wait, since the screen can close during that second.
    HospitalSelectScreen* screen = HospitalSelectScreen::Find();
    if (!screen) co_return;
    const std::string stars = std::to_string(GlobalVariables::numberOfStars);
    for (int n = kFirstLockedHospital; n <= kHospitalCount; ++n) {
        if (screen->RequirementText(n) != stars) continue;
        screen->HideRequirementText(n);
        if (n <= 5)
            screen->PlayUnlockHospitalanimation(n);
        else
            screen->HideLock(n);
    }
}

void Menu::ResetObject() { gameObject()->SetActive(false); }

void Menu::DisableObject(const std::string& objectName) {
    engine::GameObject* o = engine::GameObject::Find(objectName);
    if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace game
