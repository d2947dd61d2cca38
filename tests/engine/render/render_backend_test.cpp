// The 2D drawing backend, checked by reading pixels back from an offscreen software target.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "render/Fonts.h"
#include "render/RenderTarget.h"
#include "render/TextLayout.h"

namespace engine {
namespace {

// Draws sprites, fills, text and emoji into an offscreen canvas and judges the result in three
// ways: by pixels read back, by the canvas's counters of textures and renders made, and by log
// lines captured meanwhile. The main fixture gives a test a new target cleared to mid grey and
// starts the capture, so whatever is not grey counts as drawn and the counters start from nothing.
// The font files are shared by the whole process, so a test that swaps them has to put the
// defaults back.
constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};

// A 200×100 picture: left half red, right half blue; shows where the texture ends up.
const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
    "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>";
// The viewBox gives this picture a size but no width or height. The circle touches the four sides
// of its square, which leaves the corners transparent; tests read a corner to see that the
// background shows through.
const char* kCircleSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><circle cx='5' cy='5' r='5' fill='red'/></svg>";

// Builds a sprite without a library, so nothing is looked up or logged here. Sprites made this way
// share one name, and some share their source too, yet tests below expect a texture for each of
// them. `size` is the natural size, against which the raster steps are measured.
Sprite MakeSprite(Sprite::Kind kind, std::string source, Vec2 size) {
    Sprite s;
    s.name = "test";
    s.kind = kind;
    s.source = std::move(source);
    s.size = size;
    return s;
}

// Compares channel by channel and leaves alpha out. The default tolerance of 6 absorbs rounding in
// blending and scaling.
bool Near(Rgba8 p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}
// Grey 0.5 is 127.5 out of 255, so 127 and 128 must both pass. The tolerance is kept tight so that
// faint ink still counts as drawn: a channel of 125 is already 3 away.
bool IsBackground(Rgba8 p) { return Near(p, 128, 128, 128, 2); }
// Measures the spread between the strongest and the weakest channel. Black, white and grey have a
// spread of 0, so black text with soft edges on the grey never counts, while a blend such as (64,
// 64, 191) has 127 and does.
bool IsColourful(Rgba8 p) {
    int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi - lo > 80;
}

std::string Describe(Rgba8 p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// Fixture for tests that need a canvas at the logical size, where logical coordinates and output
// pixels are the same. A derived fixture that overrides TearDown has to call this one, or the log
// capture stays on for later tests.
class RenderBackend : public ::testing::Test {
protected:
    void SetUp() override {
        target = SurfaceTarget::Create();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use `target` without checking it.
        ASSERT_TRUE(target);
        canvas().Clear(kBackground);
        // Lines left from an earlier test are dropped before capturing starts; tests that expect
        // an exact number of lines depend on this order.
        Log::ClearCaptured();
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::ClearCaptured();
    }
    Canvas2D& canvas() { return target->Canvas(); }
    // Cuts the coordinates down to whole pixels, so 150.9 reads pixel 150. Points must lie inside
    // the target.
    Rgba8 At(float x, float y) { return target->ReadPixel(int(x), int(y)); }

    // The bounds start inside out, so the first pixel found sets both ends. With no ink they stay
    // that way and maxX - minX is a huge negative number, so a "less than" check on the extent
    // would pass on an empty picture; `count` has to be checked as well. The maxima are inclusive.
    struct Ink {
        int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0, colourful = 0;
    };
    // Pixels inside `r` that differ from the background.
    Ink InkIn(Rect r) {
        Ink ink;
        // The right and bottom edges are left out: {0, 0, 1280, 720} reads 921,600 pixels, the
        // last at (1279, 719).
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) {
                Rgba8 p = target->ReadPixel(x, y);
                if (IsBackground(p)) continue;
                ++ink.count;
                ink.colourful += IsColourful(p);
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        return ink;
    }
    // Counts lines, not occurrences: a line that holds the fragment twice adds one.
    size_t CapturedWith(std::string_view fragment) {
        size_t n = 0;
        for (const std::string& line : Log::Captured()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    // Owns the canvas that canvas() returns, so that reference is good only while this target
    // lives.
    std::unique_ptr<SurfaceTarget> target;
};

// ---- sprites and quads ----------------------------------------------------------------------

TEST_F(RenderBackend, SolidSpriteCoversItsQuadWithTheTint) {
    Sprite solid = MakeSprite(Sprite::Kind::Solid, "", {100, 100});
    canvas().DrawSprite(solid, Quad::FromRect({100, 100, 200, 100}), kRed);
    // Half of blue over grey 128: red and green come to 0.5 * 128 = 64, and blue to 0.5 * 255 +
    // 0.5 * 128 = 191.5, hence the 191 expected below.
    canvas().DrawSprite(solid, Quad::FromRect({400, 100, 100, 100}), Color{0, 0, 1, 0.5f});
    struct Case {
        Vec2 p;
        int r, g, b;
    };
    // The points near an edge lie about 5 pixels inside or outside it, so rounding at the edge
    // cannot decide the result. (350, 150) lies in the gap between the two quads.
    for (const Case& c : std::vector<Case>{{{105, 105}, 255, 0, 0},
                                           {{295, 195}, 255, 0, 0},
                                           {{200, 150}, 255, 0, 0},
                                           {{450, 150}, 64, 64, 191},  // half-transparent blue over grey
                                           {{95, 150}, 128, 128, 128},
                                           {{305, 150}, 128, 128, 128},
                                           {{200, 95}, 128, 128, 128},
                                           {{200, 205}, 128, 128, 128},
                                           {{350, 150}, 128, 128, 128}}) {
        Rgba8 p = At(c.p.x, c.p.y);
        EXPECT_TRUE(Near(p, c.r, c.g, c.b)) << "at " << c.p.x << "," << c.p.y << " got " << Describe(p);
    }
}

TEST_F(RenderBackend, FillsShowOnlyTheirPart) {
    Sprite solid = MakeSprite(Sprite::Kind::Solid, "", {100, 100});
    const Rect box{400, 200, 200, 200};  // centre (500, 300)
    // The centres of the box's four quarters. A radial fill of 0.25 that starts at a side's middle
    // covers exactly one quarter, so one of these points shows and three stay hidden.
    const Vec2 tl{450, 250}, tr{550, 250}, br{550, 350}, bl{450, 350};
    using H = Fill::OriginHorizontal;
    using V = Fill::OriginVertical;
    using R = Fill::Origin360;
    struct Case {
        const char* name;
        Fill fill;
        std::vector<Vec2> shown, hidden;
    };
    // Half from the left keeps x 400 to 500, so 495 shows and 505 does not. A quarter from the top
    // keeps y 200 to 250, which leaves even the upper points at y 250 out. An eighth clockwise
    // from the top ends at the corner, 45 degrees round: (520, 220) is about 14 degrees from the
    // top and shows, (580, 280) about 76 and does not. Three quarters clockwise from the right
    // pass bottom right, bottom left and top left, and stop before top right.
    const std::vector<Case> cases = {
        {"horizontal from left", {Fill::Horizontal, H::Left, 0.5f}, {tl, bl, {495, 300}}, {tr, br, {505, 300}}},
        {"horizontal from right", {Fill::Horizontal, H::Right, 0.5f}, {tr, br}, {tl, bl}},
        {"vertical from bottom", {Fill::Vertical, V::Bottom, 0.5f}, {bl, br, {500, 305}}, {tl, tr, {500, 295}}},
        {"vertical from top", {Fill::Vertical, V::Top, 0.25f}, {{500, 240}}, {tl, tr, bl, br}},
        {"radial from top clockwise", {Fill::Radial360, R::Top, 0.25f, true}, {tr}, {tl, br, bl}},
        {"radial from top anticlockwise", {Fill::Radial360, R::Top, 0.25f, false}, {tl}, {tr, br, bl}},
        {"radial from bottom clockwise", {Fill::Radial360, R::Bottom, 0.25f, true}, {bl}, {tl, tr, br}},
        {"radial half from left", {Fill::Radial360, R::Left, 0.5f, true}, {tl, tr}, {bl, br}},
        {"radial three quarters from right", {Fill::Radial360, R::Right, 0.75f, true}, {br, bl, tl}, {tr}},
        {"radial eighth stops at the corner", {Fill::Radial360, R::Top, 0.125f, true}, {{520, 220}}, {{580, 280}, tl}},
        {"nothing at amount 0", {Fill::Radial360, R::Top, 0.f, true}, {}, {tl, tr, br, bl}},
        {"all at amount 1", {Fill::Vertical, V::Top, 1.f}, {tl, tr, br, bl}, {}},
    };
    for (const Case& c : cases) {
        // Without a clear for each case, red left by the one before would show at points that must
        // be hidden.
        canvas().Clear(kBackground);
        canvas().DrawSprite(solid, Quad::FromRect(box), kRed, c.fill);
        for (Vec2 p : c.shown) EXPECT_TRUE(Near(At(p.x, p.y), 255, 0, 0)) << c.name << " at " << p.x << "," << p.y;
        for (Vec2 p : c.hidden) EXPECT_TRUE(IsBackground(At(p.x, p.y))) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(RenderBackend, TextureFollowsTheQuadAndTheFillClipsIt) {
    Sprite halves = MakeSprite(Sprite::Kind::Svg, kHalvesSvg, {200, 100});
    const Rect r{500, 400, 200, 100};  // centre (600, 450)
    // Swapping the left corners with the right ones leaves the covered area as it was and mirrors
    // the picture, since the texture is tied to the named corners and not to their place on
    // screen.
    Quad flipped = Quad::FromRect(r);
    std::swap(flipped.tl, flipped.tr);
    std::swap(flipped.bl, flipped.br);
    // A negative x in `redAt` or `blueAt` means that the colour is cut away in this case and is
    // not checked. `emptyAt` is always checked.
    struct Case {
        const char* name;
        Quad quad;
        Fill fill;
        Vec2 redAt, blueAt, emptyAt;
    };
    // Turned about (600, 450), the 200 by 100 quad covers x 550 to 650 and y 350 to 550, so (540,
    // 450) is empty although the unturned quad covers it. In the fill from the left, x 500 to 550
    // remains: a texture squeezed into that strip would be blue from 525 on, so red at 540 proves
    // it is clipped.
    const std::vector<Case> cases = {
        {"plain", Quad::FromRect(r), {}, {550, 450}, {650, 450}, {495, 450}},
        {"mirrored", flipped, {}, {650, 450}, {550, 450}, {705, 450}},
        // A quarter turn anticlockwise brings the left (red) half to the bottom.
        {"turned", Quad::Rotated(r, 90), {}, {600, 500}, {600, 400}, {540, 450}},
        // The right half only: still blue there, so the texture is clipped, not squeezed.
        {"filled from right",
         Quad::FromRect(r),
         {Fill::Horizontal, Fill::OriginHorizontal::Right, 0.5f},
         {-1, -1},
         {620, 450},
         {580, 450}},
        {"filled from left",
         Quad::FromRect(r),
         {Fill::Horizontal, Fill::OriginHorizontal::Left, 0.25f},
         {540, 450},
         {-1, -1},
         {560, 450}},
    };
    for (const Case& c : cases) {
        canvas().Clear(kBackground);
        canvas().DrawSprite(halves, c.quad, Color::White(), c.fill);
        if (c.redAt.x >= 0) {
            EXPECT_TRUE(Near(At(c.redAt.x, c.redAt.y), 255, 0, 0)) << c.name << Describe(At(c.redAt.x, c.redAt.y));
        }
        if (c.blueAt.x >= 0) {
            EXPECT_TRUE(Near(At(c.blueAt.x, c.blueAt.y), 0, 0, 255)) << c.name << Describe(At(c.blueAt.x, c.blueAt.y));
        }
        EXPECT_TRUE(IsBackground(At(c.emptyAt.x, c.emptyAt.y))) << c.name;
    }
}

TEST_F(RenderBackend, RotatedQuadCoversTheTurnedArea) {
    Sprite solid = MakeSprite(Sprite::Kind::Solid, "", {100, 100});
    // Half the diagonal is 50 * 1.414, about 70.7, so the points of the diamond reach y 79 at the
    // top and x 829 at the left. (945, 105) is 45 away both ways, 90 in sum and more than 70.7, so
    // it lies outside.
    canvas().DrawSprite(solid, Quad::Rotated({850, 100, 100, 100}, 45), kRed);  // a diamond about (900, 150)
    EXPECT_TRUE(Near(At(900, 150), 255, 0, 0));
    EXPECT_TRUE(Near(At(900, 85), 255, 0, 0)) << "the top point reaches above the unturned square";
    EXPECT_TRUE(Near(At(835, 150), 255, 0, 0));
    EXPECT_TRUE(IsBackground(At(945, 105))) << "the square's corner is empty once turned";
    EXPECT_TRUE(IsBackground(At(855, 195)));
}

TEST_F(RenderBackend, ClipLimitsDrawing) {
    Sprite solid = MakeSprite(Sprite::Kind::Solid, "", {100, 100});
    // Full height but only 150 wide, so it cuts the first square, x 100 to 200, in the middle: 120
    // shows and 170 does not.
    Rect clip{0, 0, 150, 720};
    canvas().SetClip(&clip);
    canvas().DrawSprite(solid, Quad::FromRect({100, 100, 100, 100}), kRed);
    canvas().SetClip(nullptr);
    // This square lies wholly outside the old clip, so it shows only if the null pointer has
    // lifted the clip.
    canvas().DrawSprite(solid, Quad::FromRect({300, 100, 100, 100}), kRed);
    EXPECT_TRUE(Near(At(120, 150), 255, 0, 0));
    EXPECT_TRUE(IsBackground(At(170, 150)));
    EXPECT_TRUE(Near(At(350, 150), 255, 0, 0));
}

// ---- SVG rasterisation ----------------------------------------------------------------------

TEST_F(RenderBackend, SvgIsRasterisedAtTheSizeItIsDrawn) {
    Sprite circle = MakeSprite(Sprite::Kind::Svg, kCircleSvg, SvgNaturalSize(kCircleSvg));
    ASSERT_EQ(circle.size, Vec2(10, 10)) << "natural size from the viewBox";
    struct Case {
        float side;
        int rasterSideAtLeast;
    };
    // Both sizes go through the same canvas, so the texture made for 100 is still cached when 300
    // is drawn. Reusing it would fail the lower bound on the raster width.
    for (Case c : {Case{100, 100}, Case{300, 300}}) {
        canvas().Clear(kBackground);
        const Rect r{100, 100, c.side, c.side};
        canvas().DrawSprite(circle, Quad::FromRect(r), Color::White());
        Canvas2D::CacheStats s = canvas().Stats();
        EXPECT_GE(s.lastRasterWidth, c.rasterSideAtLeast);
        // The raster may be up to one 25% step larger than the drawn size. The limits come to 127
        // for 100 and 377 for 300.
        EXPECT_LT(s.lastRasterWidth, c.rasterSideAtLeast * 5 / 4 + 2);
        // The square starts at x = y = 100, so its centre has equal coordinates and `cx` serves
        // for both: 150 for the small one and 250 for the large one.
        float cx = r.x + c.side / 2, rad = c.side / 2;
        EXPECT_TRUE(Near(At(cx, cx), 255, 0, 0));
        EXPECT_TRUE(Near(At(cx + rad - 4, cx), 255, 0, 0)) << "edge at " << c.side;
        EXPECT_TRUE(Near(At(cx, cx - rad + 4), 255, 0, 0));
        // For side 100 the point (104, 104) is about 65 from the centre, beyond the radius of 50;
        // for side 300 it is about 206 against 150.
        EXPECT_TRUE(IsBackground(At(r.x + 4, r.y + 4))) << "corner outside the circle at " << c.side;
    }
}

TEST_F(RenderBackend, SvgSizeStepsLimitRasterisations) {
    Sprite circle = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});
    // Draw sizes and the rasterisations made so far: one per 25% step above or below 1×.
    struct Step {
        float side;
        int rasters;
    };
    // A size takes the nearest step that is not smaller. 90 and 81 still use the 1x raster, as the
    // step below is 80; 110 and 125 share 125; 126 needs about 156; 300 needs about 305; going
    // back to 100 finds the first raster still cached; 79 fits the 80 step and makes the fifth.
    for (Step s : {Step{100, 1}, Step{100, 1}, Step{90, 1}, Step{81, 1}, Step{110, 2}, Step{125, 2}, Step{126, 3},
                   Step{300, 4}, Step{100, 4}, Step{79, 5}}) {
        // Turned by 30 degrees on purpose: the step must follow the quad's side and not its
        // bounding box. A side of 100 has a box of about 137 and a side of 90 one of about 123,
        // which would fall into different steps.
        canvas().DrawSprite(circle, Quad::Rotated({200, 200, s.side, s.side}, 30), Color::White());
        EXPECT_EQ(canvas().Stats().spriteRasterisations, s.rasters) << "after drawing at " << s.side;
    }
}

TEST_F(RenderBackend, PrewarmMakesTheTextureTheDrawWillUse) {
    Sprite circle = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});
    // The size given is the one the sprite will be drawn at. Any size in another step would make a
    // texture that the draw below could not use, and the count would rise to 2.
    canvas().Prewarm(circle, {300, 300});
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 1);
    EXPECT_TRUE(IsBackground(At(250, 250))) << "nothing drawn";
    canvas().DrawSprite(circle, Quad::FromRect({100, 100, 300, 300}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 1);
    EXPECT_TRUE(Near(At(250, 250), 255, 0, 0));
}

TEST_F(RenderBackend, GatheringPassMakesEveryMissingPictureAheadAndDrawsNothing) {
    // Three pictures, one of them drawn twice at two sizes a bucket apart, one invisible (about
    // to fade in), one whose file is missing, plus text and a plain fill that the pass must not draw either.
    Sprite a = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});
    Sprite b = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});
    Sprite broken = MakeSprite(Sprite::Kind::Svg, "/nonexistent/vet-gather-test.svg", {100, 100});
    // The gathering pass and the real pass run this same list, so the counters after the second
    // show exactly what the first left undone. The repeated draw of `a` at 200 must not add a
    // raster of its own.
    auto drawAll = [&] {
        canvas().DrawSprite(a, Quad::FromRect({100, 100, 100, 100}), Color::White());
        canvas().DrawSprite(a, Quad::FromRect({300, 100, 200, 200}), Color::White());
        canvas().DrawSprite(a, Quad::FromRect({300, 100, 200, 200}), Color::White());  // the same again
        canvas().DrawSprite(b, Quad::FromRect({600, 100, 100, 100}), Color{1, 1, 1, 0});
        canvas().DrawSprite(broken, Quad::FromRect({800, 100, 100, 100}), Color::White());
        canvas().FillQuad(Quad::FromRect({100, 400, 100, 100}), Color::White());
        canvas().DrawText("Hello", 30, Color::White(), {300, 400, 300, 100}, Align::Left, VAlign::Top, false);
    };
    // Between BeginGather and EndGather the draw calls only note what they would need; the
    // pictures are made inside EndGather, so the counter is read on both sides of it.
    canvas().BeginGather();
    drawAll();
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 0) << "nothing is made until the pass ends";
    canvas().EndGather();
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 3) << "a at two sizes, and the broken one's placeholder";
    EXPECT_EQ(canvas().PreparingCount(), 1u) << "b, not seen yet, is made in the background";
    EXPECT_EQ(canvas().Stats().textRenders, 0);
    // Searches the whole frame, so the text and the plain fill in the list are covered too, not
    // only the sprites.
    EXPECT_EQ(InkIn({0, 0, 1280, 720}).count, 0) << "the pass draws nothing";
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find("cannot read SVG file"), std::string::npos);

    // The real pass finds every picture it shows made.
    drawAll();
    // Still 3: both sizes of `a` and the placeholder are found in the cache, and `b` is drawn with
    // alpha 0.
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 3);
    EXPECT_TRUE(Near(At(150, 150), 255, 0, 0));
    EXPECT_TRUE(Near(At(400, 200), 255, 0, 0));
    EXPECT_EQ(Log::Captured().size(), 1u) << "the failure is reported once";
}

