// Navigation between the scenes. The three main screens are reached through the
// loading scene: the curtain closes, the loading scene loads in the background, and
// one second after the press it opens; it then opens the chosen screen a second later.
// The arcade scenes and restarts are plain loads.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class NavigationButtons : public engine::Behaviour<NavigationButtons> {
public:
    static constexpr float kCurtainSeconds = 1.f;

    // To the main menu (2), the hospital selection (3) and the treatment level (4).
    // The pressed button (for the level: "BackButton") is switched off so that a
    // second press cannot start a second navigation.
    void GoToMainScene();
    void GoToCharacterSelectScene();
    void GoToLevelScene();

    void GoBackToMiniGameSelect();
    void RestartLevel();
    // Shows the panel as the current menu of the "Canvas" object's menu manager.
    void OpenDoctorPanel(engine::GameObject* doctorPanel);

private:
    enum class Disable { OwnButton, BackButton };
    engine::Routine Navigate(int screen, Disable which, bool lockHospitals, bool markHospitalSelect);
};

}  // namespace game
