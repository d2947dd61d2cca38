#include "game/state/SplashScene.h"

#include "engine/core/Math.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/state/SceneFlow.h"
#include "game/state/StateNames.h"

namespace game {

void SplashScene::Start() {
    sceneToLoad = kMainScene;
    if (engine::GameObject* bar = engine::GameObject::Find(names::kProgressBar))
        progressBar = bar->GetComponent<engine::Image>();

    appStartedNumber = engine::PlayerPrefs::HasKey("appStartedNumber")
                           ? engine::SaturatingAdd(engine::PlayerPrefs::GetInt("appStartedNumber"), 1)
                           : 1;
    engine::PlayerPrefs::SetInt("appStartedNumber", appStartedNumber);

    // The menu's pictures are made while the bar fills.
    PrepareSceneArt(sceneToLoad);
    StartCoroutine(Fill());
}

// Single-precision steps: the twentieth reaches 1.0000001, so the bar is full after
// twenty steps and the menu opens on the next pass.
engine::Routine SplashScene::Fill() {
    for (;;) {
        if (myProgress >= 1.f) {
            LoadSceneLogged(sceneToLoad);
            co_return;
        }
        myProgress += 0.05f;
        if (progressBar) progressBar->fillAmount = myProgress;
        co_await engine::Seconds(0.05);
    }
}

}  // namespace game