TEST_F(RenderBackend, DrawListChangedTellsANewListFromTheSame) {
    // The call stores the value it compares, so the order matters: the first 42 is new, the second
    // equals the one just stored, and 43 differs again. The first call on a new canvas reports a
    // change.
    EXPECT_TRUE(canvas().DrawListChanged(42));
    EXPECT_FALSE(canvas().DrawListChanged(42));
    EXPECT_TRUE(canvas().DrawListChanged(43));
}

TEST(RenderBackendScaled, SvgFollowsTheOutputScale) {
    // Twice the logical 1280 by 720 both ways, hence the scale of 2. ReadPixel on this target
    // takes output pixels, so the circle centred at logical (150, 150) is read at (300, 300) and
    // its right edge lies at 400.
    auto big = SurfaceTarget::Create(2560, 1440);
    ASSERT_TRUE(big);
    EXPECT_FLOAT_EQ(big->Canvas().OutputScale(), 2.f);
    Sprite circle = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});
    big->Canvas().Clear(kBackground);
    big->Canvas().DrawSprite(circle, Quad::FromRect({100, 100, 100, 100}), Color::White());
    EXPECT_GE(big->Canvas().Stats().lastRasterWidth, 200) << "drawn 200 output pixels wide";
    EXPECT_TRUE(Near(big->ReadPixel(300, 300), 255, 0, 0));
    EXPECT_TRUE(Near(big->ReadPixel(395, 300), 255, 0, 0));
    // 95 pixels from the centre both ways is about 134, outside the radius of 100.
    EXPECT_TRUE(IsBackground(big->ReadPixel(205, 205)));
}

