// How much one frame's drawing differs from another's, as a viewer would see it: a window
// shows a new frame only when the difference is visible (see Canvas2D::EndHeldFrame).
#pragma once

#include <vector>

#include "render/DrawRecording.h"

namespace engine {

struct FrameChange {
    // Something drawn, hidden, re-textured, re-ordered, mirrored or clipped anew: no amount
    // of waiting makes the old frame right.
    bool structural = false;
    // The farthest any corner moved, in logical pixels (turns counted at the corners).
    float pixels = 0;
    // The largest change of a colour or alpha channel, 0..255.
    int colour = 0;

    bool none() const { return !structural && pixels == 0 && colour == 0; }
};

FrameChange CompareFrames(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after);

// The part of the frame (logical pixels, whole ones, outward) that has to be drawn again to
// turn `before` into `after`: what every changed draw covered before and covers now. False
// when that is the whole frame (draws added, removed, re-textured or re-clipped, the clear
// colour changed); `area` is empty when nothing changed.
bool ChangedArea(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after, SDL_Rect& area);

}  // namespace engine
