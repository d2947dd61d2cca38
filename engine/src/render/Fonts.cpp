/*
 * Keeps one open SDL_ttf font per role, opened on first request and shared by later callers. Get,
 * Provides and EmojiStrikeHeight go through Open, which tries the role's candidate files in order
 * and remembers the outcome, failure included. Get then resizes the shared font in place, so a
 * pointer obtained earlier for the same role changes size with it. SetFiles closes the fonts and
 * lets the new list be tried, which invalidates pointers handed out before.
 */
#include "render/Fonts.h"

#include <cstdio>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"
#include "platform/SdlLibraries.h"

namespace engine {

namespace {

const char* RoleName(FontRole role) {
    switch (role) {
        case FontRole::Main:
            return "main";
        case FontRole::Cjk:
            return "CJK";
        case FontRole::Emoji:
            return "emoji";
    }
    return "?";
}

struct Slot {
    TTF_Font* font = nullptr;
    int size = 0;
    // Set before the first attempt, so a role that failed is not searched for again on later
    // calls; CloseAll clears it.
    bool tried = false;
};

struct FontState {
    FontFiles files = Fonts::DefaultFiles();
    Slot slots[3];
    std::set<std::string> reported;
    bool weInitialisedTtf = false;

    ~FontState() {
        // Fonts must be closed while SDL_ttf is still initialised, so this comes before Quit,
        // which runs only if Open did the initialising.
        CloseAll();
        if (weInitialisedTtf) sdl::Ttf()->Quit();
    }
    void CloseAll() {
        for (Slot& s : slots) {
            if (s.font) sdl::Ttf()->CloseFont(s.font);  // a font was opened, so SDL_ttf is there
            s = Slot{};
        }
    }
    void ReportOnce(const std::string& line) {
        // insert's second is false for a line already in the set. The set outlives SetFiles, so a
        // repeated failure stays quiet.
        if (reported.insert(line).second) Log::Write(line);
    }
    const std::vector<FontFile>& Candidates(FontRole role) const {
        return role == FontRole::Main ? files.main : role == FontRole::Cjk ? files.cjk : files.emoji;
    }
    Slot& Open(FontRole role, int size) {
        // The role's value is the index, so it must lie between 0 and 2.
        Slot& slot = slots[int(role)];
        if (slot.tried) return slot;
        slot.tried = true;
        const sdl::TtfFunctions* ttf = sdl::Ttf();
        if (!ttf) {
            ReportOnce("render: SDL_ttf is not available; text is not drawn");
            return slot;
        }
        if (!ttf->WasInit()) {
            if (ttf->Init() != 0) {
                ReportOnce(std::string("render: TTF_Init failed: ") + SDL_GetError());
                return slot;
            }
            weInitialisedTtf = true;
        }
        for (const FontFile& f : Candidates(role)) {
            SDL_RWops* file = DataFiles::Open(f.path);
            if (!file) {
                ReportOnce("render: font file not found: " + DataFiles::PathOf(f.path));
                continue;
            }
            // A bitmap-only font takes the strike index in place of a size.
            int openSize = role == FontRole::Emoji ? 0 : size;
            // The 1 hands the stream to SDL_ttf, which closes it even when opening fails, so
            // moving on to the next candidate leaks nothing.
            slot.font = ttf->OpenFontIndexRW(file, 1, openSize, f.faceIndex);
            if (slot.font) {
                slot.size = size;
                return slot;
            }
            ReportOnce("render: cannot open font " + f.path + ": " + SDL_GetError());
        }
        ReportOnce(std::string("render: no ") + RoleName(role) + " font could be opened; that text falls back");
        return slot;
    }
};

FontState& State() {
    static FontState state;
    return state;
}

}  // namespace

FontFiles Fonts::SystemFiles() {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string noto = "/usr/share/fonts/opentype/noto/";
    // Face 2 of the CJK collections is the Simplified Chinese design.
    return FontFiles{
        {{dejavu + "DejaVuSans-Bold.ttf"}, {dejavu + "DejaVuSans.ttf"}},
        {{noto + "NotoSansCJK-Bold.ttc", 2}, {noto + "NotoSansCJK-Regular.ttc", 2}},
        {{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}},
    };
}

FontFiles Fonts::DefaultFiles() {
    FontFiles files{{{"fonts/main.ttf"}}, {{"fonts/cjk.otf"}}, {{"fonts/emoji.ttf"}}};
    FontFiles system = SystemFiles();
    // Appended after the relative paths, so a system font is opened only when those fail.
    files.main.insert(files.main.end(), system.main.begin(), system.main.end());
    files.cjk.insert(files.cjk.end(), system.cjk.begin(), system.cjk.end());
    files.emoji.insert(files.emoji.end(), system.emoji.begin(), system.emoji.end());
    return files;
}

void Fonts::SetFiles(FontFiles files) {
    FontState& s = State();
    s.CloseAll();
    s.files = std::move(files);
}

TTF_Font* Fonts::Get(FontRole role, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    Slot& slot = State().Open(role, pixelSize);
    if (slot.font && role != FontRole::Emoji && slot.size != pixelSize) {
        // If resizing fails, slot.size keeps the old value and the next Get tries again; the font
        // is still returned at its old size.
        if (sdl::Ttf()->SetFontSize(slot.font, pixelSize) == 0) slot.size = pixelSize;
    }
    return slot.font;
}

bool Fonts::Provides(FontRole role, uint32_t codepoint) {
    // The 32 matters only if the role is not open yet. A later Get for Main at 20 then sees 32 and
    // resizes.
    Slot& slot = State().Open(role, 32);
    return slot.font && sdl::Ttf()->GlyphIsProvided32(slot.font, codepoint);
}

int Fonts::EmojiStrikeHeight() {
    // Get raises the 0 to 1, but emoji fonts open at strike 0 and are never resized, so the height
    // does not depend on it.
    TTF_Font* f = Get(FontRole::Emoji, 0);
    return f ? sdl::Ttf()->FontHeight(f) : 0;
}

}  // namespace engine
