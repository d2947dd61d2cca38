#include "engine/render/Canvas2D.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "render/DrawRecording.h"
#include "render/FrameChange.h"
#include "render/Raster.h"
#include "render/RasterWorkers.h"
#include "render/TextLayout.h"

namespace engine {

namespace {

constexpr float kSvgStep = 1.25f;
constexpr float kTolerance = 1e-4f;
constexpr int kMinRasterSide = 4;

// A picture without a single see-through pixel (a background, a panel filling its frame) is
// marked so: its texture is then drawn without blending, which costs a good part less per
// pixel, as long as it is not drawn faded.
SDL_Surface* MarkIfOpaque(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return surface;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xFF) return surface;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return surface;
}

// Textures are blended, but those of pictures marked opaque.
void SetBlendOf(SDL_Texture* texture, SDL_Surface* surface) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (surface && SDL_GetSurfaceBlendMode(surface, &mode) == 0 && mode == SDL_BLENDMODE_NONE)
        mode = SDL_BLENDMODE_NONE;
    else
        mode = SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, mode);
}

// Epochs are unique across canvases, so a sprite slot filled by a canvas that is gone can
// never look valid to a new canvas that happens to get the same address.
uint64_t NextEpoch() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

// A prepared picture's state moves from waiting to being made (by a worker, or by the main
// thread that claims it first) to made; the main thread waits on this for the last step.
enum PreparedState : int { kWaiting, kMaking, kMade };
// Never destroyed, like the workers that use them.
std::mutex& PreparedMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
std::condition_variable& PreparedMade() {
    static std::condition_variable* made = new std::condition_variable();
    return *made;
}

Uint8 Channel(float v) { return Uint8(Clamp01(v) * 255.f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

float Edge2(Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

struct Canvas2D::Prepared {
    SpriteKey key;
    Bucket bucket;
    Sprite picture;  // a copy: the drawn sprite may be gone before a worker gets to it
    std::atomic<int> state{kWaiting};
    SDL_Surface* surface = nullptr;  // written by whoever made it, before state reads made
    std::string error;
    bool finished = false;  // uploaded, taken or dropped (main thread only)
    // A big picture is uploaded a band of rows at a time, over several frames; its bytes
    // count in the cache from the first band.
    SDL_Texture* texture = nullptr;
    int rowsUploaded = 0;
    uint64_t rankUse = 0;  // the last use it counts with once uploaded (see EndPrepare)
    bool posted = false;   // handed to the workers, and counted in postedBytes_
    size_t bytes = 0;      // its picture's size, as counted there
    ~Prepared() { SDL_FreeSurface(surface); }
};

Canvas2D::Canvas2D(SDL_Renderer* renderer) : renderer_(renderer), epoch_(NextEpoch()) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : 4096,
                            info.max_texture_height > 0 ? info.max_texture_height : 4096);
        maxTextureSide_ = std::clamp(side, 64, 4096);
    }
}

Canvas2D::~Canvas2D() {
    DestroyAll();
    if (screen_) SDL_DestroyTexture(screen_);
}

// ---- buckets ------------------------------------------------------------------------------

int Canvas2D::SvgBucketFor(float scale) {
    if (!(scale > 0)) return std::numeric_limits<int>::min() / 2;
    return int(std::ceil(std::log(scale) / std::log(kSvgStep) - kTolerance));
}

float Canvas2D::SvgBucketScale(int bucket) { return std::pow(kSvgStep, float(bucket)); }

int Canvas2D::TextBucketPx(float px) {
    int p = std::max(1, int(std::ceil(px - kTolerance)));
    if (p <= 16) return p;
    int step = 1 << (int(std::floor(std::log2(float(p)))) - 3);
    return (p + step - 1) / step * step;
}

// ---- frame ----------------------------------------------------------------------------------

void Canvas2D::Clear(Color color) {
    if (NotingOnly()) return;
    frameBegan_ = clock_;
    Put({.kind = RecordedDraw::Clear, .color = ToSdl(color)});
}

float Canvas2D::OutputScale() const {
    if (!renderer_) return assumedOutputScale_;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    float s = std::max(sx, sy);
    return s > 0 ? s : 1.f;
}

