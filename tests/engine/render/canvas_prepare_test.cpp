// Pictures made ahead in the background: noted by a preparing pass, made by the worker
// threads, uploaded by bands within a time budget, and taken by a draw that cannot wait.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "render/RenderTarget.h"

namespace engine {
namespace {

// Mid grey differs from the cream ground of the picture and from the white fills and text, so a
// stray draw changes pixels and shows in SamePixels.
constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};

// A picture with detail at every scale: rings and a diagonal, so a wrong size shows.
const char* kRingsSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='300' viewBox='0 0 400 300'>"
    "<rect width='400' height='300' fill='#fff4e0'/>"
    "<circle cx='200' cy='150' r='120' fill='none' stroke='#e05040' stroke-width='14'/>"
    "<circle cx='200' cy='150' r='60' fill='#40a0e0'/>"
    "<path d='M0 300 L400 0' stroke='#303030' stroke-width='6'/></svg>";

// Two sprites made here have equal name, source and size, yet the tests expect them to be prepared
// and counted as two pictures. Use one object again to mean the same picture, and call this twice
// to get two.
Sprite Svg(Vec2 size) {
    Sprite s;
    s.name = "rings";
    s.kind = Sprite::Kind::Svg;
    s.source = kRingsSvg;
    s.size = size;
    return s;
}

// Uploads until nothing is left, as the window's frames would, giving the workers time (they
// run below this thread) between calls.
void UploadAll(Canvas2D& canvas, double budgetMs = 1.0) {
    // Bounds the wait: if a picture never finishes, the loop ends after a minute and the caller's
    // checks fail, instead of the test hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (canvas.PreparingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        canvas.UploadPrepared(budgetMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Right and bottom edges are exclusive, so {0, 0, 1280, 720} covers the full frame. Pixels must be
// equal exactly, with no tolerance.
bool SamePixels(SurfaceTarget& a, SurfaceTarget& b, Rect r) {
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x)
            if (!(a.ReadPixel(x, y) == b.ReadPixel(x, y))) return false;
    return true;
}

struct CanvasPrepare : ::testing::Test {
    // A new target for each test brings its own canvas, so the counters start at 0 and no texture
    // is left from another test.
    std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create();
    Canvas2D& canvas() { return target->Canvas(); }
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so canvas() can use the pointer
        // without a check.
        ASSERT_TRUE(target);
        canvas().Clear(kBackground);
    }
};

TEST_F(CanvasPrepare, PreparedPicturesDrawExactlyAsPicturesMadeOnFirstDraw) {
    const Sprite big = Svg({400, 300});
    const Sprite small = Svg({400, 300});
    // The natural size is 400×300, so these quads ask for 2 times and 0.4 times that: one picture
    // enlarged, one reduced.
    const std::vector<Quad> quads{Quad::FromRect({20, 20, 800, 600}), Quad::FromRect({850, 40, 160, 120})};

    canvas().BeginPrepare();
    canvas().DrawSprite(big, quads[0], Color::White());
    canvas().DrawSprite(small, quads[1], Color{1, 1, 1, 0});  // invisible now: about to fade in
    canvas().EndPrepare();
    EXPECT_EQ(canvas().PreparingCount(), 2u);
    UploadAll(canvas());
    // Prepared pictures count in both figures: as uploads here and as rasterisations below. The
    // later draws must leave the second figure at 2.
    EXPECT_EQ(canvas().Stats().preparedUploads, 2);
    const int made = canvas().Stats().spriteRasterisations;
    EXPECT_EQ(made, 2);
    canvas().Clear(kBackground);
    canvas().DrawSprite(big, quads[0], Color::White());
    canvas().DrawSprite(small, quads[1], Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made) << "both drawn from what was prepared";

    // A second target with newly made sprites shares nothing with the prepared canvas, so its
    // pictures are rasterised by the draws themselves and serve as the reference.
    auto direct = SurfaceTarget::Create();
    ASSERT_TRUE(direct);
    direct->Canvas().Clear(kBackground);
    direct->Canvas().DrawSprite(Svg({400, 300}), quads[0], Color::White());
    direct->Canvas().DrawSprite(Svg({400, 300}), quads[1], Color::White());
    EXPECT_TRUE(SamePixels(*target, *direct, {0, 0, 1280, 720}));
}

TEST_F(CanvasPrepare, PreparingDrawsNothingAndSkipsWhatIsMade) {
    const Sprite s = Svg({400, 300});
    // A normal draw outside a pass, which leaves a texture at the natural size. The pass below
    // must find it and not note that size again.
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 400, 300}), Color::White());
    ASSERT_EQ(canvas().Stats().spriteRasterisations, 1);
    // The reference for "draws nothing": a frame that was cleared and never touched. The other
    // canvas is cleared too, to remove the picture drawn above.
    auto blank = SurfaceTarget::Create();
    ASSERT_TRUE(blank);
    blank->Canvas().Clear(kBackground);
    canvas().Clear(kBackground);

    canvas().BeginPrepare();
    EXPECT_TRUE(canvas().NotingOnly());
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 400, 300}), Color::White());  // made already
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 400, 300}), Color::White());
    canvas().FillQuad(Quad::FromRect({500, 0, 100, 100}), Color::White());
    canvas().DrawText("Hello", 30, Color::White(), {600, 400, 300, 100}, Align::Left, VAlign::Top, false);
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 800, 600}), Color::White());  // a new size
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 800, 600}), Color::White());
    canvas().EndPrepare();
    EXPECT_FALSE(canvas().NotingOnly());
    EXPECT_EQ(canvas().PreparingCount(), 1u) << "only the new size, once";
    EXPECT_TRUE(SamePixels(*target, *blank, {0, 0, 1280, 720})) << "the pass draws nothing";
}

