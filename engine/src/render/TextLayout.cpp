/*
 * Turns UTF-8 text into lines of positioned pieces and draws them into one surface. The text is
 * decoded into code points, grouped into clusters that must not be split, and each cluster is
 * given a font role and a break rule. LayoutText settles one line height from the fonts in use,
 * then fills lines segment by segment and closes each through FinishLine, which measures the final
 * pieces. RenderTextSurface works from the byte ranges in that layout, so it must be given the
 * same text that was laid out.
 */
#include "render/TextLayout.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/SdlLibraries.h"
#include "render/Raster.h"

namespace engine {

namespace {

// ---- characters ---------------------------------------------------------------------------

struct CodePoint {
    uint32_t cp;
    size_t begin, end;
};

// Covers the input without gaps: each entry starts where the one before it ended. For the bytes C3
// A9, C3 >> 5 is 6, so the length is 2; the payload 3 is shifted by 6 and joined with 0x29, giving
// 0xE9.
std::vector<CodePoint> Decode(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // A bad lead byte, a bad continuation or a sequence cut off by the end of the text becomes
        // one U+FFFD of a single byte. Decoding resumes at the very next byte, so valid text after
        // the damage is kept.
        if (!ok) {
            cp = 0xFFFD;
            len = 1;
        }
        out.push_back({cp, i, i + size_t(len)});
        i += size_t(len);
    }
    return out;
}

bool InRanges(uint32_t cp, std::initializer_list<std::pair<uint32_t, uint32_t>> ranges) {
    for (auto [lo, hi] : ranges)
        if (cp >= lo && cp <= hi) return true;
    return false;
}

// Decides where lines may break, not which font is used; ChooseRole asks the fonts for that.
bool IsCjk(uint32_t cp) {
    return InRanges(cp, {{0x2E80, 0x303F},
                         {0x3040, 0x9FFF},
                         {0xAC00, 0xD7AF},
                         {0xF900, 0xFAFF},
                         {0xFE30, 0xFE4F},
                         {0xFF00, 0xFFEF},
                         {0x20000, 0x3FFFF}});
}

// Characters of the basic plane that are shown as emoji even without U+FE0F.
bool IsEmojiPresentation(uint32_t cp) {
    if (cp >= 0x1F000 && cp < 0x20000) return true;
    return InRanges(
        cp, {{0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
             {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
             {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
             {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
             {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
             {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}});
}

// Marks that belong to the character before them.
bool IsExtender(uint32_t cp) {
    return InRanges(cp, {{0x0300, 0x036F},
                         {0x1AB0, 0x1AFF},
                         {0x20D0, 0x20FF},
                         {0xFE00, 0xFE0F},
                         {0xFE20, 0xFE2F},
                         {0x1F3FB, 0x1F3FF},
                         {0xE0020, 0xE007F}});
}

bool IsRegionalIndicator(uint32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// Lines never start with these ...
bool IsClosing(uint32_t cp) {
    static constexpr std::u32string_view kClosing =
        U")]}!?,.:;%\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\uFF3D\uFF5D\u300D\u300F\u3011"
        U"\u3015\u3009\u300B\u3017\u3019\u301B\u2019\u201D\u2025\u2026\u30FC\u3005\u309D\u309E\u30FB\uFF70"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
        U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
    return kClosing.find(char32_t(cp)) != std::u32string_view::npos;
}
// ... and never end with these.
bool IsOpening(uint32_t cp) {
    static constexpr std::u32string_view kOpening =
        U"([{\uFF08\uFF3B\uFF5B\u300C\u300E\u3010\u3014\u3008\u300A\u3016\u3018\u301A\u2018\u201C";
    return kOpening.find(char32_t(cp)) != std::u32string_view::npos;
}

enum class Kind { Other, Space, Newline, Breakable };

struct Cluster {
    // The first code point of the cluster; font choice and break rules look at this one alone, not
    // at the marks after it.
    uint32_t base;
    size_t begin, end;
    FontRole role;
    Kind kind;
    bool noBreakBefore, noBreakAfter;
};

// Asks for the font at a fixed size only to learn whether it can be had at all.
bool Available(FontRole role) { return Fonts::Get(role, 16) != nullptr; }

// The role used when the preferred fonts lack a glyph; nullopt when no font exists at all.
bool AnyFont(FontRole& role) {
    for (FontRole r : {FontRole::Main, FontRole::Cjk, FontRole::Emoji})
        if (Available(r)) {
            // Written only on success, so a caller's default role survives when there is no font.
            role = r;
            return true;
        }
    return false;
}

// Tries roles from the most specific wish to the last resort. The order matters: a glyph may exist
// in several fonts, and the first match wins.
FontRole ChooseRole(uint32_t base, bool emojiSequence, bool textPresentation, FontRole previous) {
    if (base == ' ' || base == '\t') {
        // A space after CJK text stays in the CJK font, so that it does not split the run into
        // pieces.
        if (previous == FontRole::Cjk && Available(FontRole::Cjk)) return FontRole::Cjk;
        if (Available(FontRole::Main)) return FontRole::Main;
    }
    // Printable ASCII goes straight to the main font without any glyph lookup.
    if (base < 0x80 && base >= 0x20 && Available(FontRole::Main)) return FontRole::Main;
    // U+2764 alone is not in the emoji table and goes to the main font if that has it; followed by
    // U+FE0F it counts as an emoji sequence and tries the emoji font first. U+FE0E overrides both.
    bool wantEmoji = !textPresentation && (emojiSequence || IsEmojiPresentation(base));
    if (wantEmoji && Fonts::Provides(FontRole::Emoji, base)) return FontRole::Emoji;
    if (Fonts::Provides(FontRole::Main, base)) return FontRole::Main;
    if (Fonts::Provides(FontRole::Cjk, base)) return FontRole::Cjk;
    if (Fonts::Provides(FontRole::Emoji, base)) return FontRole::Emoji;
    FontRole any = FontRole::Main;
    AnyFont(any);
    return any;
}

// Groups code points so that later steps can cut between clusters without tearing a mark, a flag
// or a joined emoji apart.
std::vector<Cluster> Clusters(std::string_view text) {
    std::vector<CodePoint> cps = Decode(text);
    std::vector<Cluster> out;
    FontRole previous = FontRole::Main;
    for (size_t i = 0; i < cps.size();) {
        // A carriage return makes no cluster, so "\r\n" gives exactly one newline.
        if (cps[i].cp == '\r') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool emojiSequence = false, textPresentation = false;
        // Two regional indicators form one flag. Only one pair is taken at a time, so four in a
        // row give two clusters.
        if (IsRegionalIndicator(cps[i].cp) && j < cps.size() && IsRegionalIndicator(cps[j].cp)) {
            ++j;
            emojiSequence = true;
        }
        while (j < cps.size()) {
            uint32_t c = cps[j].cp;
            // A joiner takes the code point after it along. For three emoji linked by two joiners
            // j goes 1, 3, 5 and all five code points become one cluster. A joiner at the very end
            // of the text has nothing to join and ends the loop instead.
            if (c == 0x200D && j + 1 < cps.size()) {
                j += 2;
                emojiSequence = true;
                continue;
            }
            if (!IsExtender(c) && c != 0x20E3) break;
            if (c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF)) emojiSequence = true;
            if (c == 0xFE0E) textPresentation = true;
            ++j;
        }
        uint32_t base = cps[i].cp;
        Cluster c{base, cps[i].begin, cps[j - 1].end, FontRole::Main, Kind::Other, false, false};
        if (base == '\n') {
            c.kind = Kind::Newline;
        } else {
            // A tab is given the role of a space, since it is also measured and drawn as one.
            c.role = ChooseRole(base == '\t' ? ' ' : base, emojiSequence, textPresentation, previous);
            previous = c.role;
            // U+3000 also lies inside the CJK ranges, so the space test has to come first;
            // otherwise it would count as an ordinary breakable character and not be trimmed at
            // line ends.
            if (base == ' ' || base == '\t' || base == 0x3000)
                c.kind = Kind::Space;
            else if (IsCjk(base) || c.role == FontRole::Emoji)
                c.kind = Kind::Breakable;
            c.noBreakBefore = IsClosing(base);
            c.noBreakAfter = IsOpening(base);
        }
        out.push_back(c);
        i = j;
    }
    return out;
}

// Spaces stick to what precedes them, so in "a b" the only break is after the space. The space
// rules come before the punctuation rules: a closing bracket may start a line if a space stands
// before it, but not directly after a CJK character. Two clusters of kind Other never part.
bool BreakBetween(const Cluster& a, const Cluster& b) {
    if (b.kind == Kind::Space) return false;
    if (a.kind == Kind::Space) return true;
    if (b.noBreakBefore || a.noBreakAfter) return false;
    return a.kind == Kind::Breakable || b.kind == Kind::Breakable;
}

// ---- measuring ----------------------------------------------------------------------------

struct Measurer {
    std::string_view text;
    int pixelSize;
    float emojiScale;
    bool hasFont;

    int Width(FontRole role, size_t begin, size_t end) const {
        if (end <= begin) return 0;
        // With no font at all, each byte counts as 0.6 of the pixel size: 5 bytes at 20 pixels
        // give 60.
        if (!hasFont) return int(std::lround(float(end - begin) * 0.6f * float(pixelSize)));
        TTF_Font* font = Fonts::Get(role, pixelSize);
        if (!font) return 0;
        std::string s(text.substr(begin, end - begin));
        for (char& ch : s)
            if (ch == '\t') ch = ' ';
        int w = 0, h = 0;
        sdl::Ttf()->SizeUTF8(font, s.c_str(), &w, &h);
        // The emoji font is measured at its own size, so its width has to be brought to line
        // pixels here.
        return role == FontRole::Emoji ? int(std::lround(float(w) * emojiScale)) : w;
    }
    // Width of clusters [from, to) measured run by run.
    int Span(const std::vector<Cluster>& cs, size_t from, size_t to) const {
        // Neighbours of one role are measured in a single call, the same way FinishLine does it,
        // so that kerning between them is counted. An empty range gives 0.
        int w = 0;
        for (size_t i = from; i < to;) {
            size_t j = i + 1;
            while (j < to && cs[j].role == cs[i].role) ++j;
            w += Width(cs[i].role, cs[i].begin, cs[j - 1].end);
            i = j;
        }
        return w;
    }
};

// Appends exactly one line, even for an empty range, which is how blank lines keep their height.
// Trailing spaces are dropped first, so they affect neither the width nor the alignment.
void FinishLine(TextLayout& layout, const std::vector<Cluster>& cs, size_t from, size_t to, const Measurer& m) {
    while (to > from && cs[to - 1].kind == Kind::Space) --to;
    TextLine line;
    if (to > from) {
        line.begin = cs[from].begin;
        line.end = cs[to - 1].end;
        for (size_t i = from; i < to;) {
            size_t j = i + 1;
            while (j < to && cs[j].role == cs[i].role) ++j;
            int w = m.Width(cs[i].role, cs[i].begin, cs[j - 1].end);
            // Each piece starts at the width gathered so far, so pieces adjoin without gaps.
            line.pieces.push_back({cs[i].role, cs[i].begin, cs[j - 1].end, line.width, w});
            line.width += w;
            i = j;
        }
    } else if (from < cs.size()) {
        // A blank line still records where it sits in the text. Past the last cluster there is no
        // such place, and the range stays 0 to 0.
        line.begin = line.end = cs[from].begin;
    }
    layout.lines.push_back(std::move(line));
}

}  // namespace

std::vector<TextRun> SplitRuns(std::string_view utf8) {
    std::vector<TextRun> runs;
    for (const Cluster& c : Clusters(utf8)) {
        if (c.kind == Kind::Newline) continue;
        // Runs merge only when their bytes adjoin. In "a\nb" the skipped newline leaves a gap, so
        // two runs come out even though the role is the same.
        if (!runs.empty() && runs.back().role == c.role && runs.back().end == c.begin)
            runs.back().end = c.end;
        else
            runs.push_back({c.role, c.begin, c.end});
    }
    return runs;
}

TextLayout LayoutText(std::string_view text, int pixelSize, int maxWidth) {
    TextLayout layout;
    layout.pixelSize = std::max(1, pixelSize);
    std::vector<Cluster> cs = Clusters(text);

    FontRole any;
    layout.hasFont = AnyFont(any);
    // Indexed by the numeric value of FontRole, so those values must stay below 3.
    bool used[3] = {false, false, false};
    for (const Cluster& c : cs)
        if (c.kind != Kind::Newline) used[int(c.role)] = true;

    // One line height for the whole block from every font it uses; emoji are scaled to the
    // height of the main (or CJK) font.
    int ascent = 0, descent = 0;
    int textHeight = 0;
    // With only emoji in the text, the main or CJK font still has to supply the height that the
    // emoji are scaled to.
    bool anyText = used[int(FontRole::Main)] || used[int(FontRole::Cjk)];
    for (FontRole r : {FontRole::Main, FontRole::Cjk}) {
        if (!used[int(r)] && textHeight) continue;  // a font the text does not need stays closed
        TTF_Font* f = Fonts::Get(r, layout.pixelSize);
        if (!f) continue;
        // The first font that opens sets the height for emoji, even if the text does not use it.
        // For pure CJK text the main font may give textHeight, while ascent and descent come from
        // the CJK font only.
        if (!textHeight) textHeight = sdl::Ttf()->FontHeight(f);
        if (used[int(r)] || !anyText) {
            ascent = std::max(ascent, sdl::Ttf()->FontAscent(f));
            // SDL_ttf reports the descent as a negative number below the baseline; here it is kept
            // as a positive distance.
            descent = std::max(descent, -sdl::Ttf()->FontDescent(f));
        }
    }
    // Estimate for when neither text font opens: at 20 pixels the height is 23, and if nothing
    // else sets the metrics, the ascent below is 19 and the descent 4.
    if (!textHeight) textHeight = int(std::lround(float(layout.pixelSize) * 1.17f));
    if (TTF_Font* e = used[int(FontRole::Emoji)] ? Fonts::Get(FontRole::Emoji, 0) : nullptr) {
        // For example, a text height of 28 and an emoji font height of 140 give a scale of 0.2,
        // and an emoji ascent of 110 becomes 22.
        layout.emojiScale = float(textHeight) / float(sdl::Ttf()->FontHeight(e));
        ascent = std::max(ascent, int(std::lround(float(sdl::Ttf()->FontAscent(e)) * layout.emojiScale)));
        descent = std::max(descent, int(std::lround(float(-sdl::Ttf()->FontDescent(e)) * layout.emojiScale)));
    }
    if (ascent + descent == 0) {
        ascent = int(std::lround(float(layout.pixelSize) * 0.93f));
        descent = textHeight - ascent;
    }
    layout.ascent = ascent;
    layout.lineHeight = ascent + descent;

    // Holds its own copy of the scale, so it must be built after emojiScale has its final value.
    Measurer m{text, layout.pixelSize, layout.emojiScale, layout.hasFont};
    size_t lineStart = 0;
    int lineWidth = 0;  // of the clusters placed on the current line, trailing spaces included
    size_t i = 0;
    while (i < cs.size()) {
        // The newline itself belongs to no line. A text ending in a newline therefore gets one
        // more blank line from the final FinishLine.
        if (cs[i].kind == Kind::Newline) {
            FinishLine(layout, cs, lineStart, i, m);
            lineStart = ++i;
            lineWidth = 0;
            continue;
        }
        // The next unbreakable segment and the spaces after it.
        size_t j = i + 1;
        while (j < cs.size() && cs[j].kind != Kind::Newline && !BreakBetween(cs[j - 1], cs[j])) ++j;
        // Only the part before the trailing spaces has to fit; the spaces may hang over the edge,
        // since FinishLine cuts them off if the line ends there.
        size_t inkEnd = j;
        while (inkEnd > i && cs[inkEnd - 1].kind == Kind::Space) --inkEnd;
        int segInk = m.Span(cs, i, inkEnd);
        int segAll = segInk + m.Span(cs, inkEnd, j);
        // With a box of 100, a line at 60 and a segment of 45, the sum 105 is too wide and the
        // line is closed before the segment. The test against lineStart avoids a blank line when
        // the segment is already first.
        if (maxWidth > 0 && i > lineStart && lineWidth + segInk > maxWidth) {
            FinishLine(layout, cs, lineStart, i, m);
            lineStart = i;
            lineWidth = 0;
        }
        // An oversized segment has been moved to the start of a line by the step above, so this
        // test catches it there.
        if (maxWidth > 0 && i == lineStart && segInk > maxWidth) {
            // A word longer than the box: break it between characters.
            size_t k = i;
            int w = 0;
            while (k < inkEnd) {
                int cw = m.Span(cs, k, k + 1);
                // Each line takes at least one cluster, even one wider than the box, or the loop
                // would produce blank lines. With a box of 100 and clusters of 40, the third would
                // reach 120 and starts a new line.
                if (k > lineStart && w + cw > maxWidth) {
                    FinishLine(layout, cs, lineStart, k, m);
                    lineStart = k;
                    w = 0;
                }
                w += cw;
                ++k;
            }
            // The rest of the broken word stays open, so the next segment can follow it on the
            // same line.
            lineWidth = w + m.Span(cs, inkEnd, j);
        } else {
            lineWidth += segAll;
        }
        i = j;
    }
    // Closes the last line unconditionally; an empty text thus gives one blank line.
    FinishLine(layout, cs, lineStart, cs.size(), m);

    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = int(layout.lines.size()) * layout.lineHeight;
    return layout;
}

SDL_Surface* RenderTextSurface(const TextLayout& layout, std::string_view text, uint32_t rgb, float alignX) {
    if (!layout.hasFont || layout.width <= 0 || layout.height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent pixels carry the text colour so that filtering at glyph edges stays clean.
    SDL_FillRect(out, nullptr, rgb & 0xFFFFFF);
    SDL_Color color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};

    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        // With a block of 200, a line of 120 and alignX 0.5, the line starts at 40.
        int x0 = int(std::lround(float(layout.width - line.width) * alignX));
        // All fonts of a line share this baseline; each piece is placed by its own font's ascent
        // above it.
        int baseline = int(li) * layout.lineHeight + layout.ascent;
        for (const TextPiece& piece : line.pieces) {
            TTF_Font* font = Fonts::Get(piece.role, layout.pixelSize);
            if (!font) continue;
            std::string s(text.substr(piece.begin, piece.end - piece.begin));
            for (char& ch : s)
                if (ch == '\t') ch = ' ';
            SDL_Surface* glyphs = sdl::Ttf()->RenderUTF8_Blended(font, s.c_str(), color);
            if (!glyphs) continue;
            int ascent = sdl::Ttf()->FontAscent(font);
            if (piece.role == FontRole::Emoji) {
                int w = std::max(1, int(std::lround(float(glyphs->w) * layout.emojiScale)));
                int h = std::max(1, int(std::lround(float(glyphs->h) * layout.emojiScale)));
                // The unscaled glyphs are freed whether or not scaling succeeds; on failure the
                // piece is left out and the rest is still drawn.
                SDL_Surface* scaled = ScaleSurface(glyphs, w, h);
                SDL_FreeSurface(glyphs);
                glyphs = scaled;
                ascent = int(std::lround(float(ascent) * layout.emojiScale));
                if (!glyphs) continue;
            }
            BlendOver(out, glyphs, x0 + piece.x, baseline - ascent);
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

}  // namespace engine
