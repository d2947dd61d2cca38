/*
 * Keeps the treatment data of the ailments in fixed tables and draws which ailment a new patient
 * gets. ChooseAilment yields a number for the picture and one for the setup; the setup number is
 * the index for MissionNames and KeptMarkers, and MissionObject then turns a mission name into the
 * scene object. The tables hold pointers to members rather than objects, so the same entries serve
 * whichever patient and level are passed in.
 */
#include "game/treatment/Ailments.h"

#include <array>
#include <utility>

#include "game/state/GlobalVariables.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentNames.h"

namespace game {

namespace {

using P = Patient;

// The index is the ailment, 0 to 8, and the order within a row is the order of the missions.
// Ailment 9 has no row, since it borrows one of these.
const std::array<std::vector<std::string_view>, 9> kMissions = {{
    {names::kThermometerItem, names::kIceBag, names::kNoseDropsBottle, names::kSpoon},
    {names::kPincetteItem, names::kTickRemovalBottle, names::kCreme, names::kCottonStickItem},
    {names::kEarLamp, names::kSeekAndDestroyBacterias, names::kCottonPiece},
    {names::kMouthMiniGame, names::kMouthSpray},
    {names::kClampItem, names::kMagicPotionGame, names::kVakcine},
    // The same needle and sewing game twice: the level shows the needle again on its second turn.
    {names::kShawingItem, names::kAlcoholCoton, names::kNeedle, names::kSewingWound, names::kNeedle,
     names::kSewingWound, names::kPlastersScrollRect},
    {names::kUltraSound, names::kCraneGame, names::kFoodScrollRect},
    {names::kRendgen, names::kBonesPuzzleGame, names::kBandageItem},
    {names::kTeethGame},
}};

// Row for row the same ailments as kMissions, so a new ailment needs an entry at the same position
// in both. Each marker named here is also in AilmentMarkers.
const std::array<std::vector<PatientObjectField>, 9> kKept = {{
    {&P::thermometerHolder, &P::noseDropsHolder, &P::sirupHolder, &P::nose, &P::forhead},
    {&P::pinceteThornsHolder, &P::tickRemoveHolder, &P::cremeHolder, &P::cottonStickHolder},
    {&P::cottonHolder, &P::earLampHolder},
    {&P::mouthSprayHolder},
    {&P::removeCreaturesHolder, &P::vakcineHolder},
    {&P::shawingHolder, &P::needleHolder, &P::alcoholCottonHolder},
    {&P::ultrasoundHolder},
    {&P::bandageHolder},
    {&P::thermometerHolder},
}};

using LevelObjectField = engine::Handle<engine::GameObject> LevelManager::*;

// Missions whose object belongs to the patient. Each name in kMissions has an entry here or in
// kLevelMissions; a name in neither makes MissionObject return null.
const std::array<std::pair<std::string_view, PatientObjectField>, 18> kPatientMissions = {{
    {names::kThermometerItem, &P::thermometerItem},
    {names::kIceBag, &P::iceBag},
    {names::kNoseDropsBottle, &P::noseDropsBottle},
    {names::kSpoon, &P::spoon},
    {names::kPincetteItem, &P::pincetteItem},
    {names::kTickRemovalBottle, &P::tickRemovalBottle},
    {names::kCreme, &P::cremeItem},
    {names::kCottonStickItem, &P::cottonStickItem},
    {names::kEarLamp, &P::earLamp},
    {names::kCottonPiece, &P::cottonPieceItem},
    {names::kMouthSpray, &P::mouthSpray},
    {names::kClampItem, &P::clampItem},
    {names::kVakcine, &P::vakcineItem},
    {names::kShawingItem, &P::shawingItem},
    {names::kAlcoholCoton, &P::alcoholCotonItem},
    {names::kNeedle, &P::needleItem},
    {names::kUltraSound, &P::ultraSoundItem},
    {names::kBandageItem, &P::bandageItem},
}};

// Missions whose object belongs to the level. No name stands in both tables, so the order in which
// they are searched does not matter.
const std::array<std::pair<std::string_view, LevelObjectField>, 10> kLevelMissions = {{
    {names::kSeekAndDestroyBacterias, &LevelManager::seekAndDestroyBacteriasGame},
    {names::kMouthMiniGame, &LevelManager::mouthBacteriaGame},
    {names::kMagicPotionGame, &LevelManager::magicPotionGame},
    {names::kSewingWound, &LevelManager::sewingWoundGame},
    {names::kCraneGame, &LevelManager::craneGame},
    {names::kBonesPuzzleGame, &LevelManager::bonesPuzzleGame},
    {names::kTeethGame, &LevelManager::teethGame},
    {names::kPlastersScrollRect, &LevelManager::plastersScrollRect},
    {names::kFoodScrollRect, &LevelManager::foodScrollRect},
    {names::kRendgen, &LevelManager::rendgenItem},
}};

}  // namespace

int AilmentsOpenIn(int hospital) {
    static constexpr std::array<int, kHospitalCount> kOpen = {2, 3, 5, 6, 7, 8, 9, 10};
    // Hospitals count from 1 and the array from 0: hospital 3 reads kOpen[2], which is 5, so
    // ailments 0 to 4 are open. The range is tested before the index is used.
    return hospital >= 1 && hospital <= kHospitalCount ? kOpen[size_t(hospital - 1)] : 0;
}

AilmentChoice ChooseAilment(int hospital, int& lastPlayedGame, engine::Random& random) {
    const int open = AilmentsOpenIn(hospital);
    // Returns before the draw, because the range would be empty, and leaves lastPlayedGame alone.
    if (open == 0) return {0, 0};
    // Repeats the draw until it differs from the last one. That ends because each hospital opens
    // at least two ailments. Before the first patient lastPlayedGame is kNoAilment, which no draw
    // can equal.
    int a = random.Range(0, open);
    while (a == lastPlayedGame) a = random.Range(0, open);
    lastPlayedGame = a;
    // Only hospital 8, with ten ailments open, can draw 9. If the second draw gives 4, the result
    // is {9, 4}: the picture of 9 with the missions and markers of 4, while lastPlayedGame keeps
    // the 9.
    if (a == 9) return {9, random.Range(0, 9)};
    return {a, a};
}

const std::vector<std::string_view>& MissionNames(int ailment) {
    // One shared empty list, so that a reference can be returned for an ailment without missions
    // too.
    static const std::vector<std::string_view> none;
    return ailment >= 0 && ailment < int(kMissions.size()) ? kMissions[size_t(ailment)] : none;
}

const std::vector<PatientObjectField>& AilmentMarkers() {
    static const std::vector<PatientObjectField> all = {
        &P::shawingHolder,
        &P::pinceteThornsHolder,
        &P::eyeDropsHolder,
        &P::cottonHolder,
        &P::thermometerHolder,
        &P::noseDropsHolder,
        &P::sirupHolder,
        &P::tickRemoveHolder,
        &P::cremeHolder,
        &P::earLampHolder,
        &P::mouthSprayHolder,
        &P::removeCreaturesHolder,
        &P::vakcineHolder,
        &P::needleHolder,
        &P::alcoholCottonHolder,
        &P::ultrasoundHolder,
        &P::cottonStickHolder,
        &P::bandageHolder,
        &P::nose,
        &P::forhead,
    };
    return all;
}

const std::vector<PatientObjectField>& KeptMarkers(int ailment) {
    static const std::vector<PatientObjectField> none;
    return ailment >= 0 && ailment < int(kKept.size()) ? kKept[size_t(ailment)] : none;
}

// Compares by name, patient table first, and reads the field at the moment of the call, so the
// result follows later changes to the patient or level only when asked again.
engine::GameObject* MissionObject(std::string_view name, const Patient& patient, const LevelManager& level) {
    for (const auto& [n, field] : kPatientMissions)
        if (n == name) return (patient.*field).get();
    for (const auto& [n, field] : kLevelMissions)
        if (n == name) return (level.*field).get();
    return nullptr;
}

}  // namespace game
