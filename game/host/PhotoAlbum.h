// Where the desktop keeps the photos a child takes of a cured patient: the user's pictures
// folder (XDG_PICTURES_DIR, else the desktop's setting in user-dirs.dirs, else ~/Pictures),
// in a "Vet Clinic" subfolder, one PNG a photo,
// named by the date and time it was taken and never written over an existing file.
#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace game {

struct PhotoSaveResult {
    bool saved = false;
    std::string path;   // the file written, when saved
    std::string error;  // why not, when not saved (one line)
};

// The name a photo taken at `takenAt` is kept under: "Vet Clinic YYYY-MM-DD HH-MM-SS.png".
std::string PhotoFileName(const engine::DateTime& takenAt);

// The folder photos go to, in a "Vet Clinic" subfolder of: $XDG_PICTURES_DIR; else the
// pictures folder named in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs); else
// $HOME/Pictures. Empty when none of them is known.
std::string PhotoFolder();

// The pictures folder a user-dirs.dirs file names (its XDG_PICTURES_DIR="..." line, "$HOME/..."
// or an absolute path), or empty when the text names none the desktop would accept.
std::string PicturesDirFromUserDirs(const std::string& text, const std::string& home);

// Copies the PNG file at pngPath into `folder` (made when missing) as
// "Vet Clinic YYYY-MM-DD HH-MM-SS.png", or with " 2", " 3", ... before the extension when
// that name is taken. The file is created exclusively, so no existing file is ever replaced.
PhotoSaveResult SavePhotoTo(const std::string& folder, const std::string& pngPath, const engine::DateTime& takenAt);

}  // namespace game
