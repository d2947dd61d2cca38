// The four arcade scenes, for now their playfields: a background each, the game's picture
// on a ribbon as its title, and the way back to the arcade selection.
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/Screen.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"

namespace content {

using engine::GameObject;
using engine::Handle;

namespace {

void BuildArcade(const std::string& background, const std::string& picture) {
    Screen s = StartScreen(background);

    GameObject* title = Picture("Title", s.canvas, "ribbon_header", {480, 110}, {0, 290});
    Picture("Picture", title, picture, {88, 88}, {0, 8});

    Handle<game::NavigationButtons> navigation = s.camera->GetComponent<game::NavigationButtons>();
    OnClick(BackButton(s.canvas), [navigation] {
        if (navigation) navigation->GoBackToMiniGameSelect();
    });

    GameObject* popUps = PopUpsHolder(s.canvas);
    s.menus->disabledObjects = {MessagePopUp(popUps, s.menus)};
}

}  // namespace

void BuildWhackAMole(engine::Scene&) { BuildArcade("whack_bg", "emoji_mole"); }
void BuildMatchIt(engine::Scene&) { BuildArcade("matchit_bg", "emoji_puzzle"); }
void BuildSplitIt(engine::Scene&) { BuildArcade("splitit_bg", "emoji_apple"); }

}  // namespace content
