/*
 * Makes ARGB8888 surfaces from SVG text, PNG files and emoji, and holds the scaling and pixel
 * loops that work on them. SVG and PNG loading goes through ImageLibrary and emoji through the
 * font library, and ToArgb then brings the result to the one format that Row, BlendOver and
 * BleedEdges expect. A returned surface belongs to the caller, who must free it; null means
 * failure.
 */
#include "render/Raster.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/data/DataFiles.h"
#include "engine/render/Sprite.h"
#include "platform/SdlLibraries.h"
#include "render/Fonts.h"

namespace engine {

namespace {

// Takes ownership of s: it comes back as it is when the format already fits, otherwise it is freed
// even if the conversion fails. Callers must go on with the result only.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// SDL_image with its PNG loader started, or null (with SDL's error set) when it is missing.
const sdl::ImageFunctions* ImageLibrary() {
    const sdl::ImageFunctions* img = sdl::Image();
    if (!img) {
        SDL_SetError("SDL_image is not available");
        return nullptr;
    }
    // Pictures may be loaded from several threads; call_once starts the loader once and makes the
    // others wait until that is done.
    static std::once_flag pngStarted;
    std::call_once(pngStarted, [img] { img->Init(IMG_INIT_PNG); });
    return img;
}

}  // namespace

SDL_Surface* RasteriseSvg(const Sprite& sprite, int w, int h) {
    std::shared_ptr<const std::string> document;
    const std::string* text = &sprite.source;
    if (!sprite.IsInlineSvg()) {
        // Holds the shared text until the function returns, since the stream below only points
        // into it and makes no copy.
        document = SvgDocument(sprite);
        text = document.get();
    }
    const sdl::ImageFunctions* img = ImageLibrary();
    if (!img) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), int(text->size()));
    if (!rw) return nullptr;
    // A size of 0 would tell the loader to derive that side from the other, so both are at least
    // 1. The loader leaves the stream open, hence the close after it.
    SDL_Surface* s = img->LoadSizedSVG_RW(rw, std::max(1, w), std::max(1, h));
    SDL_RWclose(rw);
    return ToArgb(s);
}

SDL_Surface* LoadPng(const std::string& path) {
    const sdl::ImageFunctions* img = ImageLibrary();
    if (!img) return nullptr;
    SDL_RWops* rw = DataFiles::Open(path);
    if (!rw) return nullptr;
    // The 1 makes the loader close the stream itself, also when decoding fails.
    SDL_Surface* s = ToArgb(img->Load_RW(rw, 1));
    if (s) BleedEdges(s);
    return s;
}

SDL_Surface* RenderEmoji(const std::string& utf8) {
    TTF_Font* font = Fonts::Get(FontRole::Emoji, 0);
    if (!font || utf8.empty()) return nullptr;
    SDL_Surface* glyphs = ToArgb(sdl::Ttf()->RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyphs) return nullptr;
    // Each glyph cell is wider than tall (136 × 128 for Noto Color Emoji); the picture sits
    // in the middle, so the side bearings of the cell are cut off.
    int advance = 0;
    sdl::Ttf()->GlyphMetrics32(font, 0x1F600, nullptr, nullptr, nullptr, nullptr, &advance);
    // With an advance of 136 and a height of 128 the margin is 4: one emoji goes from 136 to 128
    // wide, two from 272 to 264. If the metrics call fails, advance stays 0 and nothing is cut.
    // The upper bound leaves at least one column.
    int margin = std::clamp((advance - glyphs->h) / 2, 0, std::max(0, (glyphs->w - 1) / 2));
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, glyphs->w - 2 * margin, glyphs->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_Rect from{margin, 0, out->w, out->h};
        // Copies colour and alpha unchanged; blending onto the empty surface would darken
        // half-transparent pixels.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, &from, out, nullptr);
        BleedEdges(out);
    }
    SDL_FreeSurface(glyphs);
    return out;
}

SDL_Surface* MakeChecker() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) Row(s, y)[x] = ((x + y) % 2) ? 0xFFFF00FFu : 0xFFFFFFFFu;
    return s;
}

SDL_Surface* ScaleSurface(SDL_Surface* src, int w, int h) {
    if (!src || w < 1 || h < 1) return nullptr;
    SDL_Surface* cur = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    // Neither side goes below its target, so 500 × 300 to 100 × 100 runs 250 × 150, then 125 ×
    // 100, and the last stretch below does the rest.
    while (cur && (cur->w >= 2 * w || cur->h >= 2 * h)) {
        int hw = std::max(w, cur->w / 2), hh = std::max(h, cur->h / 2);
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, hw, hh, 32, SDL_PIXELFORMAT_ARGB8888);
        // If a halving step fails, the last good surface is kept and stretched to the final size
        // in one go.
        if (!half || SDL_SoftStretchLinear(cur, nullptr, half, nullptr) != 0) {
            SDL_FreeSurface(half);
            break;
        }
        SDL_FreeSurface(cur);
        cur = half;
    }
    if (!cur || (cur->w == w && cur->h == h)) return cur;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(cur, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(cur);
    return out;
}

void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    // Clips in source coordinates: with x = -3 the loop starts at source column 3, and a source
    // wholly outside dst gives an empty range.
    int x0 = std::max(0, -x), y0 = std::max(0, -y);
    int x1 = std::min(s->w, dst->w - x), y1 = std::min(s->h, dst->h - y);
    for (int sy = y0; sy < y1; ++sy) {
        const Uint32* in = Row(s, sy);
        Uint32* out = Row(dst, sy + y);
        for (int sx = x0; sx < x1; ++sx) {
            Uint32 sp = in[sx];
            Uint32 sa = sp >> 24;
            if (sa == 0) continue;
            Uint32& dp = out[sx + x];
            Uint32 da = dp >> 24;
            if (sa == 255 || da == 0) {
                dp = sp;
                continue;
            }
            // Straight-alpha "over": weights sa and da·(1−sa), renormalised by the result alpha.
            Uint32 wd = da * (255 - sa) / 255;
            // For sa = 128 over an opaque pixel, wd is 127 and oa 255, so white over black gives
            // 128. oa cannot be 0 here because sa is at least 1.
            Uint32 oa = sa + wd;
            auto mix = [&](int shift) {
                Uint32 sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * wd) / oa) << shift;
            };
            dp = (oa << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    if (s != src) SDL_FreeSurface(s);
}

void BleedEdges(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    // Neighbours are read from this snapshot; reading the surface itself would let colours filled
    // in earlier spread on across the picture.
    std::vector<Uint32> copy(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) std::copy(Row(s, y), Row(s, y) + s->w, copy.begin() + ptrdiff_t(y) * s->w);
    auto at = [&](int x, int y) { return copy[size_t(y) * size_t(s->w) + size_t(x)]; };
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            if (at(x, y) >> 24) continue;
            Uint32 r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= s->w || ny >= s->h) continue;
                    Uint32 p = at(nx, ny);
                    if (!(p >> 24)) continue;
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++n;
                }
            // The alpha byte stays 0, so the pixel remains invisible. Pixels without a visible
            // neighbour keep their old value.
            if (n) row[x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
        }
    }
}

}  // namespace engine