TEST_F(RenderBackend, TextureBudgetDropsTheLeastRecentlyDrawn) {
    // Four bytes a pixel make 40,000 bytes for a picture, so the budget of 80,000 holds two of the
    // three.
    const size_t oneRaster = 100 * 100 * 4;
    canvas().SetTextureBudget(2 * oneRaster);
    std::vector<Sprite> sprites;
    // The vector is filled before the first draw, so no Sprite is moved in memory once the canvas
    // has seen it.
    for (int i = 0; i < 3; ++i) sprites.push_back(MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100}));
    auto draw = [&](int i) {
        canvas().DrawSprite(sprites[size_t(i)], Quad::FromRect({100.f + 150 * i, 100, 100, 100}), Color::White());
    };
    draw(0);
    draw(1);
    draw(0);  // 1 is now the least recently drawn
    draw(2);
    EXPECT_LE(canvas().Stats().textureBytes, 2 * oneRaster);
    EXPECT_EQ(canvas().Stats().textures, 2);
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 3);
    // The two that should have stayed are drawn before the dropped one. Drawing 1 first would need
    // room, push out one of them and spoil the check.
    draw(0);
    draw(2);
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 3) << "0 and 2 stayed";
    draw(1);
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 4) << "1 was dropped";
    EXPECT_TRUE(Near(At(150, 150), 255, 0, 0));
    EXPECT_TRUE(Near(At(300, 150), 255, 0, 0));
}

