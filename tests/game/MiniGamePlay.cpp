/*
 * Plays mini games by finger input alone: objects of the running game are turned into screen
 * points, and the game's own state shows whether a gesture took effect. The helpers walk the lists
 * the game holds, one target at a time, and a gesture without effect becomes a gtest failure that
 * names the object. RepairTeeth chains the tools in the order in which a tooth passes through its
 * stages.
 */
#include "MiniGamePlay.h"

#include <string>

#include "TreatmentPlay.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/NeedleControls.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/minigames/TeethManager.h"

namespace gametest {

using engine::GameObject;
using engine::Vec2;
using engine::testing::Harness;

// The screen is 1280 by 720 with y down, so canvas point (100, 50) becomes (740, 310).
Vec2 ScreenOfCanvas(Vec2 canvas) { return {640 + canvas.x, 360 - canvas.y}; }

void HuntBacteria(Harness& h, const game::SeekAndDestroyBacteriaGameManager& game) {
    for (const auto& b : game.earBacterias) {
        auto* bacteria = b ? b->GetComponent<game::EarBacteria>() : nullptr;
        ASSERT_NE(bacteria, nullptr);
        if (bacteria->alreadyDestroyed) continue;
        h.Press(h.ScreenPointOf(b.get()));
        EXPECT_TRUE(bacteria->alreadyDestroyed) << b->name << " was not squashed";
        h.Advance(0.25);  // the hole rests a moment after each kill
    }
}

void StrokeDown(Harness& h, const GameObject* thread, double seconds) {
    const Vec2 middle = h.ScreenPointOf(thread);
    h.Down(middle + Vec2{0, -170});
    h.Advance(0.6);  // the needle comes to the finger
    h.MoveTo(middle + Vec2{0, 170}, seconds);
    h.Advance(0.1);
    h.Up();
}

void SewEveryThread(Harness& h, const game::NeedleControls& game) {
    for (const auto& thread : game.threads) {
        ASSERT_TRUE(thread);
        // Counted anew for each thread, so a stroke has to sew exactly one.
        const int before = game.threadsPatched;
        StrokeDown(h, thread.get());
        EXPECT_EQ(game.threadsPatched, before + 1) << thread->name << " was not sewn";
        h.Advance(0.1);
    }
}

void UseToolOnPickedTeeth(Harness& h, const game::TeethManager& game, GameObject* tool) {
    ASSERT_TRUE(tool && tool->activeInHierarchy());
    // Any tool name other than the first two is treated as the polisher's.
    const std::string stage = tool->name == "Drill"         ? "Cavity"
                              : tool->name == "FixMaterial" ? "TeethHole"
                                                            : "FixedTooth";
    h.Down(h.ScreenPointOf(tool));
    for (const auto& tooth : game.selectedTeeth) {
        ASSERT_TRUE(tooth);
        if (tooth->name != stage) continue;  // done already
        WorkTo(h, h.ScreenPointOf(tooth.get()), 0.35);
        // The finger trembles a pixel, so that the tool keeps catching up with it.
        float wiggle = 1;
        // A tooth's object name is its stage, so a changed name means the tool has done its work.
        EXPECT_TRUE(h.RunUntil(
            [&] {
                wiggle = -wiggle;
                h.Move(h.pointer() + Vec2{wiggle, 0});
                return tooth->name != stage;
            },
            3))
            << tool->name << " did not work on a tooth showing " << stage;
    }
    h.Up();
}

void RepairTeeth(Harness& h, const game::TeethManager& game) {
    // A fatal failure inside the helper ends only the helper; the macro stops the later tools too.
    for (const auto* tool : {&game.drill, &game.fixMaterial, &game.polisher}) {
        ASSERT_NO_FATAL_FAILURE(UseToolOnPickedTeeth(h, game, tool->get()));
        h.Advance(0.2);
    }
}

}  // namespace gametest
