// The patient templates the level copies: a cat, a dog, a bunny and a bear, each drawn
// from its piece pictures at the offsets of content/art/patients/layout.md, with the body
// places the items work on, the twenty ailment markers (all shown; the level hides those
// an ailment does not keep), the speech bubble with the injury picture, the raised paw
// for the high five, the thermometer bar, the drop zones of the thorns and creatures,
// and the patient's own nineteen medical items (Items.h).
//
// Layout of a template (a rect of kPatientSize, its origin the patient's middle):
//   <Species>           Animator ("IdleState", "CharacterWalking"), Patient, SwapPatientsControl
//     Body              the animated figure; its pivot is between the feet, kFeetY below the origin
//       ... pieces, places ("Mouth", "Nose", "Ear", "LeftEye", "RightEye", "StomackPlace",
//           "Forhead", "BandagePlace", "VakcinePlace", "SpoonPlace") and markers ...
//       HighFiveHand/Hand/HandButton
//     SpeechBubble/InjuryImage
//     RemovedThorns, RemovedCreatures, ThermometerBar/ThermometerFill
//     NotAnimated       the items (last, so they are drawn above the patient)
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

enum class Species { Cat, Dog, Bunny, Bear };

inline constexpr engine::Vec2 kPatientSize{560, 520};
// How far below the patient's origin its feet are.
inline constexpr float kFeetY = -208;

// The template of a species ("Cat", "Dog", "Bunny", "Bear"), for LevelManager's deceasedCharacters.
engine::GameObject* PatientTemplate(Species species);

}  // namespace content
