// A master-volume switch under its own key "music": 1 plays everything at full
// volume, 0 silences every source of the game (effects too), whatever the sound and
// music switches say. Its two indicators show which way the key points.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class MusicManager : public engine::Behaviour<MusicManager> {
public:
    engine::Handle<engine::GameObject> music_on;
    engine::Handle<engine::GameObject> music_off;

    // Creates "music" as 1 when it is missing.
    void Awake() override;
    // Applies the key every frame; values other than 0 and 1 change nothing.
    void Update() override;
    // Bound to the switch: writes the key (flushed with the store's next save).
    void setMusic(int num);
};

}  // namespace game