TEST_F(CanvasPrepare, AGatheredPictureDrawnTransparentIsMadeInTheBackground) {
    // Same content and same quad, so alpha is the one thing that separates the two: EndGather
    // makes the visible one before it returns and leaves the transparent one to the workers.
    const Sprite seen = Svg({400, 300});
    const Sprite fading = Svg({400, 300});
    canvas().BeginGather();
    canvas().DrawSprite(seen, Quad::FromRect({0, 0, 400, 300}), Color::White());
    canvas().DrawSprite(fading, Quad::FromRect({0, 0, 400, 300}), Color{1, 1, 1, 0});  // about to fade in
    canvas().EndGather();
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 1) << "the frame waits only for what it shows";
    EXPECT_EQ(canvas().PreparingCount(), 1u);
    UploadAll(canvas());
    canvas().DrawSprite(fading, Quad::FromRect({0, 0, 400, 300}), Color{1, 1, 1, 0.5f});
    EXPECT_EQ(canvas().Stats().preparedUploads, 1);
    // One rasterisation came from EndGather and one from the background, so the half-transparent
    // draw added none.
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 2) << "made once, ahead of its fade";
}

TEST_F(CanvasPrepare, ADrawThatCannotWaitTakesThePictureBeingPrepared) {
    // Many pictures, so that some are still waiting for a worker when the draw comes.
    std::vector<Sprite> sprites;
    for (int i = 0; i < 24; ++i) sprites.push_back(Svg({400, 300}));
    canvas().BeginPrepare();
    for (const Sprite& s : sprites) canvas().DrawSprite(s, Quad::FromRect({0, 0, 640, 480}), Color::White());
    canvas().EndPrepare();
    // Follows EndPrepare with no upload call between, so each draw meets its picture somewhere on
    // the way: waiting, in work or finished. It must take that one over, or the picture would be
    // made twice and the count would pass 24.
    for (const Sprite& s : sprites) canvas().DrawSprite(s, Quad::FromRect({0, 0, 640, 480}), Color::White());
    EXPECT_EQ(canvas().PreparingCount(), 0u) << "every one taken by its draw";
    // With the count at 0 this returns at once. If a draw left its picture behind, it would be
    // uploaded here and show up in the totals below.
    UploadAll(canvas());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 24) << "none made twice";
    EXPECT_EQ(canvas().Stats().textures, 24);
}

TEST_F(CanvasPrepare, UploadsBandByBandWithinTheBudget) {
    const Sprite s = Svg({1280, 720});
    canvas().BeginPrepare();
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 1280, 720}), Color::White());
    canvas().EndPrepare();
    // A zero budget does one band per call: a 720-row picture needs a call for each band.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int uploadingCalls = 0;
    while (canvas().PreparingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        canvas().UploadPrepared(0.0);
        // Calls made while the worker is still rasterising do not count, as no texture memory is
        // in use yet. Counting them would let a slow worker satisfy the check below.
        if (canvas().Stats().textureBytes > 0) ++uploadingCalls;  // the upload has begun: a band went up
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(canvas().Stats().preparedUploads, 1);
    // The division gives 11. With bands of 64 rows, 720 rows need 12 calls (11 × 64 = 704, and 16
    // rows over), so the bound holds with one to spare.
    EXPECT_GE(uploadingCalls, 720 / 64) << "one band of rows per call at most";
    EXPECT_EQ(canvas().Stats().lastRasterHeight, 720);
    // Four bytes for each pixel, counted once: an upload in bands must not add the texture's size
    // again with each band.
    EXPECT_EQ(canvas().Stats().textureBytes,
              size_t(canvas().Stats().lastRasterWidth) * size_t(canvas().Stats().lastRasterHeight) * 4);
}

