// The harness for scenario tests against the game's real scenes: a fresh game "process"
// (the engine's harness plus the game's statics reset), the game's art, sounds and scenes
// registered, and the desktop host answering as told.
//
//   gametest::GameHarness h;             // test mode: the notice is skipped at once
//   h.BootFresh();                        // "health", then the start-up hook, as the app starts
//   h.RunUntilScene("MainScene", 5);
//   h.Press("Canvas/Menu/PlayButton");
#pragma once

#include <string>

#include "content/Content.h"
#include "harness/Harness.h"

namespace engine {
class Animator;
}
namespace game {
class MenuManager;
}

namespace gametest {

class GameHarness : public engine::testing::Harness {
public:
    explicit GameHarness(uint64_t seed = 1, const content::HostAnswers& host = {});

    // Starts the game as the app does: the scene (by default the first one, "health"), then
    // the start-up hook.
    void BootFresh(const std::string& scene = "health");

    std::string SceneName() const;
    // Runs frames until the scene is active; false if maxSeconds pass first.
    bool RunUntilScene(const std::string& scene, double maxSeconds);

    // The loading curtain's animator ("Loading/Curtain"), null when the scene has none.
    engine::Animator* Curtain() const;
    // Its current state's name, "" when there is no curtain.
    std::string CurtainState() const;
    // The menu manager of the scene's "Canvas".
    game::MenuManager* Menus() const;
    // A grown-up answers the parent gate's question on its keypad; false when the gate
    // is not asking.
    bool AnswerParentGate();
};

}  // namespace gametest
