// How much one frame's drawing differs from another's, as a viewer would see it: a window
// shows a new frame only when the difference is visible (see Canvas2D::EndHeldFrame).
#pragma once

#include <vector>

#include "render/DrawRecording.h"

namespace engine {

struct FrameChange {
    // Something drawn, hidden, re-ordered, mirrored or clipped anew: no amount of waiting
    // makes the old frame right.
    bool structural = false;
    // A draw shows another picture in its place (a flip-book's next page, a text changed): to
    // be sent at once, but only where it is drawn.
    bool repainted = false;
    // A draw shows its sprite's picture made at another size (a sprite growing or shrinking
    // past a size step, or the picture at the right size arriving): a slight change.
    bool remade = false;
    // The farthest any corner moved, in logical pixels (turns counted at the corners).
    float pixels = 0;
    // The largest change of a colour or alpha channel, 0..255.
    int colour = 0;

    bool none() const { return !structural && !repainted && !remade && pixels == 0 && colour == 0; }
};

FrameChange CompareFrames(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after);

// The parts of the frame (logical pixels, whole ones, outward) that have to be drawn again to
// turn `before` into `after`: what every changed draw covered before and covers now, as at
// most `most` rectangles (changes far apart stay apart, so two small movements at opposite
// corners do not redraw all between them). False when that is the whole frame (draws added,
// removed or re-clipped, the clear colour changed); `areas` is empty when nothing changed.
bool ChangedAreas(const std::vector<RecordedDraw>& before, const std::vector<RecordedDraw>& after,
                  std::vector<SDL_Rect>& areas, size_t most = 4);

// What a copy or polygon may cover, in logical pixels, outward to whole ones.
SDL_Rect CoverOf(const RecordedDraw& d);

}  // namespace engine
