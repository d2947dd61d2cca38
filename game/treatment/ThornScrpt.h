// A thorn ("Thorn") that the tweezers pull or a creature ("Creature") that the clamp
// catches. It remembers where it sits on the patient, glides back there when the tool
// lets go of it away from the drop zone, and once put in the drop zone it stays there.
//
// Units of the way home: distances and movingSpeed are screen distances in reference
// pixels (canvas units), scaled by the screen density (dpi / 96) as the step size.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class ThornScrpt : public engine::Behaviour<ThornScrpt> {
public:
    static constexpr float kArrivedDistance = 2.f;  // reference pixels
    static constexpr float kStepSeconds = 0.01f;

    bool thornRemoved = false;  // lies in the drop zone: final
    float movingSpeed = 12.f;   // reference pixels per step (at 96 dpi)

    // The tool's start: the thing is on the patient again and its place is where it is now.
    void SetThornAtTheBegining();
    // Starts the way home (a way already under way starts over).
    void ReturnToStartPosition();
    engine::Routine ReturnToStartingPositionCoroutine();
    // Picked up again on its way home: it stops gliding.
    void StopReturning();
    bool IsReturning() const { return IsRoutineRunning("ReturnToStartingPositionCoroutine"); }

    engine::Vec3 StartingPosition() const { return startingPosition; }

private:
    engine::Vec3 startingPosition;  // world position on the patient
};

}  // namespace game
