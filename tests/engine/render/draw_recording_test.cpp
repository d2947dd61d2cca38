// A recording attached to a canvas writes down every SDL call of a frame: replaying it with
// bare SDL calls gives the same pixels, so nothing the canvas draws escapes it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "render/DrawRecording.h"
#include "render/RenderTarget.h"

namespace engine {
namespace {

// Two differently coloured halves make a mirrored copy show in the pixels. They also fill the
// whole picture, so it has no transparent part, which the blending test relies on.
const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
    "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>";

// Gives one packed ARGB value per pixel, row after row; the pitch is in bytes, hence the width
// times 4.
std::vector<uint32_t> ReadFrame(SDL_Renderer* r) {
    std::vector<uint32_t> pixels(size_t(kLogicalWidth) * kLogicalHeight);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kLogicalWidth * 4);
    return pixels;
}

// Runs the entries strictly in order, because a clip stays in force until the next clip entry. The
// entries point at textures they were drawn with, so this works only while those exist and on the
// renderer that made them.
void Replay(SDL_Renderer* r, const DrawRecording& recording) {
    // Triangles that all share vertex 0. A shape of n vertices takes n - 2 of them, so 4 vertices
    // use the first 6 indices, and the 15 here reach up to 7 vertices.
    static const int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    for (const RecordedDraw& d : recording.draws) {
        // Blending is a setting of the texture, and one texture may be recorded with different
        // modes, so it is set again for each entry. Untextured geometry uses the renderer's own
        // draw blend mode, which is left as found.
        if (d.texture) SDL_SetTextureBlendMode(d.texture, d.blend);
        switch (d.kind) {
            case RecordedDraw::Clear:
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderClear(r);
                break;
            case RecordedDraw::Clip:
                SDL_RenderSetClipRect(r, d.clipped ? &d.clip : nullptr);
                break;
            case RecordedDraw::Copy:
                SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
                SDL_SetTextureAlphaMod(d.texture, d.color.a);
                SDL_RenderCopyExF(r, d.texture, nullptr, &d.dst, d.angle, nullptr, d.flip);
                // Tint and alpha stay on a texture until changed, so they go back to neutral
                // before anything else uses it.
                SDL_SetTextureColorMod(d.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(d.texture, 255);
                break;
            case RecordedDraw::Geometry:
                SDL_RenderGeometry(r, d.texture, d.vertices, d.vertexCount, kFan, 3 * (d.vertexCount - 2));
                break;
        }
    }
}

TEST(DrawRecording, ReplayingAFrameGivesItsPixels) {
    auto target = SurfaceTarget::Create();
    ASSERT_TRUE(target);
    Canvas2D& canvas = target->Canvas();
    Sprite halves;
    halves.name = "halves";
    halves.kind = Sprite::Kind::Svg;
    halves.source = kHalvesSvg;
    halves.size = {200, 100};

    auto frame = [&] {
        canvas.Clear({0.9f, 0.85f, 0.7f, 1});
        canvas.DrawSprite(halves, Quad::Rotated({100, 100, 200, 100}, 30), {1, 1, 1, 0.8f});  // a turned copy
        canvas.DrawSprite(halves, Quad::FromRect({400, 100, 200, 100}), {1, 1, 1, 1},
                          Fill{Fill::Radial360, Fill::Origin360::Top, 0.6f, true});  // a fan
        canvas.FillQuad(Quad::FromRect({700, 100, 80, 80}), {0, 0.6f, 0.3f, 0.5f});  // untextured
        // Smaller than the text's box, 150 by 60 inside 400 by 100, so a replay that lost the clip
        // could let more of the text show.
        const Rect clip{100, 400, 150, 60};
        canvas.SetClip(&clip);
        canvas.DrawText("Time left", 40, {0.2f, 0.1f, 0.3f, 1}, {100, 380, 400, 100}, Align::Left, VAlign::Middle,
                        false);
        canvas.SetClip(nullptr);
        // The corners start at the right edge, x 900 before 700, which turns the picture left to
        // right; it is still recorded as a plain copy with a flip.
        canvas.DrawSprite(halves, {{900, 300}, {700, 300}, {700, 400}, {900, 400}}, {1, 0.5f, 0.5f, 1});  // mirrored
    };
    frame();  // pictures made
    DrawRecording recording;
    canvas.SetRecording(&recording);
    frame();
    canvas.SetRecording(nullptr);
    SDL_RenderFlush(target->Renderer());
    const std::vector<uint32_t> drawn = ReadFrame(target->Renderer());

    std::vector<RecordedDraw::Kind> kinds;
    for (const RecordedDraw& d : recording.draws) kinds.push_back(d.kind);
    using K = RecordedDraw::Kind;
    // In order: the clear, the turned copy, the fan, the plain fill, the clip set, the text as one
    // copy, the clip lifted and the mirrored copy. The indices 1 and 7 below depend on this order.
    EXPECT_EQ(kinds, (std::vector<K>{K::Clear, K::Copy, K::Geometry, K::Geometry, K::Clip, K::Copy, K::Clip, K::Copy}));
    EXPECT_EQ(recording.draws[7].flip, SDL_FLIP_HORIZONTAL);
    // SDL counts positive angles clockwise, so the quad's 30 degrees is recorded as -30.
    EXPECT_NEAR(recording.draws[1].angle, -30, 1e-3);
    // The alpha of 0.8 becomes 0.8 * 255 = 204.
    EXPECT_EQ(recording.draws[1].color.a, 204);

    // Paints over the first frame, so pixels left from it cannot pass for replayed ones.
    SDL_SetRenderDrawColor(target->Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target->Renderer());
    Replay(target->Renderer(), recording);
    SDL_RenderFlush(target->Renderer());
    const std::vector<uint32_t> replayed = ReadFrame(target->Renderer());
    size_t differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != replayed[i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Blending is left out only when neither the picture nor the tint lets anything through: the
// opaque halves at full alpha need none, the same halves at 0.5 do, and the dot does even at full
// alpha because of its empty corners.
TEST(DrawRecording, PicturesWithoutTransparencyAreDrawnUnblendedUnlessFaded) {
    auto target = SurfaceTarget::Create();
    ASSERT_TRUE(target);
    Canvas2D& canvas = target->Canvas();
    Sprite halves{.name = "halves", .kind = Sprite::Kind::Svg, .source = kHalvesSvg, .size = {200, 100}};
    Sprite dot{.name = "dot",
               .kind = Sprite::Kind::Svg,
               .source =
                   "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                   "<circle cx='50' cy='50' r='40' fill='#00ff00'/></svg>",
               .size = {100, 100}};
    DrawRecording recording;
    canvas.SetRecording(&recording);
    canvas.Clear({0, 0, 0, 1});
    canvas.DrawSprite(halves, Quad::FromRect({0, 0, 200, 100}), {1, 1, 1, 1});
    canvas.DrawSprite(halves, Quad::FromRect({0, 200, 200, 100}), {1, 1, 1, 0.5f});
    canvas.DrawSprite(dot, Quad::FromRect({400, 0, 100, 100}), {1, 1, 1, 1});
    canvas.SetRecording(nullptr);
    // One clear and three pictures: making the textures on this first draw adds no entries.
    ASSERT_EQ(recording.draws.size(), 4u);
    EXPECT_EQ(recording.draws[1].blend, SDL_BLENDMODE_NONE);
    EXPECT_EQ(recording.draws[2].blend, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(recording.draws[3].blend, SDL_BLENDMODE_BLEND);
    // The faded copy is still blended over the black: half its red.
    SDL_RenderFlush(target->Renderer());
    uint32_t p = 0;
    // This point is 50 right and 50 down inside the faded copy, which starts at y 200, so it lies
    // in the red half.
    const SDL_Rect at{50, 250, 1, 1};
    SDL_RenderReadPixels(target->Renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    // Red sits in bits 16 to 23; half of 255 over black is about 128, with 3 allowed for rounding.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 3);
}

}  // namespace
}  // namespace engine
