// The maintainers' frame counter: frames per real second and the worst real frame time,
// published once per second of the loop's clock. In a window the clock is real time and a
// frame's real time is the interval between frames; in a headless run the clock is the
// fixed game step and a frame's real time is the work it took, so the counter tells how
// fast the game could run.
#pragma once

#include <string>

namespace engine {

class FrameCounter {
public:
    struct Figures {
        int frames = 0;
        double framesPerSecond = 0;
        double worstMs = 0;
    };

    // One frame: how far it moved the loop's clock, and how long it took in real time.
    // Returns true when this frame completed a second of the clock (new figures).
    bool AddFrame(double clockSeconds, double realSeconds);
    // The figures of the last completed second (zero before the first).
    const Figures& Last() const { return last_; }
    // "60 fps  worst 17.2 ms"
    std::string Text() const;

private:
    Figures last_;
    int frames_ = 0;
    double clock_ = 0, real_ = 0, worst_ = 0;
};

}  // namespace engine
