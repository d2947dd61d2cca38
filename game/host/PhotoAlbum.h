// Where the desktop keeps the photos a child takes of a cured patient: the user's pictures
// folder (XDG_PICTURES_DIR, else ~/Pictures), in a "Vet Clinic" subfolder, one PNG a photo,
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

// The folder photos go to: $XDG_PICTURES_DIR/Vet Clinic, else $HOME/Pictures/Vet Clinic;
// empty when neither variable is set.
std::string PhotoFolder();

// Copies the PNG file at pngPath into `folder` (made when missing) as
// "Vet Clinic YYYY-MM-DD HH-MM-SS.png", or with " 2", " 3", ... before the extension when
// that name is taken. The file is created exclusively, so no existing file is ever replaced.
PhotoSaveResult SavePhotoTo(const std::string& folder, const std::string& pngPath, const engine::DateTime& takenAt);

}  // namespace game
