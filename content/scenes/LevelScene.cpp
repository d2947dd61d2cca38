// "LevelScene", for now the reception of the chosen hospital with the way back to the
// hospitals and the settings pop-up (sound, music, home, hospitals), which the back key
// opens too.
#include <algorithm>

#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/Screen.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"

namespace content {

using engine::GameObject;
using engine::Handle;

void BuildLevelScene(engine::Scene&) {
    const int hospital = std::clamp(game::GlobalVariables::selectedHospital, 1, 8);
    Screen s = StartScreen("reception" + std::to_string(hospital));

    GameObject* back = BackButton(s.canvas);
    Handle<game::NavigationButtons> navigation = back->AddComponent<game::NavigationButtons>();
    OnClick(back, [navigation] {
        if (navigation) navigation->GoToCharacterSelectScene();
    });

    GameObject* popUps = PopUpsHolder(s.canvas);
    GameObject* message = MessagePopUp(popUps, s.menus);
    GameObject* settings = SettingsPopUp(popUps, s.menus, true);
    Handle<game::MenuManager> manager = s.menus;
    Handle<GameObject> settingsPopUp = settings;
    GameObject* settingsButton = RoundButton("SettingsButton", s.canvas, ButtonFace::Sky, "icon_settings", {548, 268},
                                             128, [manager, settingsPopUp] {
                                                 if (manager && settingsPopUp) manager->ShowPopUpMenu(settingsPopUp);
                                             });
    settingsButton->SetSiblingIndex(popUps->SiblingIndex());  // below the pop-ups
    LoadingCurtain(s.canvas);

    // The back key opens entry 2; entry 1 is left free for the level's own panels.
    s.menus->disabledObjects = {message, {}, settings};
}

}  // namespace content
