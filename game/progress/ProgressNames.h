// The names of the hospital selection and the rewards: their objects and the clips they play.
// The components look these up and the scene builders in content/ give them, both from here,
// so a rename is made once and a misspelling does not build.
#pragma once

#include <string_view>

namespace game::names {

// Scene objects (names a component looks up, and the builders give).
inline constexpr std::string_view kWorlds = "Worlds";

// Animation states.
inline constexpr std::string_view kDailyRewardArrival = "DailyRewardArrival";
inline constexpr std::string_view kDailyRewardDay = "DailyRewardDay";
inline constexpr std::string_view kDailyRewardDeparting = "DailyRewardDeparting";
inline constexpr std::string_view kHospitalLocked = "HospitalLocked";
inline constexpr std::string_view kTimeRewardCollect = "TimeRewardCollect";
inline constexpr std::string_view kTimeRewardIdle = "TimeRewardIdle";
inline constexpr std::string_view kUnlock = "Unlock";

}  // namespace game::names
