#include "game/minigames/MiniGamePlay.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/MouthBacteriaItemGameManager.h"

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

namespace gametest {

int SquashBacteria(engine::testing::Harness& h, double maxSeconds) {
    auto* manager = game::MouthBacteriaItemGameManager::gameManager.get();
    if (!manager) {
        ADD_FAILURE() << "no mouth bacteria game";
        return 0;
    }
    int taps = 0;
    h.RunUntil(
        [&] {
            if (game::MouthBacteriaItemGameManager::points >= manager->pointsForLevelComplete) return true;
            GameObject* root = manager->rootObjectsForBacterias.get();
            for (const auto& b : root->Children()) {
                GameObject* germ = b->FindChild("Animated/Germ");
                auto* script = germ ? germ->GetComponent<game::Bacteria>() : nullptr;
                // Wait until it has popped up, so the finger meets it.
                if (script && germ->activeInHierarchy() && !script->alreadySquashed && germ->localScale().x > 0.8f) {
                    h.Press(h.ScreenPointOf(germ));
                    ++taps;
                    break;
                }
            }
            return false;
        },
        maxSeconds);
    return taps;
}

}  // namespace gametest
