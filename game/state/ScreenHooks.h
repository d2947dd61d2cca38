// What the scene flow and the menus need from screens that have controllers of their
// own (the hospital selection, the treatment level, the picture-saving dialog). Each
// such controller derives from the matching base here; the menus find it by type in
// the loaded scenes and leave the step undone when the screen has none.
//
//   class HospitalSelectManager : public engine::Behaviour<HospitalSelectManager, HospitalSelectScreen> { ... };
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class HospitalSelectScreen : public engine::Component {
public:
    // The object whose children are the hospital entries; the buttons of each entry's
    // children 0 and 2 are switched off while the screen is being left.
    virtual engine::GameObject* HospitalsHolder() const = 0;
    // Shows the star count in the screen's star text.
    virtual void ShowStars(int stars) = 0;
    // Refreshes the hospitals' requirement texts.
    virtual void LoadStartText() = 0;
    // The star requirement of hospital n (2..8) as this screen shows it, in decimal.
    virtual std::string RequirementText(int hospital) const = 0;
    virtual void HideRequirementText(int hospital) = 0;
    virtual void PlayUnlockHospitalanimation(int hospital) = 0;
    virtual void HideLock(int hospital) = 0;

    // The screen's controller among the loaded scenes, or null.
    static HospitalSelectScreen* Find() { return engine::GameObject::FindObjectOfType<HospitalSelectScreen>(true); }
};

class LevelScreen : public engine::Component {
public:
    // Blocks the level's settings button, and frees it again after its delay.
    virtual void DisableSettingsButton() = 0;
    virtual void EnableSettingsButton() = 0;

    static LevelScreen* Find() { return engine::GameObject::FindObjectOfType<LevelScreen>(true); }
};

// The picture-saving dialog: the two flags the back-key result forwards.
class PictureSaveDialog : public engine::Component {
public:
    bool dialogState = false;
    bool dialogResult = false;
};

}  // namespace game
