// Where the game's asset files live and how the art is registered by name: SVG drawings
// under content/art (sprite name = file stem) and a few colour emoji. Sounds: Sounds.h.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The folder the art is read from (the source tree's content/art).
std::string ArtFolder();
// The folder the generated sounds are read from: the build's generated/sounds, unless the
// environment variable VET_GENERATED_DIR names another generated folder.
std::string SoundsFolder();

// The files of one extension (".svg") in a folder, or below it when recursive, sorted by
// path so that registration never depends on the file system's listing order.
std::vector<std::filesystem::path> AssetFiles(const std::filesystem::path& folder, const std::string& extension,
                                              bool recursive);

// Registers every SVG below ArtFolder() by file stem; returns how many.
int RegisterArt();
// Registers the few emoji pictures the screens use.
void RegisterEmoji();

}  // namespace content
