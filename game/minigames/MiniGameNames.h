// The names of the treatment mini-games: their pieces, the clips they play and the operations their clips call.
// The components look these up and the scene builders in content/ give them, both from here,
// so a rename is made once and a misspelling does not build.
#pragma once

#include <string_view>

namespace game::names {

// Scene objects (names a component looks up, and the builders give).
inline constexpr std::string_view kBacteria = "Bacteria";
inline constexpr std::string_view kCandy = "Candy";
inline constexpr std::string_view kCauldron = "Cauldron";
inline constexpr std::string_view kCavity = "Cavity";
inline constexpr std::string_view kCollider1 = "Collider1";
inline constexpr std::string_view kCollider2 = "Collider2";

// Animation states.
inline constexpr std::string_view kCraneGrabCandy = "CraneGrabCandy";
inline constexpr std::string_view kEarBacteriaGameIdle = "EarBacteriaGameIdle";
inline constexpr std::string_view kEarbacteriaGameKilled = "EarbacteriaGameKilled";
inline constexpr std::string_view kFirstStich = "FirstStich";
inline constexpr std::string_view kMissionPotionIdle = "MissionPotionIdle";
inline constexpr std::string_view kMissionPotionUsed = "MissionPotionUsed";
inline constexpr std::string_view kMouthBacteriaJump = "MouthBacteriaJump";
inline constexpr std::string_view kMouthBacteriaSquashed = "MouthBacteriaSquashed";
inline constexpr std::string_view kPotionIdle = "PotionIdle";
inline constexpr std::string_view kPotionPour = "PotionPour";
inline constexpr std::string_view kSecondStich = "SecondStich";
inline constexpr std::string_view kStiched = "Stiched";
inline constexpr std::string_view kSwapMissionPotions = "SwapMissionPotions";
inline constexpr std::string_view kTeethPasteIdle = "TeethPasteIdle";
inline constexpr std::string_view kThirdStich = "ThirdStich";

// Animation events: the operations a clip calls at a set moment.
inline constexpr std::string_view kAlowCraneToGrabAndContinueMoving = "AlowCraneToGrabAndContinueMoving";
inline constexpr std::string_view kIfNotCachedThanContinue = "IfNotCachedThanContinue";
inline constexpr std::string_view kPlayKilledAnimation = "PlayKilledAnimation";

}  // namespace game::names
