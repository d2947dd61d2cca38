// A window's canvas holds each frame back and sends it to the renderer only when it looks
// different from the frame on screen: a still screen costs no drawing, a slight movement is
// sent at a lower rate, and anything else at once.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "render/RenderTarget.h"

namespace engine {
namespace {

const char* kBoxSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/></svg>";

uint32_t PixelAt(SDL_Renderer* r, int x, int y) {
    SDL_RenderFlush(r);
    uint32_t p = 0;
    const SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p;
}

struct HeldCanvas : ::testing::Test {
    void SetUp() override {
        target = SurfaceTarget::Create();
        ASSERT_TRUE(target);
        box.name = "box";
        box.kind = Sprite::Kind::Svg;
        box.source = kBoxSvg;
        box.size = {100, 100};
        target->Canvas().SetHoldFrames(true);
    }
    // One frame with the box at `x`, ended at `now`; true when it was sent.
    bool Frame(float x, double now, Color tint = Color::White(), bool shown = true) {
        Canvas2D& canvas = target->Canvas();
        canvas.Clear({0, 0, 1, 1});
        if (shown) canvas.DrawSprite(box, Quad::FromRect({x, 100, 100, 100}), tint);
        return canvas.EndHeldFrame(now);
    }
    std::unique_ptr<SurfaceTarget> target;
    Sprite box;
};

TEST_F(HeldCanvas, DrawsNothingUntilTheFrameIsSentAndThenTheWholeFrame) {
    Canvas2D& canvas = target->Canvas();
    canvas.Clear({0, 0, 1, 1});
    canvas.DrawSprite(box, Quad::FromRect({100, 100, 100, 100}), Color::White());
    EXPECT_NE(PixelAt(target->Renderer(), 150, 150), 0xFFFF0000u);  // held: nothing drawn yet
    EXPECT_TRUE(canvas.EndHeldFrame(0));                            // the first frame is always sent
    EXPECT_EQ(PixelAt(target->Renderer(), 150, 150), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(target->Renderer(), 50, 50), 0xFF0000FFu);

    // Moved: only the part it left and the part it now covers are drawn again.
    canvas.Clear({0, 0, 1, 1});
    canvas.DrawSprite(box, Quad::FromRect({160, 100, 100, 100}), Color::White());
    EXPECT_TRUE(canvas.EndHeldFrame(1));
    EXPECT_EQ(PixelAt(target->Renderer(), 130, 150), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(target->Renderer(), 240, 150), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(target->Renderer(), 50, 50), 0xFF0000FFu);
}

TEST_F(HeldCanvas, SendsAFrameWhenItsChangeCanBeSeen) {
    struct Case {
        const char* what;
        float x;
        double after;  // seconds after the frame on screen was sent
        Color tint;
        bool shown;
        bool sent;
    };
    const Color white = Color::White();
    const Case cases[] = {
        {"the same frame", 100, 0.5, white, true, false},
        {"a move far below a pixel, however long after", 100.1f, 5, white, true, false},
        {"a slight move soon after", 101, 0.05, white, true, false},
        {"a slight move a little later", 101, Canvas2D::kSlightChangeSeconds, white, true, true},
        {"a move of some pixels at once", 103, 0.001, white, true, true},
        {"a slight fade soon after", 100, 0.01, {1, 1, 1, 0.97f}, true, false},
        {"a clear fade at once", 100, 0.01, {1, 1, 1, 0.8f}, true, true},
        {"the box hidden at once", 100, 0.001, white, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh canvas, the box at 100 on screen
        ASSERT_TRUE(Frame(100, 10));
        EXPECT_EQ(Frame(c.x, 10 + c.after, c.tint, c.shown), c.sent);
    }
}

TEST_F(HeldCanvas, SlightChangesAddUpAgainstTheFrameOnScreen) {
    ASSERT_TRUE(Frame(100, 0));
    // A slow drift of a tenth of a pixel a frame is never seen frame to frame, but it is
    // sent once it has added up to a visible move.
    std::vector<double> sentAt{0};
    for (int i = 1; i <= 60; ++i)
        if (Frame(100 + 0.1f * float(i), i / 60.0)) sentAt.push_back(i / 60.0);
    EXPECT_GE(sentAt.size(), 6u);  // six pixels in the second: the drift is shown
    for (size_t i = 1; i < sentAt.size(); ++i)
        EXPECT_GE(sentAt[i] - sentAt[i - 1], Canvas2D::kSlightChangeSeconds - 1e-6);
}

TEST_F(HeldCanvas, AFrameIsSentAgainWhenItsPictureWasLost) {
    ASSERT_TRUE(Frame(100, 0));
    ASSERT_FALSE(Frame(100, 1));
    target->Canvas().SendNextFrame();  // a window exposed or resized
    EXPECT_TRUE(Frame(100, 2));
    EXPECT_FALSE(Frame(100, 3));
    // The textures on screen are gone: the same draw list now means other pictures.
    target->Canvas().ClearCache();
    EXPECT_TRUE(Frame(100, 4));
    EXPECT_EQ(PixelAt(target->Renderer(), 150, 150), 0xFFFF0000u);
}

}  // namespace
}  // namespace engine
