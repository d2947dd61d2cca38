// Game time as the frame sees it. The runtime advances it once per frame; inside a
// fixed step (and its trigger contacts) deltaTime reads the fixed step.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime;          // scaled frame time, or the fixed step inside one
    static float unscaledDeltaTime;  // real frame time
    static double time;              // scaled game time since start
    static double unscaledTime;      // real time since start
    static float timeScale;          // 1 by default; 0 freezes game-time waits and fixed steps
    static int64_t frameCount;

    // Used by the runtime only.
    static void Reset();
    static void BeginFrame(float realDt);
};

}  // namespace engine
