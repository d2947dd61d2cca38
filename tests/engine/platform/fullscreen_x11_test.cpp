// Desktop fullscreen on a real X server with no window manager (the suite runs this under
// xvfb-run on a 4:3 screen): nobody answers the fullscreen request there, so the window
// must cover the display by itself, with the 16:9 frame letterboxed inside.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "XWindowGeometry.h"
#include "render/RenderTarget.h"

namespace engine {
namespace {

using Geometry = enginetest::XGeometry;

// Lets the X server act for a while, until the window's place and size are `want` or the
// time is up.
Geometry SettleTo(SDL_Window* window, Geometry want) {
    Geometry g;
    for (int i = 0; i < 100; ++i) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        g = enginetest::XWindowGeometry(window);
        if (g == want) break;
        SDL_Delay(10);
    }
    return g;
}

TEST(FullscreenWithoutWindowManager, CoversTheDisplayLetterboxedAndComesBack) {
    if (!std::getenv("VET_X11_FULLSCREEN_TEST")) GTEST_SKIP() << "run by the suite under xvfb-run";
    auto window = WindowTarget::Create("fullscreen test", 1280, 720);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // Mapped where SDL put it, centred.
    const int wx = display.x + (display.w - 1280) / 2, wy = display.y + (display.h - 720) / 2;
    const Geometry start = SettleTo(window->Window(), {wx, wy, 1280, 720});
    ASSERT_EQ(start.w, 1280) << "the window is not on an X server";

    ASSERT_TRUE(window->SetFullscreen(true));
    const Geometry full = SettleTo(window->Window(), {display.x, display.y, display.w, display.h});
    EXPECT_EQ(full.x, display.x);
    EXPECT_EQ(full.y, display.y);
    EXPECT_EQ(full.w, display.w);
    EXPECT_EQ(full.h, display.h);
    SDL_Rect viewport;
    SDL_RenderGetViewport(window->Renderer(), &viewport);
    float sx = 0, sy = 0;
    SDL_RenderGetScale(window->Renderer(), &sx, &sy);
    // The 1280×720 frame at the display's width, with bars above and below on a 4:3 screen.
    EXPECT_NEAR(sx, float(display.w) / kLogicalWidth, 0.01f);
    EXPECT_NEAR(kLogicalHeight * sy, float(display.w) * 9 / 16, 2.f);

    EXPECT_FALSE(window->SetFullscreen(false));
    const Geometry back = SettleTo(window->Window(), {wx, wy, 1280, 720});
    EXPECT_EQ(back.w, 1280);
    EXPECT_EQ(back.h, 720);
    EXPECT_EQ(back.x, wx);
    EXPECT_EQ(back.y, wy);
}

}  // namespace
}  // namespace engine
