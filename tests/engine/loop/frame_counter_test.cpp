#include <gtest/gtest.h>

#include "engine/loop/FrameCounter.h"

namespace engine {
namespace {

TEST(FrameCounter, PublishesEachSecondOfTheClock) {
    struct Case {
        const char* what;
        bool clockIsReal;       // a window: the clock moves by each frame's real time
        double realSeconds[3];  // real frame times, repeated in turn
        int frames;
        double fps;
        double worstMs;
    };
    const Case cases[] = {
        // A window at a steady 60 Hz: the clock is real time.
        {"steady window", true, {1.0 / 60, 1.0 / 60, 1.0 / 60}, 60, 60.0, 1000.0 / 60},
        // One hitch in every three frames: fewer frames fit the second, the worst shows it.
        {"hitching window", true, {0.02, 0.02, 0.06}, 30, 30.0, 60.0},
        // Headless: sixty fixed steps make a second of game time, done in 0.5 ms each.
        {"headless", false, {0.0005, 0.0005, 0.0005}, 60, 2000.0, 0.5},
    };
    for (const Case& c : cases) {
        FrameCounter counter;
        int published = 0, frame = 0;
        while (published == 0 && frame < 1000) {
            const double real = c.realSeconds[frame % 3];
            const double clock = c.clockIsReal ? real : 1.0 / 60;
            published += counter.AddFrame(clock, real) ? 1 : 0;
            ++frame;
        }
        ASSERT_EQ(published, 1) << c.what;
        EXPECT_EQ(counter.Last().frames, c.frames) << c.what;
        EXPECT_NEAR(counter.Last().framesPerSecond, c.fps, 0.01) << c.what;
        EXPECT_NEAR(counter.Last().worstMs, c.worstMs, 0.01) << c.what;
    }
}

TEST(FrameCounter, StartsAfreshEachSecond) {
    FrameCounter counter;
    EXPECT_EQ(counter.Last().frames, 0);
    for (int i = 0; i < 60; ++i) counter.AddFrame(1.0 / 60, i == 10 ? 0.2 : 1.0 / 60);
    EXPECT_NEAR(counter.Last().worstMs, 200.0, 1e-6);
    bool published = false;
    for (int i = 0; i < 60; ++i) published = counter.AddFrame(1.0 / 60, 1.0 / 60);
    EXPECT_TRUE(published);
    EXPECT_NEAR(counter.Last().worstMs, 1000.0 / 60, 1e-6) << "the old hitch is forgotten";
    EXPECT_EQ(counter.Text(), "60 fps  worst 16.7 ms");
}

}  // namespace
}  // namespace engine
