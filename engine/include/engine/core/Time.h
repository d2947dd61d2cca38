// Game time as the frame sees it. The frame loop advances it once per frame. The
// one rule on deltaTime: it reads the frame's scaled time everywhere except inside
// a fixed step (FixedUpdate and the trigger contacts after it), where it reads
// fixedDeltaTime; the loop brackets each step with BeginFixedStep/EndFixedStep.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime;          // scaled frame time, or the fixed step inside one
    static float unscaledDeltaTime;  // real frame time
    static double time;              // scaled game time since start
    static double unscaledTime;      // real time since start, also while the application is paused
    static double runningTime;       // real time the application has run (not paused) since start
    static float timeScale;          // 1 by default; 0 freezes game-time waits and fixed steps
    static int64_t frameCount;

    // Used by the runtime and the frame loop only.
    static void Reset();
    static void BeginFrame(float realDt);
    // A frame while the application is paused: the real clock moves on, game time, the
    // running time and the frame count stand still.
    static void BeginPausedFrame(float realDt);
    static void BeginFixedStep();                              // deltaTime reads fixedDeltaTime
    static void EndFixedStep();                                // deltaTime reads the frame's time again
    static float frameDeltaTime() { return frameDeltaTime_; }  // the frame's, even inside a fixed step

private:
    static float frameDeltaTime_;
};

}  // namespace engine
