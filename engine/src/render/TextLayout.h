// Text layout for the canvas: splits UTF-8 into runs by the font that has the glyphs
// (main, CJK, colour emoji), breaks lines at '\n' and by word wrap (Chinese and Japanese
// between any two characters, never before closing punctuation), and renders the laid-out
// lines into one surface. Works in output pixels; Canvas2D converts to logical pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "render/Fonts.h"

struct SDL_Surface;

namespace engine {

struct TextPiece {
    FontRole role;
    size_t begin, end;  // byte range in the source text
    int x, width;       // within the line, in pixels
};

struct TextLine {
    size_t begin = 0, end = 0;  // byte range without the trailing spaces
    int width = 0;
    std::vector<TextPiece> pieces;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int pixelSize = 0;
    int width = 0, height = 0;  // of the whole block
    int lineHeight = 0, ascent = 0;
    float emojiScale = 1;  // emoji strike pixels to line pixels
    bool hasFont = true;   // false: no font at all could be opened; sizes are estimates
};

// Runs of consecutive characters that share a font, over the whole text.
struct TextRun {
    FontRole role;
    size_t begin, end;
};
std::vector<TextRun> SplitRuns(std::string_view utf8);

// `maxWidth` <= 0 disables word wrap (only '\n' breaks lines).
TextLayout LayoutText(std::string_view utf8, int pixelSize, int maxWidth);

// The laid-out text as an ARGB surface of layout.width × layout.height, glyphs in the colour
// `rgb` (0xRRGGBB, alpha comes from the caller's tint), each line placed at `alignX`
// (0 left, 0.5 centre, 1 right) of the block. Emoji keep their own colours. Null when the
// layout has no font or is empty. The caller frees the surface.
SDL_Surface* RenderTextSurface(const TextLayout& layout, std::string_view utf8, uint32_t rgb, float alignX);

}  // namespace engine