TEST_F(RenderBackend, AClockShowingANewTextEachFrameDoesNotPushOutPictures) {
    const size_t oneRaster = 100 * 100 * 4;
    // 120,000 bytes in all. The two pictures take 80,000 and leave 40,000 for texts, far less than
    // 300 readings need, so textures must be dropped along the way.
    canvas().SetTextureBudget(3 * oneRaster);  // the two pictures and a few texts
    const Sprite shown = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});
    const Sprite later = MakeSprite(Sprite::Kind::Svg, kCircleSvg, {100, 100});  // a pop-up's, say
    // Drawn once before the loop and not again until after it, so it becomes the least recently
    // drawn picture. Dropping purely by age would take it before the newer readings.
    canvas().DrawSprite(later, Quad::FromRect({400, 100, 100, 100}), Color::White());
    for (int frame = 0; frame < 300; ++frame) {
        canvas().Clear(kBackground);
        canvas().DrawSprite(shown, Quad::FromRect({100, 100, 100, 100}), Color::White());
        // Runs from "40:10" at frame 0 to "36:69" at frame 299. No reading repeats, so no text
        // texture can be used twice and 300 renders are expected.
        const std::string reading = std::to_string(40 - frame / 60) + ":" + std::to_string(10 + frame % 60);
        canvas().DrawText(reading, 48, Color::Black(), {300, 400, 300, 100}, Align::Left, VAlign::Top, false);
    }
    EXPECT_EQ(canvas().Stats().textRenders, 300);
    EXPECT_LE(canvas().Stats().textureBytes, 3 * oneRaster);
    const int made = canvas().Stats().spriteRasterisations;
    canvas().DrawSprite(later, Quad::FromRect({400, 100, 100, 100}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made) << "the picture not drawn meanwhile stayed";
}

