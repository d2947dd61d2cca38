// The health notice that opens the game, and the start-up hook that makes its scene
// "health" the first one. Channels without the notice skip it at once and set the
// language of the channel features; every other channel shows it for 3 seconds.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class Health : public engine::Behaviour<Health> {
public:
    static constexpr float kNoticeSeconds = 3.f;

    // The object that holds the notice.
    engine::Handle<engine::GameObject> health;

    // The start-up hook, run once by the app after its first scene is up: loads
    // "health" unless that is the active scene.
    static void Initialize();

    // Whether a start on that channel shows the notice (the others skip it at once).
    static bool ShowsNotice(const std::string& channel);

    // Asks the host for the channel and shows or skips the notice.
    void Start() override;
    // Goes on to the splash screen.
    void DownHealth();
};

}  // namespace game
