// What the app asks of the game's content: its assets, its scenes in build
// order, the desktop host's answers and the start-up hook.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/host/PhotoAlbum.h"

namespace content {

struct HostAnswers {
    std::optional<bool> test;
    std::optional<std::string> channel;
    std::optional<int> age;
    std::optional<bool> reward;
    // The desktop's and the browser's own answers: with the device's preferred locales given
    // and none of the answers above, the host answers as that device (ConfigureHost).
    std::optional<std::vector<std::string>> deviceLocales;
    // Keeps a photo somewhere else than the pictures folder (see game::DesktopHostConfig).
    std::function<game::PhotoSaveResult(const std::string& pngPath)> keepPhoto;
};

// The age rating the game's package metadata states, answered by a host that is the device.
inline constexpr int kGameAgeRating = 3;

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
// The answers the desktop host gives the game. Answering as the device: test mode off, the
// language of the first preferred locale the game speaks (English when none), the channel
// "none" for Chinese (the health notice is skipped, the Chinese channel features show) and
// "overseas" otherwise, the game's own age rating, and no rewarded videos (there is no
// advertising network behind a desktop or a page). The language is applied at once, so
// the window opens with the right title.
void ConfigureHost(const HostAnswers& answers);
// Runs once after the first scene is loaded.
void RunStartupHook();

}  // namespace content