TEST(SvgNaturalSize, ReadsWidthHeightAndViewBox) {
    struct Case {
        const char* svg;
        Vec2 size;
    };
    // An inch is 96 pixels and 2.54 cm is an inch. A percentage is no size in itself, so the
    // viewBox is used. A lone width of 200 with a 40 by 20 viewBox keeps the proportions and gives
    // a height of 100. The last two guard against loose matching: `svgx` is another element and
    // `stroke-width` is not `width`; with nothing to go by the size is (0, 0).
    for (const Case& c : std::vector<Case>{
             {"<svg width='120' height='80'></svg>", {120, 80}},
             {"<?xml version='1.0'?><svg xmlns='x' width=\"30px\" height=\"20px\" viewBox=\"0 0 3 2\"/>", {30, 20}},
             {"<svg viewBox='0, 0, 300, 150'/>", {300, 150}},
             {"<svg width='100%' height='100%' viewBox='0 0 40 20'/>", {40, 20}},
             {"<svg width='200' viewBox='0 0 40 20'/>", {200, 100}},
             {"<svg width='1in' height='2.54cm'/>", {96, 96}},
             {"<svgx width='5' height='5'/>", {0, 0}},
             {"<svg stroke-width='3'/>", {0, 0}},
         }) {
        Vec2 s = SvgNaturalSize(c.svg);
        EXPECT_NEAR(s.x, c.size.x, 0.01) << c.svg;
        EXPECT_NEAR(s.y, c.size.y, 0.01) << c.svg;
    }
}

// ---- PNG and emoji --------------------------------------------------------------------------

TEST_F(RenderBackend, PngIsLoadedOnceAtItsPixelSize) {
    std::string path = testing::TempDir() + "render_backend_green.png";
    // The picture is made here, so the test needs no image file beside it. It is twice as wide as
    // high, which would show width and height swapped.
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(img);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(img, path.c_str()), 0);
    SDL_FreeSurface(img);

    SpriteLibrary library;
    SpriteRef png = library.AddPng("green", path);
    // The size is known as soon as the file is registered, before the canvas has made any texture
    // from it.
    EXPECT_EQ(png->size, Vec2(64, 32));
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 0) << "nothing decoded before the first draw";
    canvas().DrawSprite(*png, Quad::FromRect({100, 100, 64, 32}), Color::White());
    // Twice the size, yet the count below stays at 1: a PNG has one raster that is scaled when
    // drawn, unlike an SVG, which gets a new one for another size step.
    canvas().DrawSprite(*png, Quad::FromRect({300, 100, 128, 64}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 1);
    EXPECT_TRUE(Near(At(130, 115), 0, 200, 0));
    EXPECT_TRUE(Near(At(360, 130), 0, 200, 0));

    EXPECT_TRUE(target->SavePng(testing::TempDir() + "render_backend_shot.png"));
    SDL_Surface* shot = IMG_Load((testing::TempDir() + "render_backend_shot.png").c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
    std::remove(path.c_str());
}

TEST_F(RenderBackend, EmojiIsDrawnInColour) {
    SpriteLibrary library;
    SpriteRef dog = library.AddEmoji("dog", "\xF0\x9F\x90\xB6");
    EXPECT_EQ(dog->size, kEmojiNaturalSize);
    canvas().DrawSprite(*dog, Quad::FromRect({500, 300, 128, 128}), Color::White());
    EXPECT_EQ(canvas().Stats().lastRasterWidth, 128) << "the strike's side bearings are cut off";
    EXPECT_EQ(canvas().Stats().lastRasterHeight, 128);
    // The searched area is exactly the quad, 16,384 pixels. A glyph in one shade of grey would
    // give no colourful pixels at all.
    Ink ink = InkIn({500, 300, 128, 128});
    EXPECT_GT(ink.colourful, 500) << "the glyph keeps its own colours";
    EXPECT_TRUE(IsBackground(At(495, 364)));
}

// ---- missing things -------------------------------------------------------------------------

TEST_F(RenderBackend, MissingSpriteGivesAStandInAndOneLogLine) {
    SpriteLibrary library;
    SpriteRef a = library.Find("NoSuchSprite");
    SpriteRef again = library.Find("NoSuchSprite");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, again);
    EXPECT_EQ(a->name, "NoSuchSprite");
    EXPECT_EQ(CapturedWith("NoSuchSprite"), 1u);
    library.Find("AnotherMissing");
    EXPECT_EQ(CapturedWith("AnotherMissing"), 1u);
    EXPECT_EQ(Log::Captured().size(), 2u);
    EXPECT_FALSE(library.Contains("NoSuchSprite"));

    canvas().DrawSprite(*a, Quad::FromRect({100, 100, 100, 100}), Color::White());
    EXPECT_TRUE(Near(At(112, 112), 255, 255, 255));  // the checker's first cell
    EXPECT_TRUE(Near(At(137, 112), 255, 0, 255));    // the next one

    library.AddSolid("NoSuchSprite");
    EXPECT_EQ(library.Find("NoSuchSprite")->kind, Sprite::Kind::Solid) << "registering replaces the stand-in";
}

