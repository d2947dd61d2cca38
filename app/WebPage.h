// What the browser build tells its page (app/web/index.html), and nothing on the desktop:
// that the saves changed (the page copies them to the browser's lasting storage), that a
// screenshot was written (a test page sends it to its server), and that a run has ended.
#pragma once

#include <string>

namespace app::web {

void SavesChanged();
void ScreenshotWritten(const std::string& path);
void RunFinished();

}  // namespace app::web
