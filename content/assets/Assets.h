// The game's data files and how the art is registered by name: SVG drawings under the data
// folder's art/ (sprite name = file stem) and a few colour emoji. Sounds: Sounds.h. Every
// file is read through engine::DataFiles.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace content {

// The application icon, as a data name.
inline constexpr const char* kWindowIcon = "icons/vetclinic.svg";

// Finds and mounts the data folder and checks that every sound is there. On failure returns
// false and sets `error` to one line naming what is missing and where it looked: the game
// cannot run without its sounds. A missing picture is not an error here: it is reported
// when first drawn, and drawn as a plain placeholder.
bool MountData(std::string& error);

// Registers every SVG listed under the data's art/ by file stem; returns how many. Their
// sizes come from the table the build writes (art/sizes.txt), so no picture is read here;
// one missing from the table is read to learn its size.
int RegisterArt();
// The build's table of the art's natural sizes (art/sizes.txt): "art/NAME.svg WIDTH HEIGHT" a
// line, '#' starting a comment. Lines that do not read, or give no positive size, are left out.
std::map<std::string, engine::Vec2, std::less<>> ParseArtSizes(const std::string& text);
// Registers the few emoji pictures the screens use.
void RegisterEmoji();
// Registers what components ask for by resource path: the age pictures "My/Textrues/3",
// "8", "12", "16" and "18" (the art age_3 ... age_18; run after RegisterArt) and the
// animator set-up "My/Animations/Controller/ButtonScale".
void RegisterResourcePaths();

}  // namespace content