TEST_F(RenderBackend, AMissingPictureIsReportedOnceAndDrawnAsAPlainTile) {
    SpriteLibrary library;
    SpriteRef svg = library.AddSvgFile("missingSvg", "/nonexistent/picture.svg");
    EXPECT_EQ(svg->name, "missingSvg");
    EXPECT_EQ(svg->size, kUnknownNaturalSize);
    // Drawn twice so that a report made on every draw would show in the count below.
    for (int i = 0; i < 2; ++i) {
        canvas().Clear(kBackground);
        canvas().DrawSprite(*svg, Quad::FromRect({100, 100, 100, 100}), Color::White());
    }
    EXPECT_EQ(CapturedWith("/nonexistent/picture.svg"), 1u) << "reported when registered, not again when drawn";
    // A calm grey tile, not the loud checker of a programming mistake.
    const auto inside = At(150, 150);
    EXPECT_TRUE(Near(inside, 0xe6, 0xe1, 0xd8)) << Describe(inside);
    EXPECT_FALSE(Near(At(137, 112), 255, 0, 255));
}

TEST_F(RenderBackend, AnUnreadablePngDrawsTheCheckerAndSaysWhy) {
    SpriteLibrary library;
    SpriteRef png = library.AddPng("brokenPng", "/nonexistent/picture.png");
    EXPECT_EQ(png->size, kUnknownNaturalSize);
    EXPECT_EQ(CapturedWith("/nonexistent/picture.png"), 1u) << "reported when registered";
    for (int i = 0; i < 2; ++i) {
        canvas().Clear(kBackground);
        canvas().DrawSprite(*png, Quad::FromRect({100, 100, 100, 100}), Color::White());
    }
    // Two draws but one more line: the failed load is remembered and not tried again for the
    // second frame.
    EXPECT_EQ(CapturedWith("/nonexistent/picture.png"), 2u) << "and once more when first drawn";
    EXPECT_TRUE(Near(At(137, 112), 255, 0, 255));
}

// ---- text -----------------------------------------------------------------------------------

// Text that is not the game's own (which its shipped fonts are cut to) needs the full fonts.
class AnyText : public ::testing::Test {
protected:
    // SetFiles changes the fonts for the whole process, so TearDown puts the defaults back even
    // when a test fails. No canvas is needed, as splitting and layout work without one.
    void SetUp() override { Fonts::SetFiles(Fonts::SystemFiles()); }
    void TearDown() override { Fonts::SetFiles(Fonts::DefaultFiles()); }
};

TEST_F(AnyText, EachScriptGetsAFontThatHasIt) {
    const std::string text = "\xE4\xBD\xA0\xE5\xA5\xBD world \xF0\x9F\x90\xB6!";  // 你好 world 🐶!
    // The space after the Chinese characters stays with the run before it instead of opening one
    // of its own. Offsets are bytes: three for each of these ideographs and four for the emoji, so
    // the runs are 0 to 7, 7 to 13, 13 to 17 and 17 to 18.
    std::vector<TextRun> runs = SplitRuns(text);
    ASSERT_EQ(runs.size(), 4u);
    const FontRole roles[] = {FontRole::Cjk, FontRole::Main, FontRole::Emoji, FontRole::Main};
    const char* parts[] = {"\xE4\xBD\xA0\xE5\xA5\xBD ", "world ", "\xF0\x9F\x90\xB6", "!"};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].role, roles[i]) << i;
        EXPECT_EQ(text.substr(runs[i].begin, runs[i].end - runs[i].begin), parts[i]) << i;
    }
    // A joined emoji sequence and a flag stay whole; U+2B50 is an emoji without a selector.
    for (const char* emoji :
         {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xE2\x9A\x95\xEF\xB8\x8F", "\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7", "\xE2\xAD\x90"}) {
        std::vector<TextRun> r = SplitRuns(emoji);
        ASSERT_EQ(r.size(), 1u) << emoji;
        EXPECT_EQ(r[0].role, FontRole::Emoji) << emoji;
    }
}

