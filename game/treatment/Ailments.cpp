/*
 * Holds the tables that tie ailment numbers to missions, markers and object fields, and the draw
 * that picks an ailment. The setupAs number from ChooseAilment is the index for MissionNames and
 * KeptMarkers, and MissionObject turns a mission name into the live object. Names are matched as
 * plain text, so a renamed mission must change both in kMissions and in its lookup table.
 */
#include "game/treatment/Ailments.h"

#include <array>
#include <utility>

#include "game/state/GlobalVariables.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"

namespace game {

namespace {

using P = Patient;

// The row index is the ailment number. Nine rows are enough, because ailment 9 is set up as one of
// 0 to 8.
const std::array<std::vector<std::string_view>, 9> kMissions = {{
    {"ThermometerItem", "IceBag", "NoseDropsBottle", "Spoon"},
    {"PincetteItem", "TickRemovalBottle", "Creme", "CottonStickItem"},
    {"EarLamp", "SeekAndDestroyBacterias", "CottonPiece"},
    {"MouthMiniGame", "MouthSpray"},
    {"ClampItem", "MagicPotionGame", "Vakcine"},
    // The same needle and sewing game twice: the level shows the needle again on its second turn.
    {"ShawingItem", "AlcoholCoton", "Needle", "SewingWound", "Needle", "SewingWound", "PlastersScrollRect"},
    {"UltraSound", "CraneGame", "FoodScrollRect"},
    {"Rendgen", "BonesPuzzleGame", "BandageItem"},
    {"TeethGame"},
}};

// Row n describes the same ailment as row n of kMissions, so the two tables must stay in step.
// Entries are member pointers, which lets one table serve any patient.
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

// Every name in kMissions has an entry in exactly one of this table and kLevelMissions. The size
// is written out: if it exceeds the entries listed, the rest become empty names with null member
// pointers, so change both together.
const std::array<std::pair<std::string_view, PatientObjectField>, 18> kPatientMissions = {{
    {"ThermometerItem", &P::thermometerItem},
    {"IceBag", &P::iceBag},
    {"NoseDropsBottle", &P::noseDropsBottle},
    {"Spoon", &P::spoon},
    {"PincetteItem", &P::pincetteItem},
    {"TickRemovalBottle", &P::tickRemovalBottle},
    {"Creme", &P::cremeItem},
    {"CottonStickItem", &P::cottonStickItem},
    {"EarLamp", &P::earLamp},
    {"CottonPiece", &P::cottonPieceItem},
    {"MouthSpray", &P::mouthSpray},
    {"ClampItem", &P::clampItem},
    {"Vakcine", &P::vakcineItem},
    {"ShawingItem", &P::shawingItem},
    {"AlcoholCoton", &P::alcoholCotonItem},
    {"Needle", &P::needleItem},
    {"UltraSound", &P::ultraSoundItem},
    {"BandageItem", &P::bandageItem},
}};

const std::array<std::pair<std::string_view, LevelObjectField>, 10> kLevelMissions = {{
    {"SeekAndDestroyBacterias", &LevelManager::seekAndDestroyBacteriasGame},
    {"MouthMiniGame", &LevelManager::mouthBacteriaGame},
    {"MagicPotionGame", &LevelManager::magicPotionGame},
    {"SewingWound", &LevelManager::sewingWoundGame},
    {"CraneGame", &LevelManager::craneGame},
    {"BonesPuzzleGame", &LevelManager::bonesPuzzleGame},
    {"TeethGame", &LevelManager::teethGame},
    {"PlastersScrollRect", &LevelManager::plastersScrollRect},
    {"FoodScrollRect", &LevelManager::foodScrollRect},
    {"Rendgen", &LevelManager::rendgenItem},
}};

}  // namespace

int AilmentsOpenIn(int hospital) {
    // Slot n-1 belongs to hospital n: hospital 3 reads 5, which opens ailments 0 to 4.
    static constexpr std::array<int, kHospitalCount> kOpen = {2, 3, 5, 6, 7, 8, 9, 10};
    return hospital >= 1 && hospital <= kHospitalCount ? kOpen[size_t(hospital - 1)] : 0;
}

AilmentChoice ChooseAilment(int hospital, int& lastPlayedGame, engine::Random& random) {
    const int open = AilmentsOpenIn(hospital);
    if (open == 0) return {0, 0};
    // Redrawing ends only because at least two ailments are open everywhere. In hospital 1 with
    // lastPlayedGame 0, the draw is from 0 and 1 and repeats until it gives 1. The starting value
    // kNoAilment matches no draw, so the first patient is unrestricted.
    int a = random.Range(0, open);
    while (a == lastPlayedGame) a = random.Range(0, open);
    lastPlayedGame = a;
    // Only hospital 8 can draw 9. The second draw is not stored: after {9, 4} lastPlayedGame holds
    // 9, so the next patient's draw excludes 9 but not 4.
    if (a == 9) return {9, random.Range(0, 9)};
    return {a, a};
}

const std::vector<std::string_view>& MissionNames(int ailment) {
    // A shared empty list, so the returned reference is valid for any number.
    static const std::vector<std::string_view> none;
    return ailment >= 0 && ailment < int(kMissions.size()) ? kMissions[size_t(ailment)] : none;
}

// Contains every marker named in kKept, so hiding this list and then showing an ailment's kept
// ones leaves just those. eyeDropsHolder is kept by no ailment.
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

// The patient's table is searched first. A matching name ends the search even when its field is
// empty, so the level is not tried as a fallback.
engine::GameObject* MissionObject(std::string_view name, const Patient& patient, const LevelManager& level) {
    for (const auto& [n, field] : kPatientMissions)
        if (n == name) return (patient.*field).get();
    for (const auto& [n, field] : kLevelMissions)
        if (n == name) return (level.*field).get();
    return nullptr;
}

}  // namespace game
