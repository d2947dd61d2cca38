// One popping creature, child 0 of its hole (the hole carries the animator with
// "MoleActive", "MoleWhacked", "BadMoleWhacked" and "TimeWhacked"). Each pop draws its
// kind: the clock (1 in 40), the pet not to hit (odd draws, 20 in 40) or the germ to hit
// (the other even draws, 19 in 40). A pop lasts one animation length at the pop's speed,
// then the creature rests 1 to 3 seconds; a hit changes the animation, not the schedule.
// At rest the animations keep the creature shrunk to nothing, so it cannot be pressed.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class MoleScript : public engine::Behaviour<MoleScript> {
public:
    static constexpr int kClock = 8;
    static constexpr int kTypes = 40;

    engine::Handle<engine::Animator> anim;
    float invokeTime = 0;
    float animationSpeed = 0;
    engine::SpriteRef goodSprite;  // the pet not to hit
    engine::SpriteRef badSprite;   // the germ to hit
    engine::SpriteRef timeSprite;  // the clock
    int moleType = 0;
    bool moleWhacked = false;

    // Takes the hole's animator and schedules the first pop in 2 to 4 seconds.
    void Awake() override;

    void ActivateMole();
    void PauseMole();
    void UnpauseMole();

    static bool IsClock(int type) { return type == kClock; }
    static bool IsPet(int type) { return type % 2 == 1; }

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;

private:
    void SetSprite(const engine::SpriteRef& sprite);
    void ScheduleNextPop(float delay);
};

}  // namespace game
