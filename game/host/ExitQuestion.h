// The question the desktop's and the browser's host asks before the game closes, as a
// phone's host confirms an exit itself: a picture of the way out with a question mark and
// two big buttons, "stay" (the default: larger, and what the back key and Return answer)
// and "leave". A child who presses the exit button by chance stays in the game.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class ExitQuestion : public engine::Behaviour<ExitQuestion> {
public:
    // The question of the running game (reads null when none was made).
    static engine::Handle<ExitQuestion> instance;
    // Whether the question is on screen now (the back key is then the question's alone).
    static bool Showing();

    // The panel shown while asking (the veil, the picture and the two buttons).
    engine::Handle<engine::GameObject> panel;

    void Awake() override;
    // Back answers "stay", Return the default answer, which is "stay" too.
    void Update() override;

    // Shows the question; `leave` runs when the player answers "leave". Asking again while
    // it is shown keeps the one question.
    void Ask(std::function<void()> leave);
    void Stay();
    void Leave();
    bool shown() const;

private:
    std::function<void()> leave_;
};

// The parent gate or the exit question is on screen: the back key is theirs, and the
// menus below leave it alone.
bool HostQuestionShown();

}  // namespace game
