// The razor ("ShawingItem") and the tick spray ("TickRemovalBottle"): tools the child
// drags over the patient's shaving patches and ticks. The tool itself only opens its
// mission; the patches and ticks (ShawingWound) measure the contact and fill the bar.
//
// What the tool must carry: an ItemDragScritp and a BoxCollider2D beside it, and a
// ParticleSystem on its first child (the razor's fluff, the spray's mist).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ShawingItem : public engine::Behaviour<ShawingItem>, public MissionGame {
public:
    static constexpr float kStartDelay = 0.2f;

    // The level starts the razor and the spray through MissionGame.
    void StartGame() override { StartShawingWoundsGame(); }

    void StartShawingWoundsGame();
    // After a moment, shows the items progress bar, empty.
    engine::Routine StartShawingWoundsGameCoroutine();

    // The particle effect on the first child, null when there is none.
    engine::ParticleSystem* Particles() const;
};

}  // namespace game
