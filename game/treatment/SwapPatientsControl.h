// The patient's part in the swap of patients: the arriving one becomes the current
// patient, and the leaving one creates the next patient before it goes.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SwapPatientsControl : public engine::Behaviour<SwapPatientsControl> {
public:
    // Renamed "Patient", stored as the level's patient, placed at (-17, -66, 0).
    void ChangeNameToPatient();
    // A new "NextPatient" from a random template at (853, -66, 0) with its ailment;
    // then this patient's object is destroyed.
    void CreatingNextPatient();
};

}  // namespace game
