// What the browser build tells its page (app/web/page.js), and nothing on the desktop:
// that the saves changed (the page copies them to the browser's lasting storage), that a
// screenshot was written (a test page sends it to its server), that a run has ended, and a
// photo the player keeps (the page offers it to the tablet's share sheet or downloads it).
#pragma once

#include <functional>
#include <string>

#include "game/host/PhotoAlbum.h"

namespace app::web {

void SavesChanged();
void ScreenshotWritten(const std::string& path);
void RunFinished();
// In the browser: hands the PNG at pngPath to the page under the name the desktop would give
// it. Empty on the desktop, where photos go to the pictures folder.
std::function<game::PhotoSaveResult(const std::string& pngPath)> PhotoKeeper();

}  // namespace app::web
