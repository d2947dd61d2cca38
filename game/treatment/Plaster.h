// A plaster or a piece of food: the pieces lying in the plaster and food trays, and the
// piece that follows the finger once one of them is pressed. A following plaster that
// touches a shaved wound ("ShawedWound") sticks there for good; two stuck plasters end
// the mission. A following piece of food that touches the mouth ("Mouth") is eaten and
// fills a quarter of the items progress bar. A following piece that is let go anywhere
// else is gone.
//
// What a piece must carry: an Image and an Animator ("FoodEaten" for food); a following
// piece also a 2D trigger collider. A plaster piece's name contains "Plaster", a food
// piece's "Food". The level's templates `plaster` and `food` have createdPlaster set.
// Tray pieces raise onPressed after recording their sprite: the scene binds the level's
// CreatePlaster or CreateFood there, so the following piece gets the pressed sprite.
//
// Choices made here:
//  - Only a following piece sticks or is eaten (a piece lying in a tray never does), and
//    a stuck plaster takes no second wound.
//  - A piece of food is eaten once; moved to the mouth again it only follows the finger.
//  - The bar counts as full for food from the level's full mark (0.97, where the level
//    ends the mission) on: four bites stop the bar at 0.98, and a fifth bite then does
//    nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Event.h"

namespace game {

class Plaster : public engine::Behaviour<Plaster> {
public:
    static constexpr float kFollowFactor = 30.f / 1.5f;  // fraction of the way per second
    static constexpr float kFollowDepth = 20.f;
    static constexpr float kGlideFactor = 15.f;
    static constexpr float kArrivedDistance = 0.02f;
    static constexpr float kFinishDelay = 0.7f;
    static constexpr int kPlastersNeeded = 2;
    static constexpr float kBiteAmount = 0.25f;
    static constexpr float kFullBar = 0.97f;

    bool createdPlaster = false;  // the piece follows the pointer
    engine::Event<> onPressed;    // raised after a press recorded the piece's sprite

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;

    engine::Routine GoToAppropriatePosition(engine::Vec3 target);
    engine::Routine WaitAndThanFinish();
    // Destroys the piece if its ItemDragScritp still drags (draggingSpeed > 0).
    void CheckOnMouseUpIfPlasterIsPlaced();

    bool IsPlaster() const;
    bool IsFood() const;
    bool Eaten() const { return eaten_; }

private:
    void StickOn(engine::GameObject* wound);
    void Eat(engine::GameObject* mouth);

    bool eaten_ = false;
};

}  // namespace game
