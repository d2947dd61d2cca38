// Script files from arbitrary bytes: the parser either refuses the text with one line naming
// the file and line, or returns actions whose times rise and whose numbers are usable.
#include <cmath>
#include <string>

#include "FuzzTarget.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto actions = app::ParseScriptText(text, "fuzz.txt", error);
    if (!actions) {
        FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0);
        FUZZ_CHECK(error.find('\n') == std::string::npos && error.find('\0') == std::string::npos);
        return 0;
    }
    double last = 0;
    for (const app::Action& a : *actions) {
        FUZZ_CHECK(std::isfinite(a.time) && a.time >= last);
        last = a.time;
        FUZZ_CHECK(std::isfinite(a.seconds) && a.seconds >= 0 && a.seconds < 1e9);
        FUZZ_CHECK(std::isfinite(a.point.x) && std::isfinite(a.point.y));
        FUZZ_CHECK(a.line >= 1);
    }
    return 0;
}
