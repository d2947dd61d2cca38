// What an arcade game keeps for the process beside its manager: the points scored, the
// levels passed and the manager of the game being played. A session start puts them back to
// a fresh process's values (ResetArcadeStatics calls ResetStatics).
#pragma once

#include "engine/core/Object.h"

namespace game {

template <class Manager>
struct ArcadeTally {
    static inline int points = 0;
    static inline int levelsPassed = 0;
    static inline engine::Handle<Manager> instance;

    static void ResetStatics() {
        points = levelsPassed = 0;
        instance.reset();
    }
};

}  // namespace game
