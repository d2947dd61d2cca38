/*
 * Opens an arcade scene by name and, when gameScene is set, requests its pictures at start.
 */
#include "game/state/PlayMiniGame.h"

#include "game/state/SceneFlow.h"

namespace game {

void PlayMiniGame::ActivateMiniGame(const std::string& sceneName) { LoadSceneLogged(sceneName); }

void PlayMiniGame::Start() {
    if (!gameScene.empty()) PrepareSceneArt(gameScene);
}

}  // namespace game
