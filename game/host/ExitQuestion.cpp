/*
 * Holds back the closing of the game until the player answers. Ask stores the action and shows the
 * panel; Stay drops the action, and Leave runs it. The panel's visibility is the only record that
 * a question is open, so the answers do nothing while it is hidden.
 */
#include "game/host/ExitQuestion.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/host/ParentGate.h"

namespace game {

engine::Handle<ExitQuestion> ExitQuestion::instance;

bool HostQuestionShown() { return ExitQuestion::Showing() || ParentGate::Showing(); }

bool ExitQuestion::Showing() { return instance && instance->shown(); }

void ExitQuestion::Awake() {
    if (!instance) instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (panel) panel->SetActive(false);
}

void ExitQuestion::Update() {
    if (!shown()) return;
    for (engine::Key key : {engine::Key::Back, engine::Key::Return}) {
        if (engine::Input::GetKeyDown(key)) {
            // Used up before Stay hides the panel: from then on HostQuestionShown can be false,
            // and a menu updated later in the same frame could act on the same press.
            engine::Input::UseKeyDown(key);
            Stay();
            return;
        }
    }
}

bool ExitQuestion::shown() const { return panel && panel->activeInHierarchy(); }

void ExitQuestion::Ask(std::function<void()> leave) {
    // The first action is kept; the one passed with a repeated call is dropped.
    if (shown()) return;
    leave_ = std::move(leave);
    if (panel) panel->SetActive(true);
    engine::Log::Write("host: asking before the game closes");
}

void ExitQuestion::Stay() {
    if (!shown()) return;
    leave_ = nullptr;
    if (panel) panel->SetActive(false);
    engine::Log::Write("host: the player stays");
}

void ExitQuestion::Leave() {
    if (!shown()) return;
    // Moved out and the panel hidden before the call, so the action may ask a new question without
    // having it overwritten.
    auto leave = std::move(leave_);
    leave_ = nullptr;
    if (panel) panel->SetActive(false);
    engine::Log::Write("host: the player leaves");
    if (leave) leave();
}

}  // namespace game
