/*
 * Keeps sprites by name and works out a natural size, from the SVG text or the PNG header, when
 * the caller gives none. The Add functions settle the size, build a Sprite and pass it to
 * Register; Find returns the registered sprite, or a checker made for the unknown name.
 * SvgDocument gives the text to draw, either from the sprite itself or from a store of read files
 * that several threads may use under its mutex. The maps of sprites have no lock, so calls that
 * change them, Find among them, must not overlap with others. An SVG file that cannot be read
 * becomes a plain tile and a log line, not a failed call.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL_rwops.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/DataFiles.h"

namespace engine {

namespace {
// Ids start at 1, and the counter is atomic so that sprites may be made on several threads at
// once.
uint64_t NextSpriteId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

SpriteCacheSlot::SpriteCacheSlot() : id_(NextSpriteId()) {}
// A copy may later be given other content, so it takes an id of its own and does not take over the
// cached pointers.
SpriteCacheSlot::SpriteCacheSlot(const SpriteCacheSlot&) : id_(NextSpriteId()) {}
SpriteCacheSlot& SpriteCacheSlot::operator=(const SpriteCacheSlot&) {
    // The sprite now holds other content: it must not reuse textures made for the old one.
    id_ = NextSpriteId();
    // No remembered pointer may outlast the change of content, so the slot goes back to empty.
    owner = nullptr;
    epoch = 0;
    for (void*& w : ways) w = nullptr;
    nextWay = 0;
    return *this;
}

// The first character that is not white space decides: '<' means SVG text, anything else a path.
// An empty source counts as a path.
bool Sprite::IsInlineSvg() const {
    for (char c : source) {
        // Bytes of UTF-8 text can be negative as plain char, which isspace does not accept; hence
        // the cast.
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        return c == '<';
    }
    return false;
}

// ---- natural sizes ----------------------------------------------------------------------

namespace {

// Value of attribute `name` inside the tag text `tag` (between '<svg' and '>').
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Tries each place where the name occurs until one is a whole attribute, with a space before
    // it and '=' after. In `stroke-width="2" width="40"` the first "width" follows a '-', so it is
    // passed over and 40 is returned.
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool startsWord = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // stand inside.
                size_t end = tag.find(tag[p], p + 1);
                if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// A length in px; nullopt for percentages or anything unreadable.
std::optional<float> Length(std::string_view text) {
    // strtof needs a terminated string, which a string_view does not promise.
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Zero and negative lengths count as unreadable, so that SvgNaturalSize can fall back to the
    // viewBox.
    if (end == s.c_str() || v <= 0) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return v;
    // The factors follow CSS, with 96 px to the inch: 72pt gives 96 and 2in gives 192.
    if (unit == "pt") return v * 96.f / 72.f;
    if (unit == "pc") return v * 16.f;
    if (unit == "mm") return v * 96.f / 25.4f;
    if (unit == "cm") return v * 96.f / 2.54f;
    if (unit == "in") return v * 96.f;
    return std::nullopt;
}

}  // namespace

Vec2 SvgNaturalSize(std::string_view svg) {
    size_t open = std::string_view::npos;
    for (size_t p = svg.find("<svg"); p != std::string_view::npos; p = svg.find("<svg", p + 4)) {
        // Only a space or '>' after "<svg" makes it the root tag; a longer tag name or text that
        // ends here does not match.
        char next = p + 4 < svg.size() ? svg[p + 4] : '\0';
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>') {
            open = p;
            break;
        }
    }
    if (open == std::string_view::npos) return {};
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return {};
    std::string_view tag = svg.substr(open + 4, close - open - 4);

    std::optional<float> w, h;
    if (auto a = Attribute(tag, "width")) w = Length(*a);
    if (auto a = Attribute(tag, "height")) h = Length(*a);
    float vbW = 0, vbH = 0;
    if (auto vb = Attribute(tag, "viewBox")) {
        std::string s(*vb);
        // A viewBox may separate its numbers with commas: "0,0,24,24" becomes "0 0 24 24" for
        // sscanf.
        for (char& c : s)
            if (c == ',') c = ' ';
        float x, y;
        // A partial read may already have set the width, so both are cleared.
        if (std::sscanf(s.c_str(), "%f %f %f %f", &x, &y, &vbW, &vbH) != 4) vbW = vbH = 0;
    }
    // Both attributes win over the viewBox. With only one, the viewBox gives the aspect: width 50
    // and a viewBox of 100 × 200 make 50 × 100. An empty result tells the caller that the size is
    // unknown.
    if (w && h) return {*w, *h};
    if (vbW > 0 && vbH > 0) {
        if (w) return {*w, *w * vbH / vbW};
        if (h) return {*h * vbW / vbH, *h};
        return {vbW, vbH};
    }
    return {};
}

// Reads only the first 24 bytes: the 8-byte signature, the length and type of the first chunk,
// then width at byte 16 and height at byte 20. No pixels are decoded.
Vec2 PngNaturalSize(const std::string& path) {
    SDL_RWops* in = DataFiles::Open(path);
    if (!in) return {};
    unsigned char head[24];
    const size_t got = SDL_RWread(in, head, 1, sizeof head);
    SDL_RWclose(in);
    if (got != sizeof head) return {};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return {};
    auto be32 = [&](int at) {
        // PNG stores numbers with the high byte first. Each byte is widened before the shift,
        // since a shift by 24 could overflow a signed int.
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    return {float(be32(16)), float(be32(20))};
}

// ---- library ------------------------------------------------------------------------------

SpriteLibrary& SpriteLibrary::Global() {
    static SpriteLibrary library;
    return library;
}

SpriteRef SpriteLibrary::Register(Sprite sprite) {
    // The name is copied first because the sprite is moved from on the next line.
    std::string key = sprite.name;
    auto ref = std::make_shared<const Sprite>(std::move(sprite));
    // A name registered again replaces the entry; references handed out earlier keep the old
    // sprite alive.
    sprites_[key] = ref;
    standIns_.erase(key);
    return ref;
}

namespace {
Sprite Make(std::string name, Sprite::Kind kind, std::string source, Vec2 size, Vec2 pivot) {
    Sprite s;
    s.name = std::move(name);
    s.kind = kind;
    s.source = std::move(source);
    s.size = size;
    s.pivot = pivot;
    return s;
}
// One side of zero or less is enough: {50, 0} asks for the natural size, and the 50 is dropped
// too.
bool Unset(Vec2 size) { return size.x <= 0 || size.y <= 0; }
}  // namespace

namespace {
std::string MissingSvgLine(const std::string& path, const std::string& sprite) {
    return "render: cannot read SVG file '" + DataFiles::PathOf(path) + "' for sprite '" + sprite +
           "'; drawing a plain placeholder";
}

// SVG files read on first use, by the file they were read from (a test may mount another data
// folder holding the same names).
struct ReadDocuments {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> byFile;
};
// Never destroyed: the raster workers, which live as long as the process, may still be reading
// a document while the program's statics are torn down at exit.
ReadDocuments& Documents() {
    static ReadDocuments* documents = new ReadDocuments();
    return *documents;
}
}  // namespace

std::shared_ptr<const std::string> SvgDocument(const Sprite& sprite) {
    if (sprite.svgText) return sprite.svgText;
    if (sprite.IsInlineSvg()) return std::make_shared<const std::string>(sprite.source);
    // The key is the resolved path, so the same name under another data folder is a different
    // entry.
    const std::string file = DataFiles::PathOf(sprite.source);
    ReadDocuments& documents = Documents();
    {
        std::lock_guard<std::mutex> lock(documents.mutex);
        if (auto it = documents.byFile.find(file); it != documents.byFile.end()) return it->second;
    }
    // Read outside the lock, so that workers rasterising other pictures do not wait for it;
    // two reading the same file at once keep the first one's text.
    auto read = DataFiles::ReadText(sprite.source);
    const bool missing = !read;
    // The placeholder is stored like any text, so a missing file is not looked for again until
    // Clear.
    auto text = std::make_shared<const std::string>(missing ? SpriteLibrary::PlaceholderSvg() : std::move(*read));
    std::lock_guard<std::mutex> lock(documents.mutex);
    // emplace keeps an entry that is already there. Both threads then return the same text, and
    // only the one that added it logs the missing file.
    auto [it, added] = documents.byFile.emplace(file, std::move(text));
    if (added && missing) Log::Error(MissingSvgLine(sprite.source, sprite.name));
    return it->second;
}

SpriteRef SpriteLibrary::AddSvgFile(std::string name, std::string path, Vec2 size, Vec2 pivot) {
    // With a size given, the file is not opened here; SvgDocument reads it on first use and
    // reports it then if it is missing.
    if (!Unset(size)) return Register(Make(std::move(name), Sprite::Kind::Svg, std::move(path), size, pivot));
    auto text = DataFiles::ReadText(path);
    if (!text) {
        // A picture missing from the data: reported here, once, and drawn as a plain tile.
        Log::Error(MissingSvgLine(path, name));
        size = kUnknownNaturalSize;
        // The source is now the placeholder's text instead of the path, so SvgDocument takes it as
        // inline and does not try the file again.
        return Register(Make(std::move(name), Sprite::Kind::Svg, PlaceholderSvg(), size, pivot));
    }
    size = SvgNaturalSize(*text);
    if (Unset(size)) {
        Log::Write("render: SVG file '" + path + "' has no width/height or viewBox; sprite '" + name +
                   "' uses 100x100");
        size = kUnknownNaturalSize;
    }
    Sprite sprite = Make(std::move(name), Sprite::Kind::Svg, std::move(path), size, pivot);
    // The text was read for its size anyway; keeping it saves SvgDocument a second read.
    sprite.svgText = std::make_shared<const std::string>(std::move(*text));
    return Register(std::move(sprite));
}

SpriteRef SpriteLibrary::AddSvgText(std::string name, std::string svg, Vec2 size, Vec2 pivot) {
    if (Unset(size)) {
        size = SvgNaturalSize(svg);
        if (Unset(size)) {
            Log::Write("render: SVG of sprite '" + name + "' has no width/height or viewBox; it uses 100x100");
            size = kUnknownNaturalSize;
        }
    }
    // The text itself becomes the source, so it must begin with '<' after any white space, or it
    // would be taken for a path.
    return Register(Make(std::move(name), Sprite::Kind::Svg, std::move(svg), size, pivot));
}

SpriteRef SpriteLibrary::AddPng(std::string name, std::string path, Vec2 size, Vec2 pivot) {
    if (Unset(size)) {
        size = PngNaturalSize(path);
        if (Unset(size)) {
            // The sprite is still registered with its path; only the size is made up.
            Log::Error("render: cannot read PNG file '" + path + "' for sprite '" + name + "'");
            size = kUnknownNaturalSize;
        }
    }
    return Register(Make(std::move(name), Sprite::Kind::Png, std::move(path), size, pivot));
}

SpriteRef SpriteLibrary::AddEmoji(std::string name, std::string utf8, Vec2 size, Vec2 pivot) {
    if (Unset(size)) size = kEmojiNaturalSize;
    return Register(Make(std::move(name), Sprite::Kind::Emoji, std::move(utf8), size, pivot));
}

SpriteRef SpriteLibrary::AddSolid(std::string name, Vec2 size, Vec2 pivot) {
    if (Unset(size)) size = kSolidNaturalSize;
    return Register(Make(std::move(name), Sprite::Kind::Solid, {}, size, pivot));
}

SpriteRef SpriteLibrary::Find(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (auto it = standIns_.find(name); it != standIns_.end()) return it->second;
    Log::Write("render: sprite '" + std::string(name) + "' is not registered; drawing a checker stand-in");
    auto standIn = std::make_shared<const Sprite>(
        Make(std::string(name), Sprite::Kind::Svg, StandInSvg(), kUnknownNaturalSize, {0.5f, 0.5f}));
    standIns_.emplace(std::string(name), standIn);
    return standIn;
}

bool SpriteLibrary::Contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

void SpriteLibrary::Clear() {
    sprites_.clear();
    standIns_.clear();
    std::lock_guard<std::mutex> lock(Documents().mutex);
    // Workers holding a document keep it alive through their shared_ptr; only the store lets go of
    // it.
    Documents().byFile.clear();
}

const std::string& SpriteLibrary::StandInSvg() {
    static const std::string svg = [] {
        std::string s =
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 4 4'>"
            "<rect width='4' height='4' fill='#ffffff'/>";
        // Row 0 starts at x = 1 and row 1 at x = 0, which gives the checker with white in the top
        // left corner.
        for (int y = 0; y < 4; ++y)
            for (int x = (y + 1) % 2; x < 4; x += 2)
                s += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) +
                     "' width='1' height='1' fill='#ff00ff'/>";
        return s + "</svg>";
    }();
    return svg;
}

const std::string& SpriteLibrary::PlaceholderSvg() {
    // The stroke lies half on each side of the edge, so it reaches from 2 to 98 and stays inside
    // the picture.
    static const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
        "<rect x='4' y='4' width='92' height='92' rx='14' fill='#e6e1d8' stroke='#b8b0a4' stroke-width='4'/>"
        "</svg>";
    return svg;
}

}  // namespace engine
