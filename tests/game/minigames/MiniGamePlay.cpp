#include "game/minigames/MiniGamePlay.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"

namespace gametest {

using engine::GameObject;
using engine::Vec2;

void DragTo(engine::testing::Harness& h, const GameObject* piece, Vec2 to, bool release) {
    h.Down(h.ScreenPointOf(piece));
    h.MoveTo(to, 0.35);
    Tremble(h, 12);
    if (release) h.Up();
}

void SolveBonePuzzle(engine::testing::Harness& h) {
    for (const char* bone : {"ThighBone", "KneeCap", "ShinBone", "Foot"}) {
        const std::string at = std::string("Canvas/BonesPuzzleGame/Card/Pieces/") + bone;
        GameObject* piece = h.Find(at);
        GameObject* place = h.Find(at + "Place");
        ASSERT_TRUE(piece && place) << bone;
        DragTo(h, piece, h.ScreenPointOf(place));
    }
}

}  // namespace gametest
