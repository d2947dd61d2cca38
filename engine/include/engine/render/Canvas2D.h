// The 2D drawing backend: sprites as textured quads (with user-interface fills), text with
// font fallback, and plain rectangles, onto one SDL_Renderer in logical 1280×720 pixels.
// Pictures are made on first draw and kept in a per-canvas texture cache with a byte
// budget; drawing an already cached sprite costs no allocation and no lookup by name.
//
// Choices the canvas makes:
// - SVG sprites are rasterised at the scale they are drawn at (quad size × output scale
//   against the natural size), rounded up to steps of 25% from 1× (…, 0.8, 1, 1.25, 1.5625, …)
//   so a sprite drawn at its natural size on a 1280×720 output is pixel exact and an animated
//   scale makes at most a few textures. PNG and emoji are made once at their own size.
// - Textures are filtered linearly; fully transparent edge pixels are given their
//   neighbours' colour so scaled pictures get no dark fringe.
// - Text colour is baked into the text's texture (emoji keep theirs); its alpha is applied
//   when drawing, so fading text is not re-rendered. Text overflowing its box is drawn
//   anyway, placed by the alignment (centred text overflows on both sides).
// - A positive rotation turns counter-clockwise on screen (see Quad::Rotated).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

struct DrawRecording;
struct RecordedDraw;

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Canvas2D {
public:
    // Enough for the screen shown, the next one made ahead and the pop-ups and panels they
    // open; a window's memory stays within some tens of megabytes of a bare SDL window's.
    static constexpr size_t kDefaultTextureBudget = size_t(48) << 20;

    // Draws onto `renderer`, which must outlive the canvas.
    explicit Canvas2D(SDL_Renderer* renderer);
    ~Canvas2D();
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }

    void Clear(Color color);

    // The sprite mapped onto the quad, its colours and alpha multiplied by `tint`.
    void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, const Fill& fill = {});
    // An untextured quad.
    void FillQuad(const Quad& quad, Color color);
    // Makes the texture DrawSprite would need for drawing `sprite` `size` logical pixels
    // large, without drawing: big SVG pictures take tens of milliseconds to rasterise, which
    // a loading step can spend ahead of the first frame that shows them.
    void Prewarm(const Sprite& sprite, Vec2 size);

    // A pass ahead of a frame's drawing: between BeginGather and EndGather nothing is drawn,
    // and DrawSprite only notes the SVG pictures the frame lacks at the sizes it draws them.
    // EndGather rasterises all of them at once on worker threads and uploads them here, so a
    // screen full of new art costs about its largest picture instead of the sum of them all.
    void BeginGather();
    void EndGather();
    // Remembers a summary of the frame's draw list; true when it differs from the last one
    // (new things on screen, which may bring pictures not made yet).
    bool DrawListChanged(uint64_t signature);

    // Preparing pictures in the background, for a screen that is not shown yet: between
    // BeginPrepare and EndPrepare nothing is drawn, and DrawSprite notes the pictures not made
    // yet at the sizes it would draw them. EndPrepare hands the SVG ones to the worker threads
    // and returns at once. Each UploadPrepared call then makes textures of finished pictures
    // (and makes the PNG and emoji ones, which need this thread) until about `budgetMs` has
    // been spent, at least one. A draw or gathering pass that needs a picture still being
    // prepared takes that one: it waits for a worker that has started it, or makes it itself.
    // Preparing never evicts a texture drawn since the last frame began (its Clear) or since
    // BeginPrepare; a picture that finds no room is dropped and made on first draw as usual.
    void BeginPrepare();
    void EndPrepare();
    void UploadPrepared(double budgetMs);
    // Pictures noted for preparing that are not uploaded, taken or dropped yet.
    size_t PreparingCount() const;
    // With this on (a window's canvas), a sprite drawn at a size step not made yet is drawn
    // from the texture of its nearest step already made, while the right one is prepared in
    // the background and used from the frame it is uploaded: a pop-up bouncing in or a card
    // sliding to its size costs no frame. Only a sprite with no texture at all is made at
    // once. Off, every picture is made at its drawn size before it is drawn (screenshots).
    void SetDrawNearSizesMeanwhile(bool on) { nearSizesMeanwhile_ = on; }
    // Draws a tiny blended fill that the next Clear covers. A software GL driver compiles the
    // code for each kind of drawing the first time it is drawn, several milliseconds that a
    // screen's first frame would otherwise pay; the splash's pictures are textured, so the
    // first plain fill came with the main menu.
    void WarmUpPipelines();
    // Takes over the pictures `other` is preparing (a canvas without a renderer that began
    // them before this one's window existed); they are uploaded here as if noted here.
    void AdoptPrepared(Canvas2D& other);
    // For a canvas without a renderer: the output scale its pictures are sized for.
    void SetAssumedOutputScale(float scale) { assumedOutputScale_ = scale; }
    // True inside a gathering or preparing pass, in which nothing is drawn.
    bool NotingOnly() const { return pass_ != Pass::Draw; }

    // Text inside `box` (logical pixels), `fontSizePx` pixels per em. '\n' breaks lines;
    // with `wrap`, words also wrap at the box width (CJK text between any two characters).
    // The block is turned by `rotationDeg` about the point `pivot` of the box (0..1, y down).
    void DrawText(std::string_view utf8, float fontSizePx, Color color, Rect box, Align h, VAlign v, bool wrap,
                  float rotationDeg = 0, Vec2 pivot = {0.5f, 0.5f});
    // Size in logical pixels the text would take; `maxWidth` > 0 wraps as DrawText does with
    // a box that wide. Lays the text out every call (not cached).
    Vec2 MeasureText(std::string_view utf8, float fontSizePx, float maxWidth = 0) const;

    // Limits drawing to a logical rectangle; nullptr draws everywhere again.
    void SetClip(const Rect* clip);

    // Output pixels per logical pixel (above 1 when the window is bigger than 1280×720).
    float OutputScale() const;

    struct CacheStats {
        size_t textureBytes = 0;
        int textures = 0;
        int spriteRasterisations = 0;  // SVG rasterised, PNG decoded or emoji rendered
        int textRenders = 0;
        int lastRasterWidth = 0, lastRasterHeight = 0;  // of the last picture made for a sprite
        int lastTextWidth = 0, lastTextHeight = 0;      // of the last text texture made
        int preparedUploads = 0;                        // pictures made ahead and uploaded
        int preparedDropped = 0;                        // made ahead, but no room in the budget
    };
    CacheStats Stats() const { return stats_; }
    // Least recently drawn textures are dropped while the cache holds more than this; texts
    // that the last frame did not draw go before any picture.
    void SetTextureBudget(size_t bytes);
    // Drops every cached texture (after Fonts::SetFiles, or to free memory).
    void ClearCache();

    // While set, every SDL drawing call the canvas makes is also written down there
    // (render/DrawRecording.h); null stops it.
    void SetRecording(DrawRecording* recording) { recording_ = recording; }

    // Held frames (a window's canvas): a frame's drawing is written down and sent to the
    // renderer only at EndHeldFrame, and only when it looks different from the frame sent
    // last, so a still screen costs no drawing and no present. A change too small to see
    // (a corner moved by under a quarter of an output pixel, a colour by under 3 of 255)
    // waits until the changes add up. A slow change, one that moves under 2 output pixels (or
    // a colour by under 12) from one frame to the next, as a gently pulsing button or a
    // floating logo makes, is sent at most every kSlightChangeSeconds however far it has
    // gone meanwhile; a faster one, and anything drawn anew, at once. A sent frame is drawn
    // again only where it changed.
    static constexpr double kSlightChangeSeconds = 0.1;
    void SetHoldFrames(bool hold) { holdFrames_ = hold; }
    // Ends a held frame at `now` (seconds on any steady clock): true when it was sent to the
    // renderer and is to be presented.
    bool EndHeldFrame(double now);
    // The picture on screen was lost or spoilt (the window resized, exposed or shown again):
    // the next held frame is sent whatever it draws.
    void SendNextFrame() { sendNext_ = true; }
    // The renderer's back buffer keeps what was drawn into it from one present to the next
    // (render/PartialPresent.h): held frames are then drawn straight into it, only where they
    // changed, with no picture of the screen in between.
    void SetBackBufferKept(bool kept) { backBufferKept_ = kept; }
    // The parts of the frame (logical pixels) the last sent frame drew, and whether that was
    // all of it.
    const std::vector<SDL_Rect>& SentParts() const { return sentParts_; }
    bool SentWhole() const { return sentWhole_; }
    bool SendingNext() const { return sendNext_; }
    // Held frames sent to the renderer and held back, since the canvas was made.
    long long FramesSent() const { return framesSent_; }
    long long FramesHeldBack() const { return framesHeldBack_; }

    // The size step an SVG drawn at `scale` × its natural size is rasterised at, and that
    // step's scale (1.25^bucket).
    static int SvgBucketFor(float scale);
    static float SvgBucketScale(int bucket);
    // The pixel size text of `px` pixels is rendered at: exact up to 16 px, then rounded up
    // to steps of 1/16 to 1/8 of the size.
    static int TextBucketPx(float px);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool ownsTexture = true;
        int w = 0, h = 0;  // texture pixels
        size_t bytes = 0;
        uint64_t lastUse = 0;
        float scaleLo = 0, scaleHi = 0;  // sprite scales this entry serves: (lo, hi]
        bool hasFont = true;             // text: false means "no font at all, draw a box"
        int textPx = 0;                  // text: the pixel size it was rendered at
    };
    struct SpriteKey {
        uint64_t id;
        int bucket;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteKeyHash {
        size_t operator()(const SpriteKey& k) const {
            return std::hash<uint64_t>()(k.id * 1315423911u + uint64_t(k.bucket));
        }
    };
    struct TextKeyView {
        std::string_view text;
        int px;
        uint32_t rgb;
        int boxWidth;
        int align;
    };
    struct TextKey {
        std::string text;
        int px;
        uint32_t rgb;
        int boxWidth;
        int align;
        TextKeyView View() const { return {text, px, rgb, boxWidth, align}; }
    };
    struct TextKeyHash {
        using is_transparent = void;
        size_t operator()(const TextKeyView& k) const;
        size_t operator()(const TextKey& k) const { return (*this)(k.View()); }
    };
    struct TextKeyEq {
        using is_transparent = void;
        static bool Same(const TextKeyView& a, const TextKeyView& b) {
            return a.px == b.px && a.rgb == b.rgb && a.boxWidth == b.boxWidth && a.align == b.align && a.text == b.text;
        }
        bool operator()(const TextKey& a, const TextKey& b) const { return Same(a.View(), b.View()); }
        bool operator()(const TextKeyView& a, const TextKey& b) const { return Same(a, b.View()); }
        bool operator()(const TextKey& a, const TextKeyView& b) const { return Same(a.View(), b); }
    };

    struct Bucket {
        int index = 0;
        float scaleLo = -1, scaleHi = 0;  // the scales it serves: (lo, hi]
    };
    // An SVG picture a gathering pass found missing, and what its rasterisation gave.
    struct Pending {
        const Sprite* sprite;
        Bucket bucket;
        SDL_Surface* surface = nullptr;
        std::string error;
    };

    enum class Pass { Draw, Gather, Prepare };
    // A picture being made ahead (defined with the worker threads).
    struct Prepared;
    using PreparedRef = std::shared_ptr<Prepared>;

    float DrawScale(const Sprite& sprite, float width, float height) const;
    Bucket BucketFor(const Sprite& sprite, float scale) const;
    Entry* CachedEntry(const Sprite& sprite, float scale);
    Entry* SpriteEntry(const Sprite& sprite, float scale);
    Entry* Insert(const Sprite& sprite, const Bucket& bucket, Entry made);
    void Gather(const Sprite& sprite, float scale);
    void NoteForPrepare(const Sprite& sprite, float scale);
    // Hands the next noted SVG pictures to the workers, as far as kMadeAheadBytes allows.
    void PostMore();
    // A prepared picture is done with (uploaded, taken or dropped).
    void Retire(Prepared& p);
    // Makes room for a finished prepared picture and its texture; false when it is dropped.
    bool StartUpload(Prepared& p);
    // Uploads the picture's remaining rows (by bands, stopping past `deadline`) and puts it in
    // the cache: its entry, or null when rows are left for later.
    Entry* CompleteUpload(Prepared& p, std::optional<std::chrono::steady_clock::time_point> deadline);
    // The texture of the sprite's step nearest to `bucket` that is made (a bigger one first),
    // or null.
    Entry* NearestMade(const Sprite& sprite, const Bucket& bucket);
    // Notes one picture for preparing and hands it on at once (outside a preparing pass).
    void PrepareNow(const Sprite& sprite, float scale);
    // The picture being prepared for the sprite at that bucket, finished on this thread if
    // need be and uploaded; null when none is being prepared.
    Entry* TakePrepared(const Sprite& sprite, const Bucket& bucket);
    static SDL_Surface* SvgSurface(const Sprite& sprite, int bucket);
    // The picture of the sprite at that bucket, made on the calling thread; `what` names the
    // step for an error line.
    static SDL_Surface* MakeSurface(const Sprite& sprite, int bucket, const char** what);
    Entry MakeSpriteEntry(const Sprite& sprite, int bucket);
    // The entry for a picture made (or not: null) for `sprite`; `error` says why not.
    Entry EntryFromPicture(const Sprite& sprite, SDL_Surface* surface, const char* what, const std::string& error);
    Entry* TextEntry(std::string_view utf8, int px, uint32_t rgb, int boxWidth, Align h);
    Entry FromSurface(SDL_Surface* surface);
    // Drops least recently used textures until `incoming` more bytes fit in the budget, and
    // counts them in. With `keepUsedSince`, textures used at or after that clock stay; when
    // the rest cannot make room, nothing is dropped and false is returned.
    bool MakeRoom(size_t incoming, uint64_t keepUsedSince = ~uint64_t(0));
    SDL_Texture* Checker();
    void Emit(SDL_Texture* texture, const Quad& quad, SDL_Color color, const Fill& fill, uint64_t picture = 0);
    // A drawing call: made at once, or written into the held frame.
    void Put(const RecordedDraw& draw);
    void PutAsIs(const RecordedDraw& draw);
    void Issue(const RecordedDraw& draw);
    void IssueAsIs(const RecordedDraw& draw);
    // Draws the held frame onto the window: into the picture of the screen (a target
    // texture) only in `areas` (logical pixels; all of it when null), then that
    // picture onto the window. A renderer without target textures gets the whole frame.
    void SendHeldFrame(const std::vector<SDL_Rect>* areas);
    // Draws the held frame again in each part (clipped to it); with `leaveOutOthers`, the
    // pictures that do not reach a part are not issued for it at all.
    void DrawParts(const std::vector<SDL_Rect>& parts, bool leaveOutOthers);
    // A texture is about to be destroyed: no held frame may draw it any more.
    void TextureGone(SDL_Texture* texture);
    void DestroyAll();

    SDL_Renderer* renderer_;
    int maxTextureSide_ = 4096;
    size_t budget_ = kDefaultTextureBudget;
    uint64_t epoch_;
    uint64_t clock_ = 0;
    SDL_Texture* checker_ = nullptr;
    std::unordered_map<SpriteKey, Entry, SpriteKeyHash> sprites_;
    std::unordered_map<TextKey, Entry, TextKeyHash, TextKeyEq> texts_;
    std::unordered_set<uint64_t> reportedFailures_;
    CacheStats stats_;
    Pass pass_ = Pass::Draw;
    DrawRecording* recording_ = nullptr;
    std::vector<Pending> pending_;
    // Pictures a gathering pass found being prepared: taken once the pass's own are made.
    std::vector<std::pair<const Sprite*, Bucket>> gatherTakes_;
    std::unordered_map<SpriteKey, PreparedRef, SpriteKeyHash> prepared_;  // not uploaded yet
    std::vector<PreparedRef> preparedOrder_;                              // in the order noted
    std::vector<PreparedRef> noted_;                                      // by the open pass
    uint64_t prepareFloor_ = 0;
    uint64_t frameBegan_ = ~uint64_t(0);  // the clock at the last frame's Clear (none yet: max)
    size_t postedBytes_ = 0;              // pictures with the workers or made, not uploaded yet
    bool nearSizesMeanwhile_ = false;
    float assumedOutputScale_ = 1;
    std::unordered_set<SpriteKey, SpriteKeyHash> droppedForRoom_;
    uint64_t drawListSignature_ = 0;
    bool holdFrames_ = false;
    bool sendNext_ = true;
    std::vector<RecordedDraw> heldFrame_;  // being drawn
    std::vector<RecordedDraw> sentFrame_;  // on screen
    std::vector<RecordedDraw> lastHeld_;   // the frame before, sent or not
    std::vector<SDL_Rect> areas_;          // the parts of the frame being sent that changed
    std::vector<SDL_Rect> sentParts_;      // what the last sent frame drew
    bool sentWhole_ = true;
    bool backBufferKept_ = false;
    double sentAt_ = 0;
    SDL_Texture* screen_ = nullptr;  // the picture on screen, in output pixels
    int screenW_ = 0, screenH_ = 0;
    bool noScreenTexture_ = false;
    const SDL_Rect* drawArea_ = nullptr;  // while a held frame is drawn into part of screen_
    long long framesSent_ = 0, framesHeldBack_ = 0;
};

}  // namespace engine
