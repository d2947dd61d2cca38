// The two background tunes, each an exact loop in a major key: a bright, simple tune for the
// menus and a calmer, lighter one under the treatments. Notes that ring past the last bar are
// added into the start, so the loop point is click-free.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

Buffer MenuMusic();      // C major, 120 beats per minute, 16 bars: 32 s
Buffer GameplayMusic();  // F major, 96 beats per minute, 16 bars: 40 s

}  // namespace soundgen
