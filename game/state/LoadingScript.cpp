#include "game/state/LoadingScript.h"

#include "game/state/GlobalVariables.h"
#include "game/state/SceneFlow.h"

namespace game {

void LoadingScript::Start() {
    // The screen's pictures are made while this one shows, so that it opens without a stall.
    PrepareSceneArt(GlobalVariables::loadingLevelToLoad);
    StartCoroutine(OpenTarget());
}

// The scene list numbers the main screens 2, 3 and 4, the same numbers that the
// navigation stores, the menus' back key and start-up compare and the music choice
// receives. So the number chosen is opened as it is, not one position lower: one
// numbering serves the loading scene and the screens alike.
engine::Routine LoadingScript::OpenTarget() {
    co_await engine::Seconds(kDelaySeconds);
    LoadSceneLogged(GlobalVariables::loadingLevelToLoad);
}

}  // namespace game
