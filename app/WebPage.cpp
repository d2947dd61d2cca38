#include "app/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Clock.h"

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

std::function<game::PhotoSaveResult(const std::string& pngPath)> PhotoKeeper() {
    return [](const std::string& pngPath) {
        const std::string name = game::PhotoFileName(engine::LocalClock::Global().Now());
        // The page copies the file at once, so the game may reuse its photo file afterwards.
        const int offered = EM_ASM_INT(
            {
                if (!Module.vetOfferPhoto) return 0;
                return Module.vetOfferPhoto(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0;
            },
            pngPath.c_str(), name.c_str());
        game::PhotoSaveResult r;
        r.saved = offered != 0;
        if (r.saved)
            r.path = name;
        else
            r.error = "the page cannot offer the photo " + pngPath;
        return r;
    };
}

#else

void SavesChanged() {}
void ScreenshotWritten(const std::string&) {}
void RunFinished() {}
std::function<game::PhotoSaveResult(const std::string& pngPath)> PhotoKeeper() { return {}; }

#endif

}  // namespace app::web
