// Clips what is below an object to its rectangle: graphics and sprites under it draw only
// inside it, and presses outside it do not reach them (a scroll view's viewport, a tray).
// The rectangle is taken as its screen bounding box, so a turned mask clips to the box
// around it. Masks inside masks clip to the overlap.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Behaviour<RectMask> {};

}  // namespace engine
