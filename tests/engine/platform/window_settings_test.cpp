/*
 * Checks how a window's size and fullscreen choice are kept in a small text file, and how the
 * desktop window uses them. The first three tests drive WindowSettings alone through a round trip,
 * odd file contents and a folder that cannot be written. The last two save a size first, build a
 * Runtime and a Platform on the same file, and read the file back only after the inner block has
 * destroyed both. Those two skip unless SDL runs its dummy driver.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/loop/Platform.h"
#include "engine/platform/Services.h"
#include "engine/platform/WindowSettings.h"
#include "engine/scene/Runtime.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    // One folder per test: ctest runs the tests of this file side by side.
    fs::path dir = fs::path(::testing::TempDir()) /
                   (std::string("vet_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string file = (dir / "window.cfg").string();
    void SetUp() override {
        // A folder left by an interrupted run could still hold a window.cfg, which would break the
        // check that starts with no file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::StartCapture();
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::StopCapture();
        fs::remove_all(dir);
    }
    // The stream is a temporary, so the text is flushed and the file closed before the call
    // returns; opening it also empties what an earlier case wrote.
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(WindowSettingsTest, KeepsSizeAndFullscreenAcrossStarts) {
    WindowSettings settings(file);
    EXPECT_EQ(settings.Load(), WindowState{}) << "no file yet: the defaults";
    ASSERT_TRUE(settings.Save({1000, 600, true}));
    // A second object does the reading, so the values must come from the disk and not from the one
    // that saved them.
    EXPECT_EQ(WindowSettings(file).Load(), (WindowState{1000, 600, true}));
    EXPECT_FALSE(fs::exists(file + ".new"));
}

TEST_F(WindowSettingsTest, OddFilesGiveTheDefaultsOrAClampedSize) {
    struct Case {
        const char* text;
        WindowState expected;
    };
    // A readable number out of range is clamped, while an unreadable one falls back to its own
    // default and leaves the other keys alone: in the second case the width returns to 1280 but -3
    // still becomes the minimum height. "900x" is not taken as 900, and a carriage return before
    // the newline does no harm.
    const Case cases[] = {
        {"width=20\nheight=5\nfullscreen=1\n", {WindowState::kMinWidth, WindowState::kMinHeight, true}},
        {"width=99999999999\nheight=-3\n", {1280, WindowState::kMinHeight, false}},  // overflow: ignored
        {"width=900x\nheight=\nfullscreen=2\njunk\n", {}},
        {"\x01\x02garbage", {}},
        {"width=800\r\nheight=500\r\n", {800, 500, false}},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        EXPECT_EQ(WindowSettings(file).Load(), c.expected) << c.text;
    }
}

TEST_F(WindowSettingsTest, AnUnwritableFolderIsReportedOnceAndNothingElseFails) {
    // A plain file where the parent folder should be makes writing fail even for root, whom
    // permission bits would not stop.
    std::ofstream(dir / "plain-file") << "x";
    WindowSettings settings((dir / "plain-file" / "window.cfg").string());  // a folder that is a file
    EXPECT_FALSE(settings.CheckWritable());
    EXPECT_FALSE(settings.CheckWritable());
    EXPECT_FALSE(settings.Save({1000, 600, false}));
    // Two checks and one save failed on the same object, yet they share a single message.
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find("will not be kept"), std::string::npos) << Log::Captured()[0];
    EXPECT_EQ(settings.Load(), WindowState{});
}

// The desktop window under SDL's dummy video driver: what it remembers, and how minimising
// it pauses the game.
TEST_F(WindowSettingsTest, TheWindowRemembersFullscreenAndPausesWhileMinimised) {
    // A real display would show a window and its own window manager would answer; the
    // dummy driver gives the same events to every run.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    WindowSettings(file).Save({900, 540, false});
    {
        Runtime runtime;
        Platform platform({false, "window test", file, ""});
        if (!platform.ok()) GTEST_SKIP() << "no window can be made here";
        EXPECT_EQ(platform.CurrentWindowState(), (WindowState{900, 540, false}));

        auto windowEvent = [&](Uint8 what) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = what;
            SDL_PushEvent(&e);
            EXPECT_TRUE(platform.PumpEvents(runtime));
        };
        windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_TRUE(platform.Minimised());
        EXPECT_TRUE(runtime.Paused());
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        EXPECT_TRUE(runtime.Paused()) << "focus alone does not wake a minimised game";
        // Longer than the 0.04 s limit checked below: if the minimised time were counted, the
        // frame would read at least 0.05 s and fail.
        SDL_Delay(50);
        windowEvent(SDL_WINDOWEVENT_RESTORED);
        EXPECT_FALSE(platform.Minimised());
        EXPECT_FALSE(runtime.Paused());
        EXPECT_LT(platform.RealFrameSeconds(), 0.04f) << "the minimised span is not frame time";

        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&f11);
        EXPECT_TRUE(platform.PumpEvents(runtime));
        EXPECT_TRUE(platform.CurrentWindowState().fullscreen);
        EXPECT_EQ(platform.CurrentWindowState().width, 900) << "the windowed size is what is kept";
    }
    // F11 changed only the flag, so the windowed 900 by 540 is still there for the next start.
    EXPECT_EQ(WindowSettings(file).Load(), (WindowState{900, 540, true}));
    Services::SetAudio(nullptr);
}

TEST_F(WindowSettingsTest, ASizeKeptFromALargerScreenIsFittedToThisOne) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    WindowSettings(file).Save({3840, 2160, false});
    {
        Runtime runtime;
        Platform platform({false, "window test", file, ""});
        if (!platform.ok()) GTEST_SKIP() << "no window can be made here";
        SDL_Rect usable;
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        ASSERT_LT(usable.w, 3840) << "the dummy display is smaller than the kept size";
        const WindowState now = platform.CurrentWindowState();
        EXPECT_LE(now.width, usable.w);
        EXPECT_LE(now.height, usable.h);
        EXPECT_GE(now.width, WindowState::kMinWidth);
    }
    EXPECT_LT(WindowSettings(file).Load().width, 3840) << "and the fitted size is what is kept";
    Services::SetAudio(nullptr);
}

}  // namespace
}  // namespace engine