TEST_F(CanvasPrepare, PreparingNeverEvictsWhatWasDrawnSinceItBegan) {
    const size_t shown = size_t(400) * 300 * 4;
    canvas().SetTextureBudget(shown + 1000);
    const Sprite onScreen = Svg({400, 300});
    const Sprite next = Svg({400, 300});
    canvas().DrawSprite(onScreen, Quad::FromRect({0, 0, 400, 300}), Color::White());
    canvas().BeginPrepare();
    canvas().DrawSprite(next, Quad::FromRect({0, 0, 400, 300}), Color::White());
    canvas().EndPrepare();
    canvas().DrawSprite(onScreen, Quad::FromRect({0, 0, 400, 300}), Color::White());
    UploadAll(canvas());
    EXPECT_EQ(canvas().Stats().preparedDropped, 1);
    EXPECT_EQ(canvas().Stats().textures, 1);
    canvas().DrawSprite(onScreen, Quad::FromRect({0, 0, 400, 300}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 1) << "the one on screen stayed";

    // A texture not drawn since the preparation began, nor by the last frame, makes room.
    canvas().Clear(kBackground);
    canvas().BeginPrepare();
    canvas().DrawSprite(next, Quad::FromRect({0, 0, 400, 300}), Color::White());
    canvas().EndPrepare();
    UploadAll(canvas());
    EXPECT_EQ(canvas().Stats().preparedUploads, 1);
    EXPECT_EQ(canvas().Stats().textures, 1);
}

TEST_F(CanvasPrepare, PreparingBetweenFramesKeepsWhatTheLastFrameDrew) {
    // A window's frame prepares before it draws: what the frame before drew is still on
    // screen and is drawn again right after.
    const Sprite onScreen = Svg({400, 300});
    const Sprite next = Svg({400, 300});
    const Quad q = Quad::FromRect({0, 0, 400, 300});
    canvas().SetTextureBudget(size_t(400) * 300 * 4 + 1000);
    auto prepareNext = [&] {
        canvas().BeginPrepare();
        canvas().DrawSprite(next, q, Color::White());
        canvas().EndPrepare();
        UploadAll(canvas());
    };
    canvas().Clear(kBackground);
    canvas().DrawSprite(onScreen, q, Color::White());
    prepareNext();
    EXPECT_EQ(canvas().Stats().preparedDropped, 1);
    const int made = canvas().Stats().spriteRasterisations;
    canvas().Clear(kBackground);
    canvas().DrawSprite(onScreen, q, Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made) << "the last frame's picture stayed";

    // A frame that no longer draws it: it makes room.
    canvas().Clear(kBackground);
    prepareNext();
    EXPECT_EQ(canvas().Stats().preparedUploads, 1);
    EXPECT_EQ(canvas().Stats().textures, 1);
}

TEST_F(CanvasPrepare, RoomIsMadeFromTheLeastNeededPreparedPictureFirst) {
    const size_t one = size_t(400) * 300 * 4;
    // Room for exactly two pictures of 480,000 bytes, so a third must push one out.
    canvas().SetTextureBudget(2 * one);
    const Sprite first = Svg({400, 300}), last = Svg({400, 300}), drawn = Svg({400, 300});
    const Quad q = Quad::FromRect({0, 0, 400, 300});
    canvas().BeginPrepare();
    canvas().DrawSprite(first, q, Color::White());  // noted first: shown when the screen opens
    canvas().DrawSprite(last, q, Color::White());   // noted last: a hidden panel, say
    canvas().EndPrepare();
    UploadAll(canvas());
    ASSERT_EQ(canvas().Stats().preparedUploads, 2);
    canvas().DrawSprite(drawn, q, Color::White());  // needs room now
    EXPECT_EQ(canvas().Stats().textures, 2);
    const int made = canvas().Stats().spriteRasterisations;
    // Checked before `last`, since making `last` again needs room and may itself evict one of the
    // pictures kept so far.
    canvas().DrawSprite(first, q, Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made) << "the first noted stayed";
    canvas().DrawSprite(last, q, Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made + 1) << "the last noted made the room";
}

TEST_F(CanvasPrepare, NearSizesStandInWhileTheNewSizeIsMade) {
    canvas().SetDrawNearSizesMeanwhile(true);
    const Sprite s = Svg({400, 300});
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 400, 300}), Color::White());
    ASSERT_EQ(canvas().Stats().spriteRasterisations, 1);
    // Bouncing in: every size until it settles is drawn from the one texture made.
    for (float k : {0.1f, 0.4f, 0.8f, 1.1f, 1.6f})
        canvas().DrawSprite(s, Quad::FromRect({0, 0, 400 * k, 300 * k}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, 1) << "nothing made while drawing";
    // More than zero and not an exact number: neighbouring draw sizes can share one texture size,
    // so five draws need not mean five pictures.
    EXPECT_GT(canvas().PreparingCount(), 0u);
    UploadAll(canvas());
    const int made = canvas().Stats().spriteRasterisations;
    EXPECT_GT(made, 1);
    // 640×480 is 1.6 times the natural size, the last size of the loop above, so its own texture
    // must be there by now.
    canvas().DrawSprite(s, Quad::FromRect({0, 0, 640, 480}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made) << "the settled size is now its own";

    // Never drawn at any size: made at once, as it must be shown.
    const Sprite fresh = Svg({400, 300});
    // Half the natural size, but with no texture of this sprite at any size there is nothing to
    // stand in, so the draw has to wait for its own picture.
    canvas().DrawSprite(fresh, Quad::FromRect({0, 0, 200, 150}), Color::White());
    EXPECT_EQ(canvas().Stats().spriteRasterisations, made + 1);
}

}  // namespace
}  // namespace engine
