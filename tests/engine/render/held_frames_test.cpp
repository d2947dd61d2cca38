// A window's canvas holds each frame back and sends it to the renderer only when it looks
// different from the frame on screen: a still screen costs no drawing, a slight movement is
// sent at a lower rate, and anything else at once.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "render/FrameChange.h"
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

TEST_F(HeldCanvas, ASlowAnimationIsShownAtTheLowerRateHoweverFarItGoes) {
    // A pulse or a float moves a pixel or so a frame: after a tenth of a second it is several
    // pixels from the frame on screen, and still waits its turn. A fast one is sent every frame.
    struct Case {
        const char* what;
        float pixelsPerFrame;
        size_t leastSent, mostSent;
    };
    const Case cases[] = {
        {"slow: a pixel a frame", 1.f, 9, 11},
        {"fast: three pixels a frame", 3.f, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(Frame(100, 0));
        size_t sent = 0;
        for (int i = 1; i <= 60; ++i) sent += Frame(100 + c.pixelsPerFrame * float(i), i / 60.0) ? 1 : 0;
        EXPECT_GE(sent, c.leastSent);
        EXPECT_LE(sent, c.mostSent);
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

// A frame drawn again only in its changed parts must look exactly as the same frame drawn
// whole, through the picture of the screen and straight into a kept back buffer alike.
TEST_F(HeldCanvas, FramesDrawnInPartsEndAsTheWholeFrame) {
    Sprite other = box;
    other.name = "other";
    other.source =
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        "<circle cx='50' cy='50' r='45' fill='#00c000'/></svg>";
    // Two pictures far apart, one moving (a jump at the end), one turning and fading in, and a
    // third shown and hidden between them.
    auto draw = [&](Canvas2D& canvas, int i) {
        canvas.Clear({0.9f, 0.8f, 0.7f, 1});
        canvas.DrawSprite(box, Quad::FromRect({i == 9 ? 300.f : 40 + 2.5f * float(i), 60, 100, 100}), Color::White());
        if (i % 3 == 1) canvas.DrawSprite(other, Quad::FromRect({600, 300, 120, 120}), Color::White());
        canvas.DrawSprite(other, Quad::Rotated({1000, 500, 150, 150}, float(i) * 3.f),
                          {1, 1, 1, 0.5f + 0.05f * float(i)});
    };
    auto whole = SurfaceTarget::Create();
    ASSERT_TRUE(whole);
    draw(whole->Canvas(), 9);
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "straight into the kept back buffer" : "through the picture of the screen");
        SetUp();
        Canvas2D& canvas = target->Canvas();
        canvas.SetBackBufferKept(kept);
        for (int i = 0; i <= 9; ++i) {
            draw(canvas, i);
            ASSERT_TRUE(canvas.EndHeldFrame(double(i)));  // a second apart: every change is sent
            EXPECT_EQ(canvas.SentWhole(), i == 0);
        }
        int differing = 0;
        for (int y = 0; y < kLogicalHeight; ++y)
            for (int x = 0; x < kLogicalWidth; ++x)
                if (!(target->ReadPixel(x, y) == whole->ReadPixel(x, y))) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(ChangedAreas, KeepChangesFarApartApartAndPairTheRestAroundAPictureShown) {
    auto copy = [](float x, float y, float w = 50, float h = 50) {
        RecordedDraw d;
        d.kind = RecordedDraw::Copy;
        d.texture = reinterpret_cast<SDL_Texture*>(0x10);
        d.dst = {x, y, w, h};
        return d;
    };
    RecordedDraw clear;
    clear.kind = RecordedDraw::Clear;
    const RecordedDraw background = copy(0, 0, 1280, 720);
    std::vector<RecordedDraw> before{clear, background, copy(10, 10), copy(1200, 650)};
    std::vector<SDL_Rect> areas;

    // Both corners move a pixel: two small parts, not the screen between them.
    std::vector<RecordedDraw> moved{clear, background, copy(11, 10), copy(1201, 650)};
    ASSERT_TRUE(ChangedAreas(before, moved, areas));
    ASSERT_EQ(areas.size(), 2u);
    for (const SDL_Rect& r : areas) EXPECT_LT(r.w * r.h, 60 * 60);

    // Another picture shown between the others: only where it is.
    RecordedDraw toast = copy(600, 300);
    toast.texture = reinterpret_cast<SDL_Texture*>(0x30);
    std::vector<RecordedDraw> shown{clear, background, copy(10, 10), toast, copy(1200, 650)};
    ASSERT_TRUE(ChangedAreas(before, shown, areas));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LE(areas[0].x, 600);
    EXPECT_GE(areas[0].x + areas[0].w, 650);
    EXPECT_LT(areas[0].w * areas[0].h, 60 * 60);

    // Another picture in the same place (a flip-book's next page): only there, and seen at
    // once. The same sprite's picture made at another size is only a slight change.
    std::vector<RecordedDraw> repainted = before;
    repainted[2].texture = reinterpret_cast<SDL_Texture*>(0x20);
    ASSERT_TRUE(ChangedAreas(before, repainted, areas));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LT(areas[0].w * areas[0].h, 60 * 60);
    EXPECT_TRUE(CompareFrames(before, repainted).repainted);
    std::vector<RecordedDraw> pictured = before, remade = before;
    pictured[2].picture = remade[2].picture = 7;
    remade[2].texture = reinterpret_cast<SDL_Texture*>(0x20);
    const FrameChange resized = CompareFrames(pictured, remade);
    EXPECT_TRUE(resized.remade);
    EXPECT_FALSE(resized.repainted || resized.structural);
    ASSERT_TRUE(ChangedAreas(pictured, remade, areas));
    EXPECT_EQ(areas.size(), 1u);

    // Many scattered changes are joined into at most the parts asked for, and cover them all.
    std::vector<RecordedDraw> many = before, manyMoved = before;
    for (int i = 0; i < 30; ++i) {
        many.push_back(copy(float(i * 40), float((i * 97) % 600)));
        manyMoved.push_back(copy(float(i * 40 + 1), float((i * 97) % 600)));
    }
    ASSERT_TRUE(ChangedAreas(many, manyMoved, areas, 4));
    EXPECT_LE(areas.size(), 4u);
    for (int i = 0; i < 30; ++i) {
        const SDL_Rect r{i * 40, (i * 97) % 600, 51, 50};
        bool inside = false;
        for (const SDL_Rect& a : areas) {
            SDL_Rect both;
            inside = inside || (SDL_IntersectRect(&a, &r, &both) && both.w == r.w && both.h == r.h);
        }
        EXPECT_TRUE(inside) << "change " << i;
    }

    // A clip changed, or a clear's colour: the whole frame.
    std::vector<RecordedDraw> recoloured = before;
    recoloured[0].color = {1, 2, 3, 255};
    EXPECT_FALSE(ChangedAreas(before, recoloured, areas));
}

}  // namespace
}  // namespace engine
