/*
 * Wraps the engine's scene calls so that components can use them without checks of their own. A
 * load that throws becomes a log line and a false result, while preparing pictures and playing the
 * curtain do nothing when what they need is absent.
 */
#include "game/state/SceneFlow.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/ScenePreparation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/state/StateNames.h"

namespace game {

bool LoadSceneLogged(const std::string& name) {
    try {
        engine::SceneManager::LoadScene(name);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Write(std::string("Can't load scene: ") + e.what());
        return false;
    }
}

bool LoadSceneLogged(int buildIndex) {
    try {
        engine::SceneManager::LoadScene(buildIndex);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Write(std::string("Can't load scene: ") + e.what());
        return false;
    }
}

void PrepareSceneArt(const std::string& name) {
    // The runtime is tested first because Current() is used right after; an unregistered name
    // never reaches Request.
    if (engine::Runtime::Exists() && engine::SceneManager::IsRegistered(name))
        engine::ScenePreparation::Of(engine::Runtime::Current()).Request(name);
}

// Goes through the name, so an index meets the same two checks.
void PrepareSceneArt(int buildIndex) { PrepareSceneArt(engine::SceneManager::NameOfIndex(buildIndex)); }

void PlayLoadingCurtain(std::string_view state) {
    // A missing object, child or animator is carried along as null to the last test, so each of
    // them ends in no action.
    engine::GameObject* loading = engine::GameObject::Find(names::kLoading);
    engine::GameObject* curtain = loading ? loading->Child(0) : nullptr;
    if (auto* animator = curtain ? curtain->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

int ActiveSceneNumber() { return engine::SceneManager::GetActiveScene().buildIndex; }

std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name; }

}  // namespace game
