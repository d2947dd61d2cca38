// The names of the treatment level: the tools on the tray, the missions they start, the patient's
// parts and the clips they play. The components look these up and the scene builders in content/
// give them, both from here, so a rename is made once and a misspelling does not build.
#pragma once

#include <string_view>

namespace game::names {

// Tools on the tray: the items a child drags to the patient.
inline constexpr std::string_view kAlcoholCoton = "AlcoholCoton";
inline constexpr std::string_view kBandageItem = "BandageItem";
inline constexpr std::string_view kClampItem = "ClampItem";
inline constexpr std::string_view kCottonPiece = "CottonPiece";
inline constexpr std::string_view kCottonStickItem = "CottonStickItem";
inline constexpr std::string_view kCreme = "Creme";
inline constexpr std::string_view kEarLamp = "EarLamp";
inline constexpr std::string_view kEyeDropsBottle = "EyeDropsBottle";
inline constexpr std::string_view kIceBag = "IceBag";
inline constexpr std::string_view kMouthSpray = "MouthSpray";
inline constexpr std::string_view kNeedle = "Needle";
inline constexpr std::string_view kNoseDropsBottle = "NoseDropsBottle";
inline constexpr std::string_view kPincetteItem = "PincetteItem";
inline constexpr std::string_view kRendgen = "Rendgen";
inline constexpr std::string_view kShawingItem = "ShawingItem";
inline constexpr std::string_view kSpoon = "Spoon";
inline constexpr std::string_view kThermometerItem = "ThermometerItem";
inline constexpr std::string_view kTickRemovalBottle = "TickRemovalBottle";
inline constexpr std::string_view kUltraSound = "UltraSound";
inline constexpr std::string_view kVakcine = "Vakcine";

// The trays of plasters and food, and the pieces on them (a piece's name starts with its kind).
inline constexpr std::string_view kFoodScrollRect = "FoodScrollRect";
inline constexpr std::string_view kPlastersScrollRect = "PlastersScrollRect";
inline constexpr std::string_view kPlaster = "Plaster";
inline constexpr std::string_view kFood = "Food";

// The mini-game panels a mission opens, and the pieces of theirs the tray's rules know.
inline constexpr std::string_view kBonesPuzzleGame = "BonesPuzzleGame";
inline constexpr std::string_view kCraneGame = "CraneGame";
inline constexpr std::string_view kMagicPotionGame = "MagicPotionGame";
inline constexpr std::string_view kMouthMiniGame = "MouthMiniGame";
inline constexpr std::string_view kSeekAndDestroyBacterias = "SeekAndDestroyBacterias";
inline constexpr std::string_view kSewingWound = "SewingWound";
inline constexpr std::string_view kTeethGame = "TeethGame";
inline constexpr std::string_view kDrill = "Drill";
inline constexpr std::string_view kFixMaterial = "FixMaterial";
inline constexpr std::string_view kPolisher = "Polisher";
inline constexpr std::string_view kPotion = "Potion";
inline constexpr std::string_view kNeedleControler = "NeedleControler";

// The patient's parts, wounds and pests, where the tools do their work.
inline constexpr std::string_view kEar = "Ear";
inline constexpr std::string_view kLeftEye = "LeftEye";
inline constexpr std::string_view kRightEye = "RightEye";
inline constexpr std::string_view kMouth = "Mouth";
inline constexpr std::string_view kNose = "Nose";
inline constexpr std::string_view kStomackPlace = "StomackPlace";
inline constexpr std::string_view kBonesImage = "BonesImage";
inline constexpr std::string_view kShawingWound = "ShawingWound";
inline constexpr std::string_view kSmallWound = "SmallWound";
inline constexpr std::string_view kWound = "Wound";
inline constexpr std::string_view kTick = "Tick";
inline constexpr std::string_view kThorn = "Thorn";
inline constexpr std::string_view kCreature = "Creature";
inline constexpr std::string_view kRemovedCreatures = "RemovedCreatures";
inline constexpr std::string_view kRemovedThorns = "RemovedThorns";

// Pictures compared by name.
inline constexpr std::string_view kFixedThornAndWound = "FixedThornAndWound";

// Animation states of the patient, the tools and the level.
inline constexpr std::string_view kCharacterWalking = "CharacterWalking";
inline constexpr std::string_view kPatientIdleState = "IdleState";
inline constexpr std::string_view kMouthChew = "MouthChew";
inline constexpr std::string_view kMouthClosed = "MouthClosed";
inline constexpr std::string_view kMouthOpen = "MouthOpen";
inline constexpr std::string_view kMouthSwallow = "MouthSwallow";
inline constexpr std::string_view kBandageImageShow = "BandageImageShow";
inline constexpr std::string_view kFoodEaten = "FoodEaten";
inline constexpr std::string_view kCremeActive = "CremeActive";
inline constexpr std::string_view kCremeIdle = "CremeIdle";
inline constexpr std::string_view kGiveSirup = "GiveSirup";
inline constexpr std::string_view kNoseDropsActive = "NoseDropsActive";
inline constexpr std::string_view kNoseDropsInactive = "NoseDropsInactive";
inline constexpr std::string_view kPincetteGrab = "PincetteGrab";
inline constexpr std::string_view kPincetteRelease = "PincetteRelease";
inline constexpr std::string_view kVakcineShot = "VakcineShot";
inline constexpr std::string_view kRendgenFound = "RendgenFound";
inline constexpr std::string_view kRendgenIdle = "RendgenIdle";
inline constexpr std::string_view kStarAquired = "StarAquired";
inline constexpr std::string_view kNewHospitalIdleAnimation = "NewHospitalIdleAnimation";
inline constexpr std::string_view kNewHospitalUnlockedAnimation = "NewHospitalUnlockedAnimation";
inline constexpr std::string_view kTransitionAnimation = "TransitionAnimation";

}  // namespace game::names
