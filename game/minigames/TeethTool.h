// One tool of the teeth game ("Drill", "FixMaterial" or "Polisher"): while it touches
// a picked tooth of its stage, each physics step adds `fixingSpeed` of work to that
// tooth; a tooth with enough work moves to the next stage, and when all three have, the
// tool goes home, hides, and the next tool shows (the polisher ends the game). Its sound
// and its particles or paste run while it touches a tooth it can work on. Under a pop-up
// it does no work and makes no sound.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class TeethTool : public engine::Behaviour<TeethTool> {
public:
    float fixingSpeed = 0.025f;

    // True when every picked tooth has had enough work; then the counters go back to 0.
    bool CheckIfAllTeethAreFixed();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    // The tool can work on this overlay now (by the tool's name and the overlay's stage).
    bool Works(const engine::GameObject* overlay) const;
    void StartEffect();
    void StopEffect();
    void PutAway(engine::GameObject* next);
    // Hidden with its effect still on (put away mid-sound) it is silenced.
    void OnDisable() override { StopEffect(); }

    bool effectOn_ = false;  // the tool's sound and particles or paste are running
};

}  // namespace game
