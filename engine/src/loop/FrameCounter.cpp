#include "engine/loop/FrameCounter.h"

#include <algorithm>
#include <cstdio>

namespace engine {

bool FrameCounter::AddFrame(double clockSeconds, double realSeconds) {
    ++frames_;
    clock_ += clockSeconds;
    real_ += realSeconds;
    worst_ = std::max(worst_, realSeconds);
    // A little slack, so that sixty steps of 1/60 s make a second.
    if (clock_ < 1.0 - 1e-9) return false;
    last_.frames = frames_;
    last_.framesPerSecond = real_ > 0 ? frames_ / real_ : 0;
    last_.worstMs = worst_ * 1000.0;
    frames_ = 0;
    clock_ = real_ = worst_ = 0;
    return true;
}

std::string FrameCounter::Text() const {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f fps  worst %.1f ms", last_.framesPerSecond, last_.worstMs);
    return text;
}

}  // namespace engine