TEST_F(AnyText, LinesBreakAtNewlinesWordsAndBetweenCjkCharacters) {
    const int px = 32;
    // A width of 0 means no wrapping, so this gives the natural width of the text on one line.
    auto width = [&](const char* s) { return LayoutText(s, px, 0).width; };
    struct Case {
        const char* text;
        const char* widthOf;  // the box is this wide (plus one pixel); nullptr: no wrapping
        std::vector<std::string> lines;
    };
    // The space at a break belongs to neither line. An empty line counts, also the one after a
    // final newline, so "one\n\ntwo\n" has four. A word wider than the box is split inside.
    const std::vector<Case> cases = {
        {"the cat sat", "the cat", {"the cat", "sat"}},
        {"the cat sat", nullptr, {"the cat sat"}},
        {"one\ntwo", nullptr, {"one", "two"}},
        {"one\n\ntwo\n", nullptr, {"one", "", "two", ""}},
        {"abcdefghij", "abcde", {"abcde", "fghij"}},
        // 一二三四五六: any two ideographs may be split
        {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD",
         "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89",
         {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89", "\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD"}},
        // 你好。世界 in a box two characters wide: the full stop never starts a line
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE3\x80\x82\xE4\xB8\x96\xE7\x95\x8C",
         "\xE4\xBD\xA0\xE5\xA5\xBD",
         {"\xE4\xBD\xA0", "\xE5\xA5\xBD\xE3\x80\x82", "\xE4\xB8\x96\xE7\x95\x8C"}},
    };
    for (const Case& c : cases) {
        // The extra pixel keeps rounding from pushing out text that fits exactly.
        int maxWidth = c.widthOf ? width(c.widthOf) + 1 : 0;
        TextLayout layout = LayoutText(c.text, px, maxWidth);
        std::vector<std::string> lines;
        // Lines are byte ranges into the original text and not copies, so the text has to outlive
        // the layout.
        for (const TextLine& l : layout.lines) lines.push_back(std::string(c.text).substr(l.begin, l.end - l.begin));
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(layout.height, int(c.lines.size()) * layout.lineHeight) << c.text;
        if (maxWidth > 0) {
            EXPECT_LE(layout.width, maxWidth) << c.text;
        }
    }
}

TEST_F(RenderBackend, ChineseTextIsDrawn) {
    // The body uses EXPECT and no ASSERT, so a failed check does not return early and skip the
    // line at the end that restores the default fonts.
    Fonts::SetFiles(Fonts::SystemFiles());  // any Chinese text, not only the game's own
    const Rect box{100, 100, 400, 100};
    canvas().DrawText("\xE5\xB0\x8F\xE7\x8C\xAB\xE7\x94\x9F\xE7\x97\x85\xE4\xBA\x86", 48, Color::Black(), box,
                      Align::Left, VAlign::Top, false);  // 小猫生病了
    Ink ink = InkIn(box);
    EXPECT_GT(ink.count, 1000);
    // Five characters at size 48 are about 240 wide. Wrapped onto two lines they would be narrower
    // than 200 and higher than the 70 allowed below.
    EXPECT_GT(ink.maxX - ink.minX, 200) << "five characters side by side";
    EXPECT_LT(ink.maxY - ink.minY, 70) << "on one line";
    Fonts::SetFiles(Fonts::DefaultFiles());
}

TEST_F(RenderBackend, TextIsPlacedByItsAlignment) {
    const Rect box{100, 400, 600, 200};
    struct Case {
        Align h;
        VAlign v;
        float inkCentreX, inkCentreY;
    };
    // -1 means that the ink's centre is not checked. For the centred case the box's own centre is
    // expected: 100 + 600 / 2 = 400 and 400 + 200 / 2 = 500.
    for (Case c : {Case{Align::Left, VAlign::Top, -1, -1}, Case{Align::Right, VAlign::Bottom, -1, -1},
                   Case{Align::Center, VAlign::Middle, 400, 500}}) {
        canvas().Clear(kBackground);
        canvas().DrawText("Hello", 40, Color::Black(), box, c.h, c.v, false);
        // Searches well beyond the box, so text placed outside it is found and fails the checks
        // instead of being missed.
        Ink ink = InkIn({0, 300, 1280, 400});
        // Stops here when there is no ink, since the bounds would mean nothing.
        ASSERT_GT(ink.count, 100);
        if (c.h == Align::Left) {
            EXPECT_NEAR(ink.minX, box.x, 8);
        }
        if (c.h == Align::Right) {
            EXPECT_NEAR(ink.maxX, box.x + box.w, 8);
        }
        if (c.v == VAlign::Top) {
            // The vertical tolerance is wider than the horizontal one because a line has room
            // above and below its letters.
            EXPECT_NEAR(ink.minY, box.y, 14);
        }
        if (c.v == VAlign::Bottom) {
            EXPECT_NEAR(ink.maxY, box.y + box.h, 14);
        }
        if (c.inkCentreX > 0) {
            EXPECT_NEAR((ink.minX + ink.maxX) / 2.f, c.inkCentreX, 4);
            EXPECT_NEAR((ink.minY + ink.maxY) / 2.f, c.inkCentreY, 8);
        }
    }
}

TEST_F(RenderBackend, WrappedAndRotatedTextStaysInItsBox) {
    const Rect box{400, 200, 130, 300};
    canvas().DrawText("one two three four", 32, Color::Black(), box, Align::Center, VAlign::Middle, true);
    Ink ink = InkIn({0, 0, 1280, 720});
    EXPECT_GE(ink.minX, box.x);
    EXPECT_LE(ink.maxX, box.x + box.w);
    EXPECT_GT(ink.maxY - ink.minY, 3 * 32) << "a line for each word";
    Vec2 measured = canvas().MeasureText("one two three four", 32, box.w);
    EXPECT_LE(measured.x, box.w);
    // The measured height counts whole lines, the ink only what the letters cover, hence the wide
    // tolerance.
    EXPECT_NEAR(measured.y, float(ink.maxY - ink.minY), 40);

    canvas().Clear(kBackground);
    // Not wrapped, and turned about the box's centre (640, 360): the 600 by 60 box then covers x
    // 610 to 670 and y 60 to 660, so the ink must be high and narrow.
    canvas().DrawText("one two three four", 32, Color::Black(), {340, 330, 600, 60}, Align::Center, VAlign::Middle,
                      false, 90);
    Ink turned = InkIn({0, 0, 1280, 720});
    EXPECT_GT(turned.maxY - turned.minY, 200) << "a quarter turn makes the line run up the screen";
    EXPECT_LT(turned.maxX - turned.minX, 60);
}

TEST_F(RenderBackend, EmojiInsideTextIsColouredAndAsHighAsTheLine) {
    canvas().DrawText("Hi \xF0\x9F\x90\xB6", 40, Color::Black(), {100, 100, 400, 100}, Align::Left, VAlign::Top, false);
    Ink ink = InkIn({100, 100, 400, 100});
    // The letters are black and add nothing to this count, so the colour comes from the emoji.
    EXPECT_GT(ink.colourful, 100);
    EXPECT_LT(ink.maxY - ink.minY, 60) << "scaled to the text's line height";
    EXPECT_GT(ink.maxY - ink.minY, 25);
}

TEST_F(RenderBackend, TextIsRenderedOncePerTextSizeAndColour) {
    auto draw = [&](Color c, float size) {
        canvas().DrawText("Score 42", size, c, {100, 100, 300, 60}, Align::Left, VAlign::Top, false);
    };
    // The same text is drawn again and again, so what decides about a new render is its colour and
    // its size step. Alpha is applied when the texture is drawn; 31.5 shares a step with 32, and
    // 40 does not.
    draw(Color::Black(), 32);
    draw(Color::Black(), 32);
    draw(Color{0, 0, 0, 0.5f}, 32);  // alpha only: same texture
    EXPECT_EQ(canvas().Stats().textRenders, 1);
    draw(Color{1, 0, 0, 1}, 32);
    EXPECT_EQ(canvas().Stats().textRenders, 2);
    draw(Color::Black(), 31.5f);  // same size step
    EXPECT_EQ(canvas().Stats().textRenders, 2);
    draw(Color::Black(), 40);
    EXPECT_EQ(canvas().Stats().textRenders, 3);
}

TEST_F(RenderBackend, TextTooBigForOneTextureIsStillDrawn) {
    // The box runs from y -700 to 1300 and so is centred at 300, which keeps the middle of the
    // huge letters on the screen.
    canvas().DrawText("Big", 2400, Color::Black(), {0, -700, 1280, 2000}, Align::Center, VAlign::Middle, false);
    EXPECT_LE(canvas().Stats().lastTextWidth, 4096) << "rendered smaller, scaled up when drawn";
    EXPECT_GT(canvas().Stats().lastTextWidth, 2000);
    Ink ink = InkIn({0, 0, 1280, 720});
    EXPECT_GT(ink.count, 100000);
}

class MissingFonts : public RenderBackend {
protected:
    // The fonts are restored first, then the base fixture ends the log capture.
    void TearDown() override {
        Fonts::SetFiles(Fonts::DefaultFiles());
        RenderBackend::TearDown();
    }
    // A fresh path each time so the once-per-file log line shows even on repeated runs.
    static std::string MissingPath(const char* name) {
        static int n = 0;
        return "/nonexistent/fonts/" + std::to_string(++n) + "/" + name;
    }
};

TEST_F(MissingFonts, TextFallsBackToAnotherFontAndSaysSoOnce) {
    FontFiles files = Fonts::DefaultFiles();
    std::string missing = MissingPath("Main.ttf");
    // Only the main font is replaced. The others keep their default files, which leaves a font to
    // fall back to.
    files.main = {{missing}};
    Fonts::SetFiles(files);
    const Rect box{100, 100, 400, 100};
    canvas().DrawText("Hello", 40, Color::Black(), box, Align::Left, VAlign::Top, false);
    // Another text on purpose: the first one is cached by now, and drawing it again would not ask
    // for the missing font a second time.
    canvas().DrawText("Again", 40, Color::Black(), {100, 300, 400, 100}, Align::Left, VAlign::Top, false);
    EXPECT_EQ(CapturedWith(missing), 1u);
    EXPECT_GT(InkIn(box).count, 200) << "drawn with the CJK font's Latin letters";
}

TEST_F(MissingFonts, WithNoFontAtAllABoxIsDrawn) {
    Fonts::SetFiles({{{MissingPath("a.ttf")}}, {{MissingPath("b.ttc")}}, {{MissingPath("c.ttf")}}});
    const Rect box{100, 100, 400, 100};
    canvas().DrawText("Hello", 40, Color::Black(), box, Align::Left, VAlign::Top, false);
    // One line for each of the three missing files, though a single text was drawn.
    EXPECT_EQ(CapturedWith("font file not found"), 3u);
    Ink ink = InkIn(box);
    EXPECT_GT(ink.count, 100);
    // The middle of the ink is still background, so the box is a frame and not a filled block.
    // Measuring must also give a width, so that a layout does not collapse.
    EXPECT_TRUE(IsBackground(At((ink.minX + ink.maxX) / 2.f, (ink.minY + ink.maxY) / 2.f))) << "an outline";
    EXPECT_GT(canvas().MeasureText("Hello", 40).x, 0);
}

// ---- targets and laziness ---------------------------------------------------------------------

TEST(RenderTargets, SurfaceTargetNeedsNoVideoSubsystem) {
    // SDL keeps one video state for the whole process. Once another test has started it, the check
    // at the end could not tell who did.
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video was started by an earlier test in this process";
    auto target = SurfaceTarget::Create();
    ASSERT_TRUE(target);
    Sprite solid = MakeSprite(Sprite::Kind::Solid, "", {10, 10});
    target->Canvas().Clear(kBackground);
    target->Canvas().DrawSprite(solid, Quad::FromRect({10, 10, 10, 10}), kRed);
    EXPECT_TRUE(Near(target->ReadPixel(15, 15), 255, 0, 0));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(RenderTargets, NothingIsRasterisedOrOpenedBeforeTheFirstDraw) {
    // TTF is also started for the whole process, so its state is noted first and checked at the
    // end only if it was down to begin with.
    bool ttfWasUp = TTF_WasInit() != 0;
    auto target = SurfaceTarget::Create();
    ASSERT_TRUE(target);
    SpriteLibrary library;
    library.AddSvgText("circle", kCircleSvg);
    library.AddEmoji("dog", "\xF0\x9F\x90\xB6");
    EXPECT_EQ(target->Canvas().Stats().spriteRasterisations, 0);
    EXPECT_EQ(target->Canvas().Stats().textures, 0);
    if (!ttfWasUp) {
        EXPECT_EQ(TTF_WasInit(), 0) << "fonts open with the first text or emoji";
    }
}

TEST(RenderTargets, WindowTargetIsLetterboxedToTheLogicalFrame) {
    // 1600 / 1280 and 900 / 720 are both 1.25, the scale expected below.
    auto window = WindowTarget::Create("render test", 1600, 900);
    if (!window) GTEST_SKIP() << "no video driver can make a window here";
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(window->Renderer(), &w, &h);
    EXPECT_EQ(w, kLogicalWidth);
    EXPECT_EQ(h, kLogicalHeight);
    EXPECT_GT(window->Dpi(), 0.f);
    if (std::string(SDL_GetCurrentVideoDriver()) == "dummy") {
        EXPECT_EQ(window->Dpi(), 96.f);
    }
    EXPECT_NEAR(window->Canvas().OutputScale(), 1.25f, 0.01f);
    // Returns the state after the switch: true for full screen, then false back in the window. The
    // scale is checked before this, while the window still has the size it was made with.
    EXPECT_TRUE(window->ToggleFullscreen());
    EXPECT_FALSE(window->ToggleFullscreen());
    Sprite solid = MakeSprite(Sprite::Kind::Solid, "", {10, 10});
    window->Canvas().Clear(kBackground);
    window->Canvas().DrawSprite(solid, Quad::FromRect({10, 10, 10, 10}), kRed);
    SDL_RenderPresent(window->Renderer());
}

}  // namespace
}  // namespace engine
