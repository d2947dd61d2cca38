// The fonts the game ships are cut to its characters at build time. Every text of the
// string table, in every language, is laid out and drawn with the cut fonts alone (no
// system font to fall back on) and each of its characters must come from a font that has
// it: a new text whose glyph the cut lacks would otherwise show a missing-glyph box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/data/DataFiles.h"
#include "game/text/Language.h"
#include "game/text/Texts.h"
#include "render/Fonts.h"
#include "render/TextLayout.h"

namespace {

// Code points of UTF-8 text (the table is valid UTF-8: a broken byte reads as U+FFFD).
std::vector<uint32_t> CodePoints(const std::string& s, size_t begin, size_t end) {
    std::vector<uint32_t> out;
    for (size_t i = begin; i < end;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + size_t(n) > end) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}

struct CutFontsOnly : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(engine::DataFiles::EnsureMounted());
        engine::Fonts::SetFiles({{{"fonts/main.ttf"}}, {{"fonts/cjk.otf"}}, {{"fonts/emoji.ttf"}}});
    }
    void TearDown() override { engine::Fonts::SetFiles(engine::Fonts::DefaultFiles()); }
};

TEST_F(CutFontsOnly, EveryTextInEveryLanguageHasAllItsGlyphs) {
    std::vector<std::string> texts;
    for (size_t id = 0; id < size_t(game::TextId::Count); ++id)
        for (size_t l = 0; l < game::kLanguageCount; ++l)
            // Numbers in the placeholders, as the game fills them.
            texts.push_back(game::TrFormat(game::TextId(id), l, {"7", "8"}));
    for (const game::LanguageInfo& l : game::kLanguages) {
        texts.emplace_back(l.ownName);
        texts.emplace_back(l.shortName);
    }
    // The other marks the game writes around its texts: the clock, the gate's slots and dots.
    texts.emplace_back("0123456789:+/_ ●○");

    int drawn = 0, glyphs = 0, missing = 0;
    std::set<uint32_t> distinct;
    for (const std::string& text : texts) {
        for (const engine::TextRun& run : engine::SplitRuns(text)) {
            for (uint32_t cp : CodePoints(text, run.begin, run.end)) {
                if (cp == '\n') continue;
                ++glyphs;
                distinct.insert(cp);
                if (!engine::Fonts::Provides(run.role, cp)) {
                    ++missing;
                    ADD_FAILURE() << "U+" << std::hex << cp << std::dec << " of \"" << text << "\" is in no cut font";
                }
            }
        }
        const engine::TextLayout layout = engine::LayoutText(text, 40, 600);
        ASSERT_TRUE(layout.hasFont);
        SDL_Surface* surface = engine::RenderTextSurface(layout, text, 0x4A3A4E, 0.5f);
        EXPECT_NE(surface, nullptr) << text;
        if (surface) {
            ++drawn;
            SDL_FreeSurface(surface);
        }
    }
    std::printf("glyph coverage: %d texts drawn, %d glyphs (%zu distinct characters), %d missing\n", drawn, glyphs,
                distinct.size(), missing);
    EXPECT_EQ(missing, 0);
}

}  // namespace
