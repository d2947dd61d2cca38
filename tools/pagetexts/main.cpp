// vet_pagetexts: writes the browser page's own notices from the string table, so the page
// shows them in every language the game has even where the game itself cannot start (a
// browser without WebAssembly, a second tab). Run by the browser build.
//   vet_pagetexts OUT.js
// OUT.js sets window.vetPageTexts to {"<language code>": {"title", "unsupported", "otherTab",
// "savesLost"}, ...}, the languages in the game's order (English, the fallback, first).
#include <cstdio>
#include <string>

#include "game/text/Language.h"
#include "game/text/Texts.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vet_pagetexts OUT.js\n");
        return 2;
    }
    std::string js = "window.vetPageTexts = {\n";
    for (size_t l = 0; l < game::kLanguageCount; ++l) {
        js += "  " + Quoted(std::string(game::kLanguages[l].code)) + ": {";
        js += "\"title\": " + Quoted(game::Tr(game::TextId::WindowTitle, l));
        js += ", \"unsupported\": " + Quoted(game::Tr(game::TextId::PageUnsupported, l));
        js += ", \"otherTab\": " + Quoted(game::Tr(game::TextId::PageOtherTab, l));
        js += ", \"savesLost\": " + Quoted(game::Tr(game::TextId::PageSavesLost, l));
        js += l + 1 < game::kLanguageCount ? "},\n" : "}\n";
    }
    js += "};\n";
    std::FILE* f = std::fopen(argv[1], "wb");
    bool written = f && std::fwrite(js.data(), 1, js.size(), f) == js.size();
    if (f && std::fclose(f) != 0) written = false;
    if (!written) {
        std::fprintf(stderr, "vet_pagetexts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
