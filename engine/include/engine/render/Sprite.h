// Sprites: named pictures the game draws (SVG drawings, PNG images, colour emoji glyphs and
// plain tintable rectangles) and the process-wide library that finds them by name.
// An SVG file is read once, when it is registered without a size (its size comes from the
// document) or else when it is first rasterised, and the document is kept; pixels are made
// when the sprite is first drawn, or ahead of it (see Canvas2D).
//
// SVG is rasterised by SDL_image's built-in nanosvg, which draws paths, basic shapes,
// transforms, fill/stroke opacity, group opacity, linear and radial gradients and <style>
// rules, but ignores <use>, clip-path, masks, filters and <text>, and knows only the basic
// colour names (red, green, blue, yellow, cyan, magenta, black, grey, white; others come out grey): write
// colours as #rrggbb and shadows as plain shapes with opacity.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Where a Canvas2D remembers the textures it made for one sprite, so that drawing an
// already rasterised sprite needs no lookup. Not part of the sprite's value: a copied
// sprite gets a fresh identity and an empty slot.
class SpriteCacheSlot {
public:
    SpriteCacheSlot();
    SpriteCacheSlot(const SpriteCacheSlot&);
    SpriteCacheSlot& operator=(const SpriteCacheSlot&);
    uint64_t Id() const { return id_; }

    // Written by the canvas that owns the cached textures: up to kWays of its cache entries
    // (one per size step in use); `epoch` tells it whether they are still alive.
    static constexpr int kWays = 4;
    mutable const void* owner = nullptr;
    mutable uint64_t epoch = 0;
    mutable void* ways[kWays] = {};
    mutable int nextWay = 0;

private:
    uint64_t id_;
};

struct Sprite {
    enum class Kind { Svg, Png, Emoji, Solid };

    std::string name;
    Kind kind = Kind::Solid;
    // Svg: a file path or the SVG text itself (text starts with '<'); Png: a file path;
    // Emoji: the glyph's UTF-8 (one emoji, sequences with joiners included); Solid: empty.
    std::string source;
    // Natural size in reference pixels.
    Vec2 size{100, 100};
    // The point the sprite is placed and turned about, 0..1 inside its rectangle, y down.
    Vec2 pivot{0.5f, 0.5f};

    SpriteCacheSlot cache;
    // Svg read from a file when the sprite was registered (to learn its size): the document,
    // so that rasterising it reads no file. Null for a file registered with its size.
    std::shared_ptr<const std::string> svgText;

    bool IsInlineSvg() const;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Natural sizes chosen when the caller gives none (Vec2{} means "work it out").
constexpr Vec2 kEmojiNaturalSize{128, 128};
constexpr Vec2 kSolidNaturalSize{100, 100};
constexpr Vec2 kUnknownNaturalSize{100, 100};

// Natural size of an SVG document from the root element's width/height (px, or mm/cm/in/pt
// at 96 dpi), falling back to its viewBox. Returns {0,0} when neither is there.
Vec2 SvgNaturalSize(std::string_view svgText);
// Pixel size of a PNG file from its header; {0,0} when the file is missing or not a PNG.
Vec2 PngNaturalSize(const std::string& path);

// The document of an SVG sprite: its inline text, the text read at registration, or else its
// file, read on the first call and kept for the process (safe from any thread). A file that
// cannot be read gives the plain placeholder tile, with one log line.
std::shared_ptr<const std::string> SvgDocument(const Sprite& sprite);

class SpriteLibrary {
public:
    // The one library of the process.
    static SpriteLibrary& Global();

    // Adds or replaces the sprite of that name.
    SpriteRef Register(Sprite sprite);
    // `path` is a data name ("art/items/x.svg", see DataFiles) or an absolute path. `size`
    // {0,0} means: from the document / file / default. An SVG file given its size is not read
    // until it is drawn. An SVG file that cannot be read is reported on the log once and drawn
    // as a plain placeholder tile; a PNG that cannot be read draws the checker stand-in.
    SpriteRef AddSvgFile(std::string name, std::string path, Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f});
    SpriteRef AddSvgText(std::string name, std::string svg, Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f});
    SpriteRef AddPng(std::string name, std::string path, Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f});
    SpriteRef AddEmoji(std::string name, std::string utf8, Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f});
    SpriteRef AddSolid(std::string name, Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f});

    // The sprite of that name. A missing name gives a magenta and white checker stand-in
    // that carries the asked-for name (so code comparing sprite names still behaves), and
    // one log line per missing name for the life of the library (Clear starts over).
    SpriteRef Find(std::string_view name);
    bool Contains(std::string_view name) const;
    // Forgets every sprite, every reported missing name and every SVG document read.
    void Clear();

    // The checker picture stand-ins are drawn with, as SVG text.
    static const std::string& StandInSvg();
    // The plain tile drawn for a picture whose file is missing, as SVG text.
    static const std::string& PlaceholderSvg();

private:
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::map<std::string, SpriteRef, std::less<>> standIns_;
};

}  // namespace engine
