// Turning sprite sources into pixels: SVG rasterised at a requested size, PNG decoded,
// emoji glyphs rendered from the colour emoji font; plus the small surface operations the
// canvas and the text renderer share (scaling, alpha compositing, edge bleeding).
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

struct Sprite;

// The SVG sprite's document fitted inside w × h pixels (aspect kept). Null on failure.
SDL_Surface* RasteriseSvg(const Sprite& sprite, int w, int h);
// The PNG file of the sprite, decoded. Null on failure.
SDL_Surface* LoadPng(const std::string& path);
// The emoji at the colour font's fixed strike, with the font's side bearings cut off so a
// single emoji comes out square (128 × 128 for Noto Color Emoji). Null on failure.
SDL_Surface* RenderEmoji(const std::string& utf8);
// A 4 × 4 magenta and white checker, drawn in place of pictures that cannot be made.
SDL_Surface* MakeChecker();

// A new ARGB8888 copy of `src` scaled to w × h; halves first when shrinking a lot so that
// small results do not alias.
SDL_Surface* ScaleSurface(SDL_Surface* src, int w, int h);
// Composites `src` over `dst` (both ARGB8888, straight alpha) with its top left at (x, y).
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y);
// Gives fully transparent pixels the colour of their visible neighbours, so that linear
// filtering at the edges of a picture does not darken them.
void BleedEdges(SDL_Surface* surface);

}  // namespace engine
