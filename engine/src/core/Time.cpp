/*
 * Keeps the game's clocks, moved on once a frame by either BeginFrame or BeginPausedFrame. Between
 * BeginFixedStep and EndFixedStep, deltaTime holds the fixed step, and the frame's own value is
 * then put back from frameDeltaTime_.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
double Time::runningTime = 0;
float Time::timeScale = 1;
int64_t Time::frameCount = 0;
float Time::frameDeltaTime_ = 0;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = frameDeltaTime_ = 0;
    time = unscaledTime = runningTime = 0;
    timeScale = 1;
    frameCount = 0;
}

namespace {
// Long stalls (a debugger, a dragged window) must not turn into one huge step.
float ClampStep(float realDt) { return realDt > 1.f / 3.f ? 1.f / 3.f : realDt < 0 ? 0 : realDt; }
}  // namespace

void Time::BeginFrame(float realDt) {
    realDt = ClampStep(realDt);
    unscaledDeltaTime = realDt;
    // A stall of 2 s at timeScale 0.5 is cut to 1/3 s above and gives a deltaTime of 1/6 s.
    deltaTime = frameDeltaTime_ = realDt * timeScale;
    unscaledTime += realDt;
    runningTime += realDt;
    time += deltaTime;
    ++frameCount;
}

void Time::BeginPausedFrame(float realDt) {
    realDt = ClampStep(realDt);
    unscaledDeltaTime = realDt;
    deltaTime = frameDeltaTime_ = 0;
    // Only the unscaled clock moves in a paused frame; time, runningTime and frameCount stand
    // still.
    unscaledTime += realDt;
}

void Time::BeginFixedStep() { deltaTime = fixedDeltaTime; }

void Time::EndFixedStep() { deltaTime = frameDeltaTime_; }

}  // namespace engine
