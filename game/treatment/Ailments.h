// The patients' ailments: which ailments each hospital opens, the draw that never
// gives two patients in a row the same one, and for each ailment its missions (by the
// names the level dispatches on) and the markers that stay shown on the patient.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

class Patient;
class LevelManager;

inline constexpr int kAilmentCount = 10;
inline constexpr int kNoAilment = 1000;  // lastPlayedGame before the first patient

// Ailments 0 .. n-1 are open in hospital 1..8 (n = 2, 3, 5, 6, 7, 8, 9, 10); 0 outside.
int AilmentsOpenIn(int hospital);

struct AilmentChoice {
    int ailment = 0;  // the number kept in lastPlayedGame and used for the injury picture
    int setupAs = 0;  // the ailment whose missions and markers the patient gets
};

// Draws the ailment of a new patient in `hospital`, never `lastPlayedGame`, and stores
// it there. Outside hospitals 1..8: ailment 0, lastPlayedGame untouched. Ailment 9 is
// set up as a second draw from 0..8.
AilmentChoice ChooseAilment(int hospital, int& lastPlayedGame, engine::Random& random);

// The mission names of ailment 0..8, in order (empty for others).
const std::vector<std::string_view>& MissionNames(int ailment);

using PatientObjectField = engine::Handle<engine::GameObject> Patient::*;
// The twenty markers of a patient, and those that ailment 0..8 keeps shown.
const std::vector<PatientObjectField>& AilmentMarkers();
const std::vector<PatientObjectField>& KeptMarkers(int ailment);

// The mission object of that name: a field of the patient or of the level; null when
// the name is unknown or the field is empty.
engine::GameObject* MissionObject(std::string_view name, const Patient& patient, const LevelManager& level);

}  // namespace game
