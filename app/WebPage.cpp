#include "app/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app::web {

#ifdef __EMSCRIPTEN__

void SavesChanged() {
    // Coalesced in the page: one copy to storage at a time, one more if writes came meanwhile.
    EM_ASM({
        if (Module.vetSavesChanged) Module.vetSavesChanged();
    });
}

void ScreenshotWritten(const std::string& path) {
    EM_ASM(
        {
            if (Module.vetScreenshot) Module.vetScreenshot(UTF8ToString($0));
        },
        path.c_str());
}

void RunFinished() {
    EM_ASM({
        if (Module.vetFinished) Module.vetFinished();
    });
}

#else

void SavesChanged() {}
void ScreenshotWritten(const std::string&) {}
void RunFinished() {}

#endif

}  // namespace app::web
