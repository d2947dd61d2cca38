// The fonts text is drawn with: a main font (DejaVu Sans Bold), a CJK font (Noto Sans CJK)
// and the colour emoji font (Noto Color Emoji). Opened on first use and shared by every
// canvas of the process; a missing file is reported once and the next candidate is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontRole { Main, Cjk, Emoji };

struct FontFile {
    std::string path;    // a data name ("fonts/main.ttf") or an absolute path
    long faceIndex = 0;  // face inside a .ttc collection
};

// Candidate files for each role, in order of preference.
struct FontFiles {
    std::vector<FontFile> main, cjk, emoji;
};

class Fonts {
public:
    // The game's own fonts in the data folder ("fonts/main.ttf", "fonts/cjk.otf",
    // "fonts/emoji.ttf"), cut at build time to the characters its sources contain, then
    // the full Debian files as fallbacks. A text from elsewhere needs SystemFiles.
    static FontFiles DefaultFiles();
    // The full fonts of the Debian packages only.
    static FontFiles SystemFiles();
    // Replaces the candidate files and closes every opened font. Text a canvas has already
    // drawn stays in its cache until Canvas2D::ClearCache.
    static void SetFiles(FontFiles files);

    // The font of a role set to `pixelSize` pixels per em, or nullptr when no candidate of
    // that role can be opened or SDL_ttf cannot be loaded (so a font means sdl::Ttf() is
    // there). The emoji font is a bitmap font with one fixed strike: its size is ignored (see
    // EmojiStrikeHeight).
    static TTF_Font* Get(FontRole role, int pixelSize);
    static bool Provides(FontRole role, uint32_t codepoint);
    // Height in pixels of the emoji font's only strike (128 for Noto Color Emoji); 0 if missing.
    static int EmojiStrikeHeight();
};

}  // namespace engine
