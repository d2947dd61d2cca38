// The names of the menus and scene changes: the objects they reach and the clips and parameters they drive.
// The components look these up and the scene builders in content/ give them, both from here,
// so a rename is made once and a misspelling does not build.
#pragma once

#include <string_view>

namespace game::names {

// Scene objects (names a component looks up, and the builders give).
inline constexpr std::string_view kCanvas = "Canvas";  // the root of each scene's user interface
inline constexpr std::string_view kBackButton = "BackButton";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kPopUpMessage = "PopUpMessage";
inline constexpr std::string_view kProgressBar = "ProgressBar";

// Animation states.
inline constexpr std::string_view kLoadingAppear = "LoadingAppear";
inline constexpr std::string_view kLoadingDepart = "LoadingDepart";

// Animator parameters.
inline constexpr std::string_view kIsOpen = "IsOpen";

}  // namespace game::names
