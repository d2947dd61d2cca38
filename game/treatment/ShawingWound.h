// A shaving patch ("Wound") or a tick ("Tick") on the patient: contact with its tool
// (the razor "ShawingItem" or the spray "TickRemovalBottle") shaves or sprays it little
// by little. A clean patch fills half of the items progress bar and shows the shaved
// skin on its parent; a sprayed tick fills a fifth of it and is gone 0.3 s later.
// Contact counts whether or not the tool is held.
//
// What it needs: a 2D trigger collider beside it. A patch's parent carries the Image of
// the shaved skin, whose alpha grows by 0.02 each physics step of shaving (so with a
// shawingSpeed of 1 it is fully shown when the patch is clean); an Image of the patch
// itself (the fur) fades by as much. The tool's first child carries its ParticleSystem.
//
// Choices made here: the razor's particles stop when the patch is clean, together with
// its sound (nothing more comes off); a finished patch or tick takes no more contact time.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class ShawingWound : public engine::Behaviour<ShawingWound> {
public:
    static constexpr float kPatchAmount = 0.5f;  // bar filled by a clean patch
    static constexpr float kTickAmount = 0.2f;   // bar filled by a removed tick
    static constexpr float kSprayLinger = 0.3f;  // the mist after the spray leaves, and a tick's last moment
    static constexpr float kShawedAlphaStep = 0.02f;

    float percentageShawed = 0;  // 0 .. 1
    float shawingSpeed = 1;      // progress per second of contact

    void Awake() override { percentageShawed = 0; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool Finished() const { return percentageShawed >= 1; }

    // Waits a physics step, then shows a little more of the shaved skin.
    engine::Routine ShowShawedPart();
    // The spray's mist stops 0.3 s after it left a tick.
    engine::Routine StopSprayingAfterADelay(engine::Handle<engine::GameObject> tool);
    // 0.3 s after the tick is sprayed away: sound and mist off, the tick gone.
    engine::Routine StopSprayingAfterADelayAndDestroy(engine::Handle<engine::GameObject> tool);

private:
    bool IsPatchTouchedByRazor(const engine::GameObject* tool) const;
    bool IsTickTouchedBySpray(const engine::GameObject* tool) const;
    void Shave(engine::GameObject* razor);
    void Spray(engine::GameObject* spray);
};

}  // namespace game