void Canvas2D::SetClip(const Rect* clip) {
    if (!clip) {
        Put({.kind = RecordedDraw::Clip, .clipped = false});
        return;
    }
    int x0 = int(std::floor(clip->x)), y0 = int(std::floor(clip->y));
    int x1 = int(std::ceil(clip->x + clip->w)), y1 = int(std::ceil(clip->y + clip->h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    Put({.kind = RecordedDraw::Clip, .clipped = true, .clip = r});
}

// ---- geometry -------------------------------------------------------------------------------

// A textured quad that is a rectangle (turned and perhaps mirrored) goes through
// SDL_RenderCopyExF, which every renderer draws fastest; the software renderer used
// for headless screenshots draws triangles several times slower.
static bool AsCopy(SDL_Texture* texture, const Quad& q, SDL_Color color, RecordedDraw& d) {
    Vec2 x = q.tr - q.tl, y = q.bl - q.tl;
    Vec2 rest = q.br - q.tr - y;
    float w2 = x.x * x.x + x.y * x.y, h2 = y.x * y.x + y.y * y.y;
    if (w2 < 1e-6f || h2 < 1e-6f) return false;
    float dot = x.x * y.x + x.y * y.y;
    if (dot * dot > 1e-6f * w2 * h2 || rest.x * rest.x + rest.y * rest.y > 1e-4f) return false;
    float cross = x.x * y.y - x.y * y.x;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Vec2 axis = x;
    if (cross < 0) {
        flip = SDL_FLIP_HORIZONTAL;
        axis = -x;
    }
    float w = std::sqrt(w2), h = std::sqrt(h2);
    Vec2 c = (q.tl + q.br) * 0.5f;
    d = {.kind = RecordedDraw::Copy,
         .color = color,
         .texture = texture,
         .dst = {c.x - w * 0.5f, c.y - h * 0.5f, w, h},
         .angle = std::atan2(axis.y, axis.x) * 180.0 / 3.14159265358979323846,
         .flip = flip};
    return true;
}

void Canvas2D::Emit(SDL_Texture* texture, const Quad& q, SDL_Color color, const Fill& fill, uint64_t picture) {
    RecordedDraw d;
    if (texture && (fill.method == Fill::None || fill.amount >= 1.f) && AsCopy(texture, q, color, d)) {
        d.picture = picture;
        Put(d);
        return;
    }
    SDL_Vertex* v = d.vertices;
    int n;
    if (fill.method == Fill::None) {
        // The common case, without the fill polygon.
        v[0] = {{q.tl.x, q.tl.y}, color, {0, 0}};
        v[1] = {{q.tr.x, q.tr.y}, color, {1, 0}};
        v[2] = {{q.br.x, q.br.y}, color, {1, 1}};
        v[3] = {{q.bl.x, q.bl.y}, color, {0, 1}};
        n = 4;
    } else {
        Vec2 uv[kMaxFillPoints];
        n = FillPolygon(fill, uv);
        for (int i = 0; i < n; ++i) {
            Vec2 p = q.At(uv[i].x, uv[i].y);
            v[i] = {{p.x, p.y}, color, {uv[i].x, uv[i].y}};
        }
    }
    if (n < 3) return;
    d.kind = RecordedDraw::Geometry;
    d.texture = texture;
    d.picture = picture;
    d.vertexCount = n;
    Put(d);
}

void Canvas2D::PutAsIs(const RecordedDraw& d) {
    if (holdFrames_)
        heldFrame_.push_back(d);
    else
        Issue(d);
}

bool Canvas2D::EndHeldFrame(double now) {
    const float scale = OutputScale();
    bool send = sendNext_ || sentFrame_.empty();
    if (!send) {
        // Against the frame on screen: is there anything to see at all?
        const FrameChange seen = CompareFrames(sentFrame_, heldFrame_);
        if (seen.structural || seen.repainted) {
            send = true;
        } else if (seen.remade || seen.pixels * scale >= 0.25f || seen.colour >= 3) {
            // Against the frame before: how fast it changes. Slow change (a pulse, a float, a
            // drift) is shown at a lower rate however far it has gone meanwhile; fast change at once.
            const FrameChange step = lastHeld_.empty() ? seen : CompareFrames(lastHeld_, heldFrame_);
            const bool fast = step.structural || step.repainted || step.pixels * scale >= 2.f || step.colour >= 12;
            send = fast || now - sentAt_ >= kSlightChangeSeconds - 1e-6;
        }
    }
    if (!send) {
        // Most frames of a still screen end here: the frame becomes the one before, unsent.
        lastHeld_.swap(heldFrame_);
        heldFrame_.clear();
        ++framesHeldBack_;
        return false;
    }
    const bool part = !sendNext_ && !sentFrame_.empty() && ChangedAreas(sentFrame_, heldFrame_, areas_);
    SendHeldFrame(part ? &areas_ : nullptr);
    lastHeld_ = heldFrame_;
    sentFrame_.swap(heldFrame_);
    heldFrame_.clear();
    sentAt_ = now;
    sendNext_ = false;
    ++framesSent_;
    return true;
}

void Canvas2D::SendHeldFrame(const std::vector<SDL_Rect>* areas) {
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (lw <= 0 || lh <= 0) SDL_GetRendererOutputSize(renderer_, &lw, &lh);
    const float scale = OutputScale();
    const int w = std::max(1, int(std::lround(float(lw) * scale))),
              h = std::max(1, int(std::lround(float(lh) * scale)));
    if (!backBufferKept_ && !noScreenTexture_ && (!screen_ || screenW_ != w || screenH_ != h)) {
        if (screen_) SDL_DestroyTexture(screen_);
        screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        noScreenTexture_ = !screen_;
        screenW_ = w;
        screenH_ = h;
        areas = nullptr;
        if (screen_) {
            SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
        }
    }
    if (!screen_ && !backBufferKept_) {
        for (const RecordedDraw& d : heldFrame_) Issue(d);
        return;
    }
    const SDL_Rect whole{0, 0, lw, lh};
    sentParts_.clear();
    if (!areas) {
        sentParts_.push_back(whole);
    } else {
        for (const SDL_Rect& area : *areas) {
            SDL_Rect part;
            if (SDL_IntersectRect(&area, &whole, &part)) sentParts_.push_back(part);
        }
    }
    sentWhole_ = !areas;
    if (backBufferKept_) {
        // The back buffer is the screen's picture: the parts are drawn straight into it.
        if (!areas) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox
            SDL_RenderClear(renderer_);
        }
        DrawParts(sentParts_, areas != nullptr);
        return;
    }
    if (!sentParts_.empty()) {
        SDL_SetRenderTarget(renderer_, screen_);
        SDL_RenderSetScale(renderer_, float(w) / float(lw), float(h) / float(lh));
        DrawParts(sentParts_, areas != nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // The letterbox around it, then the screen's picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect to{0, 0, float(lw), float(lh)};
    SDL_RenderCopyF(renderer_, screen_, nullptr, &to);
}

void Canvas2D::DrawParts(const std::vector<SDL_Rect>& parts, bool leaveOutOthers) {
    for (const SDL_Rect& part : parts) {
        SDL_RenderSetClipRect(renderer_, &part);
        drawArea_ = &part;
        // Each part is drawn again whole, in the frame's order; a picture outside it is left
        // out rather than clipped away.
        for (const RecordedDraw& d : heldFrame_) {
            if (leaveOutOthers && (d.kind == RecordedDraw::Copy || d.kind == RecordedDraw::Geometry)) {
                const SDL_Rect cover = CoverOf(d);
                if (!SDL_HasIntersection(&cover, &part)) continue;
            }
            Issue(d);
        }
        drawArea_ = nullptr;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Canvas2D::TextureGone(SDL_Texture* texture) {
    if (!holdFrames_ || !texture) return;
    std::erase_if(heldFrame_, [&](const RecordedDraw& d) { return d.texture == texture; });
    // The frame on screen showed it: the next frame cannot be taken for the same picture.
    for (RecordedDraw& d : sentFrame_)
        if (d.texture == texture) {
            d.texture = nullptr;
            sendNext_ = true;
        }
    for (RecordedDraw& d : lastHeld_)
        if (d.texture == texture) d.texture = nullptr;
}

void Canvas2D::Put(const RecordedDraw& draw) {
    RecordedDraw d = draw;
    // An opaque picture drawn faded needs blending after all.
    if (d.texture && (d.kind == RecordedDraw::Copy || d.kind == RecordedDraw::Geometry)) {
        SDL_BlendMode own = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(d.texture, &own);
        const bool faded = d.kind == RecordedDraw::Copy ? d.color.a < 255 : d.vertices[0].color.a < 255;
        d.blend = own == SDL_BLENDMODE_NONE && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    }
    PutAsIs(d);
}

void Canvas2D::Issue(const RecordedDraw& d) {
    // Textures keep the mode they were made with; a draw that needs the other one sets it
    // for itself.
    SDL_BlendMode own = d.blend;
    if (d.texture) {
        SDL_GetTextureBlendMode(d.texture, &own);
        if (own != d.blend) SDL_SetTextureBlendMode(d.texture, d.blend);
    }
    IssueAsIs(d);
    if (d.texture && own != d.blend) SDL_SetTextureBlendMode(d.texture, own);
}

void Canvas2D::IssueAsIs(const RecordedDraw& d) {
    switch (d.kind) {
        case RecordedDraw::Clear:
            SDL_SetRenderDrawColor(renderer_, d.color.r, d.color.g, d.color.b, d.color.a);
            if (drawArea_) {
                // A clear ignores the clip: only the part drawn again is filled.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, drawArea_);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            } else {
                SDL_RenderClear(renderer_);
            }
            break;
        case RecordedDraw::Clip:
            if (drawArea_) {
                SDL_Rect both{0, 0, 0, 0};
                if (!d.clipped)
                    both = *drawArea_;
                else if (!SDL_IntersectRect(&d.clip, drawArea_, &both))
                    both = {0, 0, 0, 0};
                // An empty clip rectangle would turn clipping off: one outside the frame draws nothing.
                if (both.w <= 0 || both.h <= 0) both = {-10, -10, 1, 1};
                SDL_RenderSetClipRect(renderer_, &both);
            } else {
                SDL_RenderSetClipRect(renderer_, d.clipped ? &d.clip : nullptr);
            }
            break;
        case RecordedDraw::Copy:
            SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
            SDL_SetTextureAlphaMod(d.texture, d.color.a);
            SDL_RenderCopyExF(renderer_, d.texture, nullptr, &d.dst, d.angle, nullptr, d.flip);
            SDL_SetTextureColorMod(d.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(d.texture, 255);
            break;
        case RecordedDraw::Geometry: {
            static constexpr int kFan[3 * (kMaxFillPoints - 2)] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
            SDL_RenderGeometry(renderer_, d.texture, d.vertices, d.vertexCount, kFan, 3 * (d.vertexCount - 2));
            break;
        }
    }
    if (recording_) recording_->draws.push_back(d);
}

void Canvas2D::FillQuad(const Quad& quad, Color color) {
    if (NotingOnly()) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    Emit(nullptr, quad, c, Fill{});
}

void Canvas2D::DrawSprite(const Sprite& sprite, const Quad& q, Color tint, const Fill& fill) {
    SDL_Color c = ToSdl(tint);
    // A gathering or preparing pass also notes pictures drawn fully transparent: they are
    // about to fade in.
    if (c.a == 0 && !NotingOnly()) return;
    if (sprite.kind == Sprite::Kind::Solid) {
        if (NotingOnly()) return;
        Emit(nullptr, q, c, fill);
        return;
    }
    float scale = 1;
    if (sprite.kind == Sprite::Kind::Svg) {
        float w = std::sqrt(std::max(Edge2(q.tl, q.tr), Edge2(q.bl, q.br)));
        float h = std::sqrt(std::max(Edge2(q.tl, q.bl), Edge2(q.tr, q.br)));
        scale = DrawScale(sprite, w, h);
    }
    if (pass_ == Pass::Gather) {
        // One drawn fully transparent is not seen in this frame: it is made in the background
        // for when it fades in, and the frame does not wait for it.
        if (sprite.kind == Sprite::Kind::Svg) {
            if (c.a == 0 && kWorkerThreads)
                PrepareNow(sprite, scale);
            else
                Gather(sprite, scale);
        }
        return;
    }
    if (pass_ == Pass::Prepare) {
        NoteForPrepare(sprite, scale);
        return;
    }
    Entry* e = SpriteEntry(sprite, scale);
    Emit(e->texture, q, c, fill, sprite.cache.Id());
}

float Canvas2D::DrawScale(const Sprite& sprite, float width, float height) const {
    return std::max(width / std::max(sprite.size.x, 1e-3f), height / std::max(sprite.size.y, 1e-3f)) * OutputScale();
}

void Canvas2D::Prewarm(const Sprite& sprite, Vec2 size) {
    if (sprite.kind == Sprite::Kind::Solid) return;
    SpriteEntry(sprite, sprite.kind == Sprite::Kind::Svg ? DrawScale(sprite, size.x, size.y) : 1.f);
}

// ---- sprite textures ------------------------------------------------------------------------

Canvas2D::Entry* Canvas2D::CachedEntry(const Sprite& sprite, float scale) {
    const SpriteCacheSlot& slot = sprite.cache;
    if (slot.owner == this && slot.epoch == epoch_) {
        for (void* way : slot.ways) {
            auto* e = static_cast<Entry*>(way);
            if (e && scale > e->scaleLo * (1 + kTolerance) && scale <= e->scaleHi * (1 + kTolerance)) return e;
        }
    }
    return nullptr;
}

Canvas2D::Bucket Canvas2D::BucketFor(const Sprite& sprite, float scale) const {
    Bucket b;
    b.scaleHi = std::numeric_limits<float>::infinity();
    if (sprite.kind != Sprite::Kind::Svg) return b;
    // Keep the raster between kMinRasterSide and the largest texture side; the end
    // buckets serve every scale beyond them.
    float longSide = std::max({sprite.size.x, sprite.size.y, 1e-3f});
    int lo = int(std::ceil(std::log(float(kMinRasterSide) / longSide) / std::log(kSvgStep)));
    int hi = std::max(lo, int(std::floor(std::log(float(maxTextureSide_) / longSide) / std::log(kSvgStep))));
    b.index = std::clamp(SvgBucketFor(scale), lo, hi);
    b.scaleLo = b.index == lo ? 0.f : SvgBucketScale(b.index - 1);
    if (b.index != hi) b.scaleHi = SvgBucketScale(b.index);
    return b;
}

Canvas2D::Entry* Canvas2D::SpriteEntry(const Sprite& sprite, float scale) {
    if (Entry* e = CachedEntry(sprite, scale)) {
        e->lastUse = ++clock_;
        return e;
    }
    const Bucket bucket = BucketFor(sprite, scale);
    if (auto it = sprites_.find(SpriteKey{sprite.cache.Id(), bucket.index}); it != sprites_.end())
        return Insert(sprite, bucket, it->second);
    if (nearSizesMeanwhile_ && sprite.kind == Sprite::Kind::Svg) {
        if (Entry* near = NearestMade(sprite, bucket)) {
            PrepareNow(sprite, scale);
            near->lastUse = ++clock_;
            return near;
        }
    }
    if (Entry* e = TakePrepared(sprite, bucket)) return e;
    return Insert(sprite, bucket, MakeSpriteEntry(sprite, bucket.index));
}

// Puts `made` in the cache under the sprite and bucket (an entry already there is kept) and
// in the sprite's slot.
Canvas2D::Entry* Canvas2D::Insert(const Sprite& sprite, const Bucket& bucket, Entry made) {
    const SpriteCacheSlot& slot = sprite.cache;
    SpriteKey key{slot.Id(), bucket.index};
    Entry* e;
    if (auto it = sprites_.find(key); it != sprites_.end()) {
        e = &it->second;
    } else {
        made.scaleLo = bucket.scaleLo;
        made.scaleHi = bucket.scaleHi;
        MakeRoom(made.bytes);
        e = &sprites_.emplace(key, made).first->second;
    }
    if (slot.owner != this || slot.epoch != epoch_) {
        slot.owner = this;
        slot.epoch = epoch_;
        for (void*& way : slot.ways) way = nullptr;
        slot.nextWay = 0;
    }
    slot.ways[slot.nextWay] = e;
    slot.nextWay = (slot.nextWay + 1) % SpriteCacheSlot::kWays;
    e->lastUse = ++clock_;
    return e;
}

// ---- rasterising ahead of drawing -------------------------------------------------------------

Canvas2D::Entry* Canvas2D::NearestMade(const Sprite& sprite, const Bucket& bucket) {
    // Steps are 25% apart. A bigger texture shrinks well from any size; a smaller one is
    // stretched at most 2.4 times (four steps), beyond which it would look blurred.
    constexpr int kReachDown = 24, kReachUp = 4;
    for (int d = 1; d <= kReachDown; ++d) {
        if (auto it = sprites_.find(SpriteKey{sprite.cache.Id(), bucket.index + d}); it != sprites_.end())
            if (it->second.ownsTexture) return &it->second;
        if (d > kReachUp) continue;
        if (auto it = sprites_.find(SpriteKey{sprite.cache.Id(), bucket.index - d}); it != sprites_.end())
            if (it->second.ownsTexture) return &it->second;
    }
    return nullptr;
}

void Canvas2D::PrepareNow(const Sprite& sprite, float scale) {
    // Outside a scene's preparation: what that keeps from eviction stays as it is.
    const Pass was = pass_;
    pass_ = Pass::Prepare;
    NoteForPrepare(sprite, scale);
    EndPrepare();
    pass_ = was;
}

void Canvas2D::BeginGather() { pass_ = Pass::Gather; }

void Canvas2D::Gather(const Sprite& sprite, float scale) {
    if (CachedEntry(sprite, scale)) return;
    const Bucket bucket = BucketFor(sprite, scale);
    const SpriteKey key{sprite.cache.Id(), bucket.index};
    if (sprites_.count(key)) return;
    // Drawn from a near size meanwhile: nothing to wait for.
    if (nearSizesMeanwhile_ && NearestMade(sprite, bucket)) {
        PrepareNow(sprite, scale);
        return;
    }
    for (const Pending& p : pending_)
        if (p.sprite->cache.Id() == sprite.cache.Id() && p.bucket.index == bucket.index) return;
    if (auto it = prepared_.find(key); it != prepared_.end()) {
        int waiting = kWaiting;
        if (!it->second->state.compare_exchange_strong(waiting, kMaking)) {
            // A worker has it in hand: taken after this pass's own pictures are made.
            for (const auto& [s, b] : gatherTakes_)
                if (s->cache.Id() == key.id && b.index == key.bucket) return;
            gatherTakes_.emplace_back(&sprite, bucket);
            return;
        }
        // Not started yet: made with this pass's pictures instead.
        Retire(*it->second);
    }
    pending_.push_back(Pending{&sprite, bucket});
}

void Canvas2D::EndGather() {
    pass_ = Pass::Draw;
    if (!pending_.empty()) {
#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
        RasterWorkers::Get().Run(pending_.size(), [this](size_t i) {
            Pending& p = pending_[i];
            p.surface = SvgSurface(*p.sprite, p.bucket.index);
            if (!p.surface) p.error = SDL_GetError();  // the error is the worker thread's own
        });
#else
        // No threads in this browser build: one after the other, as a first draw would.
        for (Pending& p : pending_) {
            p.surface = SvgSurface(*p.sprite, p.bucket.index);
            if (!p.surface) p.error = SDL_GetError();
        }
#endif
        // Textures are made on this thread: the renderer belongs to it.
        for (Pending& p : pending_)
            Insert(*p.sprite, p.bucket, EntryFromPicture(*p.sprite, p.surface, "rasterise SVG", p.error));
        pending_.clear();
    }
    for (const auto& [sprite, bucket] : gatherTakes_) TakePrepared(*sprite, bucket);
    gatherTakes_.clear();
}

// ---- preparing ahead, in the background ---------------------------------------------------------

void Canvas2D::BeginPrepare() {
    pass_ = Pass::Prepare;
    // What the last frame drew is on screen still, and drawn again by the next one.
    prepareFloor_ = std::min(clock_, frameBegan_) + 1;
    droppedForRoom_.clear();
}

void Canvas2D::NoteForPrepare(const Sprite& sprite, float scale) {
    if (CachedEntry(sprite, scale)) return;
    const Bucket bucket = BucketFor(sprite, scale);
    const SpriteKey key{sprite.cache.Id(), bucket.index};
    if (sprites_.count(key) || prepared_.count(key) || droppedForRoom_.count(key)) return;
    auto p = std::make_shared<Prepared>();
    p->key = key;
    p->bucket = bucket;
    p->picture = sprite;
    prepared_.emplace(key, p);
    noted_.push_back(std::move(p));
}

void Canvas2D::EndPrepare() {
    pass_ = Pass::Draw;
    // Until they are drawn, the pictures count as used in the reverse of the order they were
    // noted in, just before what is drawn from now on: when the cache must make room, the
    // old screen's textures go first, then the least needed of these (hidden ones noted last).
    const uint64_t base = clock_;
    clock_ += noted_.size();
    for (size_t i = 0; i < noted_.size(); ++i) noted_[i]->rankUse = base + (noted_.size() - i);
    for (PreparedRef& p : noted_) preparedOrder_.push_back(std::move(p));
    noted_.clear();
    PostMore();
}

// Pictures made and not uploaded yet are memory as well: the workers are kept at most this
// far ahead of the uploads (in picture bytes), so a screen's worth of art never lies in
// memory twice. Two full-screen pictures and some small ones: the uploads, a few milliseconds
// a frame, are what sets the pace.
constexpr size_t kMadeAheadBytes = size_t(8) << 20;

void Canvas2D::PostMore() {
#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
    std::vector<std::function<void()>> tasks;
    for (PreparedRef& p : preparedOrder_) {
        if (postedBytes_ >= kMadeAheadBytes) break;
        // PNG and emoji pictures are made on this thread, by UploadPrepared: the emoji font
        // is not to be used from two threads at once.
        if (p->finished || p->posted || p->picture.kind != Sprite::Kind::Svg) continue;
        const float scale = SvgBucketScale(p->bucket.index);
        p->bytes = size_t(std::ceil(p->picture.size.x * scale)) * size_t(std::ceil(p->picture.size.y * scale)) * 4;
        p->posted = true;
        postedBytes_ += p->bytes;
        tasks.push_back([p] {
            int waiting = kWaiting;
            if (!p->state.compare_exchange_strong(waiting, kMaking)) return;  // the main thread took it
            p->surface = SvgSurface(p->picture, p->bucket.index);
            if (!p->surface) p->error = SDL_GetError();
            std::lock_guard lock(PreparedMutex());
            p->state = kMade;
            PreparedMade().notify_all();
        });
    }
    RasterWorkers::Get().Post(std::move(tasks));
#endif
}

void Canvas2D::Retire(Prepared& p) {
    p.finished = true;
    if (p.posted) postedBytes_ -= p.bytes;
    p.posted = false;
    prepared_.erase(p.key);
}

Canvas2D::Entry* Canvas2D::TakePrepared(const Sprite& sprite, const Bucket& bucket) {
    auto it = prepared_.find(SpriteKey{sprite.cache.Id(), bucket.index});
    if (it == prepared_.end()) return nullptr;
    PreparedRef p = it->second;
    Retire(*p);
    if (p->texture) {
        CompleteUpload(*p, {});
        return Insert(sprite, bucket, Entry{});  // the entry CompleteUpload put in the cache
    }
    const char* what = "rasterise SVG";
    int waiting = kWaiting;
    if (p->state.compare_exchange_strong(waiting, kMaking)) {
        p->surface = MakeSurface(sprite, bucket.index, &what);
        if (!p->surface) p->error = SDL_GetError();
    } else {
        std::unique_lock lock(PreparedMutex());
        PreparedMade().wait(lock, [&] { return p->state == kMade; });
    }
    SDL_Surface* surface = std::exchange(p->surface, nullptr);
    return Insert(sprite, bucket, EntryFromPicture(sprite, surface, what, p->error));
}

// Rows a band of a big picture's upload has: about 300 KB of a picture as wide as the screen.
constexpr int kUploadBandRows = 64;

bool Canvas2D::StartUpload(Prepared& p) {
    SDL_Surface* surface = p.surface;
    if (!surface) return false;  // left to the first draw, which reports why
    const size_t bytes = size_t(surface->w) * size_t(surface->h) * 4;
    if (!MakeRoom(bytes, prepareFloor_)) {
        // Not asked for again until the next screen's preparation: it would not fit either.
        droppedForRoom_.insert(p.key);
        ++stats_.preparedDropped;
        return false;
    }
    p.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!p.texture) {
        stats_.textureBytes -= bytes;
        stats_.textures -= 1;
        return false;
    }
    SetBlendOf(p.texture, surface);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    ++stats_.spriteRasterisations;
    stats_.lastRasterWidth = surface->w;
    stats_.lastRasterHeight = surface->h;
    return true;
}

Canvas2D::Entry* Canvas2D::CompleteUpload(Prepared& p, std::optional<std::chrono::steady_clock::time_point> deadline) {
    SDL_Surface* surface = p.surface;
    while (p.rowsUploaded < surface->h) {
        const int rows = std::min(kUploadBandRows, surface->h - p.rowsUploaded);
        const SDL_Rect band{0, p.rowsUploaded, surface->w, rows};
        SDL_UpdateTexture(p.texture, &band, static_cast<Uint8*>(surface->pixels) + p.rowsUploaded * surface->pitch,
                          surface->pitch);
        p.rowsUploaded += rows;
        if (p.rowsUploaded < surface->h && deadline && std::chrono::steady_clock::now() >= *deadline) return nullptr;
    }
    Entry e;
    e.texture = std::exchange(p.texture, nullptr);
    e.w = surface->w;
    e.h = surface->h;
    e.bytes = size_t(e.w) * size_t(e.h) * 4;
    e.scaleLo = p.bucket.scaleLo;
    e.scaleHi = p.bucket.scaleHi;
    e.lastUse = p.rankUse;
    SDL_FreeSurface(std::exchange(p.surface, nullptr));
    Retire(p);
    ++stats_.preparedUploads;
    return &sprites_.emplace(p.key, e).first->second;
}

void Canvas2D::UploadPrepared(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(budgetMs));
    bool first = true;  // every call gets at least one band done
    for (PreparedRef& p : preparedOrder_) {
        if (p->finished) continue;
        if (!first && Clock::now() >= deadline) break;
        const bool here = !kWorkerThreads || p->picture.kind != Sprite::Kind::Svg;
        int waiting = kWaiting;
        if (here && p->state.compare_exchange_strong(waiting, kMaking)) {
            const char* what = "";
            p->surface = MakeSurface(p->picture, p->bucket.index, &what);
            p->state = kMade;
        }
        if (p->state != kMade) continue;  // still on a worker
        first = false;
        if (!p->texture && !StartUpload(*p)) {
            Retire(*p);
            continue;
        }
        if (!CompleteUpload(*p, deadline)) break;  // the rest of it next time
    }
    std::erase_if(preparedOrder_, [](const PreparedRef& p) { return p->finished; });
    PostMore();
}

void Canvas2D::WarmUpPipelines() {
    // A blended untextured quad, drawn under the frame that follows (its Clear covers it).
    Emit(nullptr, Quad::FromRect({0, 0, 2, 2}), SDL_Color{128, 128, 128, 128}, Fill{});
}

size_t Canvas2D::PreparingCount() const { return prepared_.size(); }

void Canvas2D::AdoptPrepared(Canvas2D& other) {
    // The keys name pictures and sizes, not canvases; the workers hold the pictures themselves.
    clock_ = std::max(clock_, other.clock_);
    for (PreparedRef& p : other.preparedOrder_) {
        if (p->finished || prepared_.count(p->key) || sprites_.count(p->key)) continue;
        prepared_.emplace(p->key, p);
        preparedOrder_.push_back(p);
        if (p->posted) postedBytes_ += p->bytes;
    }
    other.prepared_.clear();
    other.preparedOrder_.clear();
    other.postedBytes_ = 0;
    PostMore();
}

bool Canvas2D::DrawListChanged(uint64_t signature) {
    const bool changed = signature != drawListSignature_;
    drawListSignature_ = signature;
    return changed;
}

Canvas2D::Entry Canvas2D::FromSurface(SDL_Surface* surface) {
    Entry e;
    if (!surface) return e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (e.texture) {
        SetBlendOf(e.texture, surface);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.w = surface->w;
        e.h = surface->h;
        e.bytes = size_t(e.w) * size_t(e.h) * 4;
    }
    SDL_FreeSurface(surface);
    return e;
}

SDL_Surface* Canvas2D::SvgSurface(const Sprite& sprite, int bucket) {
    float s = SvgBucketScale(bucket);
    int w = std::max(1, int(std::ceil(sprite.size.x * s - kTolerance)));
    int h = std::max(1, int(std::ceil(sprite.size.y * s - kTolerance)));
    return MarkIfOpaque(RasteriseSvg(sprite, w, h));
}

SDL_Surface* Canvas2D::MakeSurface(const Sprite& sprite, int bucket, const char** what) {
    switch (sprite.kind) {
        case Sprite::Kind::Svg:
            *what = "rasterise SVG";
            return SvgSurface(sprite, bucket);
        case Sprite::Kind::Png:
            *what = "load PNG";
            return MarkIfOpaque(LoadPng(sprite.source));
        case Sprite::Kind::Emoji:
            *what = "render emoji";
            return RenderEmoji(sprite.source);
        case Sprite::Kind::Solid:
            break;
    }
    *what = "";
    return nullptr;
}

Canvas2D::Entry Canvas2D::MakeSpriteEntry(const Sprite& sprite, int bucket) {
    const char* what = "";
    SDL_Surface* surface = MakeSurface(sprite, bucket, &what);
    return EntryFromPicture(sprite, surface, what, surface ? std::string() : std::string(SDL_GetError()));
}

Canvas2D::Entry Canvas2D::EntryFromPicture(const Sprite& sprite, SDL_Surface* surface, const char* what,
                                           const std::string& error) {
    if (surface) {
        ++stats_.spriteRasterisations;
        stats_.lastRasterWidth = surface->w;
        stats_.lastRasterHeight = surface->h;
    }
    Entry e = FromSurface(surface);
    if (!e.texture) {
        if (reportedFailures_.insert(sprite.cache.Id()).second) {
            std::string source = sprite.IsInlineSvg() ? std::string("inline SVG") : "'" + sprite.source + "'";
            Log::Error("render: cannot " + std::string(what) + " for sprite '" + sprite.name + "' (" + source +
                       "): " + (surface ? std::string(SDL_GetError()) : error) + "; drawing a checker");
        }
        e.texture = Checker();
        e.ownsTexture = false;
        e.bytes = 0;
    }
    return e;
}

SDL_Texture* Canvas2D::Checker() {
    if (!checker_) {
        SDL_Surface* s = MakeChecker();
        checker_ = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        SDL_FreeSurface(s);
        if (checker_) SDL_SetTextureScaleMode(checker_, SDL_ScaleModeNearest);
    }
    return checker_;
}

// ---- cache budget ---------------------------------------------------------------------------

bool Canvas2D::MakeRoom(size_t incoming, uint64_t keepUsedSince) {
    if (stats_.textureBytes + incoming > budget_) {
        struct Candidate {
            uint64_t lastUse;
            decltype(sprites_)::iterator sprite;
            decltype(texts_)::iterator text;
            bool isText;
        };
        std::vector<Candidate> all;
        all.reserve(sprites_.size() + texts_.size());
        size_t droppable = 0;
        for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
            if (it->second.bytes && it->second.lastUse < keepUsedSince) {
                all.push_back({it->second.lastUse, it, texts_.end(), false});
                droppable += it->second.bytes;
            }
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            if (it->second.bytes && it->second.lastUse < keepUsedSince) {
                all.push_back({it->second.lastUse, sprites_.end(), it, true});
                droppable += it->second.bytes;
            }
        if (keepUsedSince != ~uint64_t(0) && stats_.textureBytes - droppable + incoming > budget_) return false;
        // Texts are quick to render again and most are never drawn again (a clock shows a new
        // reading each frame): those the last frame did not draw go first, so that a screen's
        // running clock does not push out the pictures made ahead for its pop-ups. Then the
        // least recently drawn.
        const auto staleText = [this](const Candidate& c) { return c.isText && c.lastUse <= frameBegan_; };
        std::sort(all.begin(), all.end(), [&](const Candidate& a, const Candidate& b) {
            const bool aStale = staleText(a), bStale = staleText(b);
            return aStale != bStale ? aStale : a.lastUse < b.lastUse;
        });
        for (const Candidate& c : all) {
            if (stats_.textureBytes + incoming <= budget_) break;
            Entry& e = c.isText ? c.text->second : c.sprite->second;
            stats_.textureBytes -= e.bytes;
            stats_.textures -= 1;
            if (e.ownsTexture && e.texture) {
                TextureGone(e.texture);
                SDL_DestroyTexture(e.texture);
            }
            if (c.isText)
                texts_.erase(c.text);
            else
                sprites_.erase(c.sprite);
        }
        // Sprite slots may point at erased entries: invalidate them all.
        epoch_ = NextEpoch();
    }
    stats_.textureBytes += incoming;
    stats_.textures += incoming ? 1 : 0;
    return true;
}

void Canvas2D::SetTextureBudget(size_t bytes) {
    budget_ = bytes;
    MakeRoom(0);
}

void Canvas2D::DestroyAll() {
    heldFrame_.clear();
    sentFrame_.clear();
    sendNext_ = true;
    for (auto& [key, e] : sprites_)
        if (e.ownsTexture && e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : texts_)
        if (e.ownsTexture && e.texture) SDL_DestroyTexture(e.texture);
    sprites_.clear();
    texts_.clear();
    // Pictures still on a worker are freed by it; none of them is uploaded now.
    for (auto& [key, p] : prepared_) {
        p->finished = true;
        if (p->texture) SDL_DestroyTexture(std::exchange(p->texture, nullptr));
    }
    prepared_.clear();
    preparedOrder_.clear();
    postedBytes_ = 0;
    if (checker_) SDL_DestroyTexture(checker_);
    checker_ = nullptr;
    stats_.textureBytes = 0;
    stats_.textures = 0;
}

void Canvas2D::ClearCache() {
    DestroyAll();
    epoch_ = NextEpoch();
}

// ---- text -----------------------------------------------------------------------------------

size_t Canvas2D::TextKeyHash::operator()(const TextKeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    for (uint64_t part : {uint64_t(k.px), uint64_t(k.rgb), uint64_t(uint32_t(k.boxWidth)), uint64_t(k.align)})
        h = h * 0x100000001B3ull ^ std::hash<uint64_t>()(part);
    return h;
}

Canvas2D::Entry* Canvas2D::TextEntry(std::string_view utf8, int px, uint32_t rgb, int boxWidth, Align h) {
    TextKeyView view{utf8, px, rgb, boxWidth, int(h)};
    if (auto it = texts_.find(view); it != texts_.end()) {
        it->second.lastUse = ++clock_;
        return &it->second;
    }
    TextLayout layout = LayoutText(utf8, px, boxWidth);
    int textPx = px;
    if (int side = std::max(layout.width, layout.height); side > maxTextureSide_) {
        // Too big for one texture: render smaller and let the quad scale it up.
        float shrink = float(maxTextureSide_) / float(side);
        textPx = std::max(1, int(float(px) * shrink));
        layout = LayoutText(utf8, textPx, boxWidth > 0 ? std::max(1, int(float(boxWidth) * shrink)) : 0);
    }
    float alignX = h == Align::Left ? 0.f : h == Align::Center ? 0.5f : 1.f;
    Entry e;
    if (layout.hasFont) {
        e = FromSurface(RenderTextSurface(layout, utf8, rgb, alignX));
        ++stats_.textRenders;
        stats_.lastTextWidth = e.w;
        stats_.lastTextHeight = e.h;
    } else {
        e.hasFont = false;
    }
    // Without a texture the entry still keeps the block's size, for the stand-in box.
    e.w = layout.width;
    e.h = layout.height;
    e.textPx = textPx;
    MakeRoom(e.bytes);
    auto it = texts_.emplace(TextKey{std::string(utf8), px, rgb, boxWidth, int(h)}, e).first;
    it->second.lastUse = ++clock_;
    return &it->second;
}

void Canvas2D::DrawText(std::string_view utf8, float fontSizePx, Color color, Rect box, Align h, VAlign v, bool wrap,
                        float rotationDeg, Vec2 pivot) {
    if (NotingOnly() || utf8.empty() || !(fontSizePx > 0)) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    float outScale = OutputScale();
    int px = TextBucketPx(fontSizePx * outScale);
    float pixelsPerUnit = float(px) / fontSizePx;
    int boxWidth = wrap ? std::max(1, int(std::floor(box.w * pixelsPerUnit + kTolerance))) : 0;
    uint32_t rgb = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    Entry* e = TextEntry(utf8, px, rgb, boxWidth, h);
    if (e->w <= 0 || e->h <= 0) return;

    float texelsPerUnit = pixelsPerUnit * float(e->textPx) / float(px);
    float w = float(e->w) / texelsPerUnit, hgt = float(e->h) / texelsPerUnit;
    float ax = h == Align::Left ? 0.f : h == Align::Center ? 0.5f : 1.f;
    float ay = v == VAlign::Top ? 0.f : v == VAlign::Middle ? 0.5f : 1.f;
    Rect block{box.x + (box.w - w) * ax, box.y + (box.h - hgt) * ay, w, hgt};
    if (rotationDeg == 0) {
        // Whole output pixels keep unrotated glyphs sharp.
        block.x = std::round(block.x * outScale) / outScale;
        block.y = std::round(block.y * outScale) / outScale;
    }
    // Turning about the box's pivot, expressed as a pivot of the block.
    Vec2 p{box.x + box.w * pivot.x, box.y + box.h * pivot.y};
    Vec2 blockPivot{(p.x - block.x) / block.w, (p.y - block.y) / block.h};
    Quad q = Quad::Rotated(block, rotationDeg, blockPivot);

    if (e->hasFont) {
        if (e->texture) Emit(e->texture, q, SDL_Color{255, 255, 255, c.a}, Fill{});
        return;
    }
    // No font at all: an outline where the text would be, so it is not silently missing.
    float t = std::max(1.f, fontSizePx / 12.f);
    auto band = [&](float u0, float v0, float u1, float v1) {
        Emit(nullptr, {q.At(u0, v0), q.At(u1, v0), q.At(u1, v1), q.At(u0, v1)}, c, Fill{});
    };
    float tu = std::min(0.5f, t / w), tv = std::min(0.5f, t / hgt);
    band(0, 0, 1, tv);
    band(0, 1 - tv, 1, 1);
    band(0, tv, tu, 1 - tv);
    band(1 - tu, tv, 1, 1 - tv);
}

Vec2 Canvas2D::MeasureText(std::string_view utf8, float fontSizePx, float maxWidth) const {
    if (utf8.empty() || !(fontSizePx > 0)) return {};
    int px = TextBucketPx(fontSizePx * OutputScale());
    float pixelsPerUnit = float(px) / fontSizePx;
    int boxWidth = maxWidth > 0 ? std::max(1, int(std::floor(maxWidth * pixelsPerUnit + kTolerance))) : 0;
    TextLayout layout = LayoutText(utf8, px, boxWidth);
    return {float(layout.width) / pixelsPerUnit, float(layout.height) / pixelsPerUnit};
}

}  // namespace engine
