// The names of the sound buttons and the operations animation clips call to play a sound.
// The components look these up and the scene builders in content/ give them, both from here,
// so a rename is made once and a misspelling does not build.
#pragma once

#include <string_view>

namespace game::names {

// Scene objects (names a component looks up, and the builders give).
inline constexpr std::string_view kBackwardButton = "BackwardButton";
inline constexpr std::string_view kForwardButton = "ForwardButton";
inline constexpr std::string_view kMusicOnOff = "MusicOnOff";
inline constexpr std::string_view kSoundOnOff = "SoundOnOff";

// Animation events: the operations a clip calls at a set moment.
inline constexpr std::string_view kDestroyParentSceneObject = "DestroyParentSceneObject";
inline constexpr std::string_view kPLayLoadingTextJumpSound = "PLayLoadingTextJumpSound";
inline constexpr std::string_view kPlayBacteriaSquashedSound = "PlayBacteriaSquashedSound";
inline constexpr std::string_view kPlayLoadingSwooshSound = "PlayLoadingSwooshSound";
inline constexpr std::string_view kPlayMouthBacteriaJumpSound = "PlayMouthBacteriaJumpSound";

}  // namespace game::names
