// A photo of the frame as it is drawn right now: the active scenes rendered offscreen and
// written as a PNG file, for the game's own keepsake photos (not the --screenshot option,
// which the loop takes between frames).
#pragma once

#include <string>

namespace engine {

// Renders the current scenes at width × height pixels (the 1280×720 frame, scaled) and writes
// them to path. False, with an error line in the log, when the surface or the file fails.
bool SaveFramePhoto(const std::string& path, int width = 1280, int height = 720);

}  // namespace engine
