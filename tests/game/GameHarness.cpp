#include "GameHarness.h"

#include "content/assets/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/host/ParentGate.h"
#include "game/state/MenuManager.h"

namespace gametest {

GameHarness::GameHarness(uint64_t seed, const content::HostAnswers& host) : Harness(seed) {
    // The art is registered again whenever the library was emptied since the last test; the
    // sounds are decoded once per process and put back into the clip library each time.
    if (!engine::SpriteLibrary::Global().Contains("menu_bg"))
        content::LoadAssets();
    else
        content::StartSoundDecoding();
    // The sources get their clips from the first frame, so the tests do not depend on the
    // decoding thread's speed.
    content::WaitForSounds();
    content::RegisterScenes();  // the scene list belongs to the runtime, new for each test
    content::ConfigureHost(host);
}

void GameHarness::BootFresh(const std::string& scene) {
    Boot(scene);
    content::RunStartupHook();
}

std::string GameHarness::SceneName() const { return engine::SceneManager::GetActiveScene().name; }

bool GameHarness::RunUntilScene(const std::string& scene, double maxSeconds) {
    return RunUntil([&] { return SceneName() == scene; }, maxSeconds);
}

engine::Animator* GameHarness::Curtain() const {
    engine::GameObject* curtain = Find("Canvas/Loading/Curtain");
    return curtain ? curtain->GetComponent<engine::Animator>() : nullptr;
}

std::string GameHarness::CurtainState() const {
    engine::Animator* a = Curtain();
    return a ? a->GetCurrentStateName() : std::string();
}

game::MenuManager* GameHarness::Menus() const {
    engine::GameObject* canvas = Find("Canvas");
    return canvas ? canvas->GetComponent<game::MenuManager>() : nullptr;
}

bool GameHarness::AnswerParentGate() {
    game::ParentGate* gate = game::ParentGate::instance.get();
    if (!gate || !gate->shown()) return false;
    // The products of the row, each read off the gate as a grown-up reads the question.
    for (int i = 0; i < game::ParentGate::kQuestions; ++i) {
        if (!gate->shown() || gate->locked()) return false;
        for (const char c : std::to_string(gate->factorA() * gate->factorB()))
            if (!Press("ParentGate/Panel/Body/Keypad/Key" + std::string(1, c))) return false;
    }
    return !gate->shown();
}

}  // namespace gametest
