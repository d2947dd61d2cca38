// The names of the arcade games: their pieces, the clips they play and the operations their clips call.
// The components look these up and the scene builders in content/ give them, both from here,
// so a rename is made once and a misspelling does not build.
#pragma once

#include <string_view>

namespace game::names {

// Scene objects (names a component looks up, and the builders give).
inline constexpr std::string_view kLeftColliderDown = "LeftColliderDown";
inline constexpr std::string_view kRightColliderUp = "RightColliderUp";

// Animation states.
inline constexpr std::string_view kBadMoleWhacked = "BadMoleWhacked";
inline constexpr std::string_view kCardIdle = "CardIdle";
inline constexpr std::string_view kDoneAnimation = "DoneAnimation";
inline constexpr std::string_view kMoleActive = "MoleActive";
inline constexpr std::string_view kMoleWhacked = "MoleWhacked";
inline constexpr std::string_view kTimeWhacked = "TimeWhacked";
inline constexpr std::string_view kTurnBack = "TurnBack";
inline constexpr std::string_view kTurnFront = "TurnFront";

// Animation events: the operations a clip calls at a set moment.
inline constexpr std::string_view kPaired = "Paired";
inline constexpr std::string_view kTurnToBack = "TurnToBack";
inline constexpr std::string_view kTurnToImage = "TurnToImage";

}  // namespace game::names
