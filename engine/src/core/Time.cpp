#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
float Time::timeScale = 1;
int64_t Time::frameCount = 0;
float Time::frameDeltaTime_ = 0;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = frameDeltaTime_ = 0;
    time = unscaledTime = 0;
    timeScale = 1;
    frameCount = 0;
}

void Time::BeginFrame(float realDt) {
    // Long stalls (a debugger, a dragged window) must not turn into one huge step.
    if (realDt > 1.f / 3.f) realDt = 1.f / 3.f;
    if (realDt < 0) realDt = 0;
    unscaledDeltaTime = realDt;
    deltaTime = frameDeltaTime_ = realDt * timeScale;
    unscaledTime += realDt;
    time += deltaTime;
    ++frameCount;
}

void Time::BeginFixedStep() { deltaTime = fixedDeltaTime; }

void Time::EndFixedStep() { deltaTime = frameDeltaTime_; }

}  // namespace engine
