// What the app asks of the game's content: its assets, its scenes in build
// order, the desktop host's answers and the start-up hook.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

struct HostAnswers {
    std::optional<bool> test;
    std::optional<std::string> channel;
    std::optional<int> age;
    std::optional<bool> reward;
};

enum class SoundDecoding { Background, None };

// Registers every sprite of the game by name (pictures are made when first drawn) and,
// unless told not to, starts decoding its sounds in the background (see content/Sounds.h).
// A run without a sound device passes None: nothing would hear them.
void LoadAssets(SoundDecoding sounds = SoundDecoding::Background);
// Registers the scenes with their build indices ("health" is 0).
void RegisterScenes();
// The screen a start shows first: the health notice, or the splash on the channels that skip
// it (see game::Health). A window makes its art while it opens.
std::vector<std::string> FirstScreens();
// The answers the desktop host gives the game.
void ConfigureHost(const HostAnswers& answers);
// Runs once after the first scene is loaded.
void RunStartupHook();

}  // namespace content
