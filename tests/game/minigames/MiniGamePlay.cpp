/*
 * Plays the mini-games with a simulated finger. Objects and progress are read from the games'
 * managers, turned into screen points and acted on through the Harness. SquashBacteria and
 * PlayCrane do their tapping inside the RunUntil predicate, which ends the run once the game is
 * won; the potion and bone helpers go through DragTo. A fatal assertion leaves just the helper it
 * stands in, so a caller that has to stop as well must check for it, as RepairTeeth does.
 */
#include "game/minigames/MiniGamePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/CraneGameManager.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/MagicPotionManager.h"
#include "game/minigames/MouthBacteriaItemGameManager.h"
#include "game/minigames/NeedleControls.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/minigames/TeethManager.h"

namespace gametest {

using engine::GameObject;
using engine::Vec2;
using engine::testing::Harness;

// With `release` false the finger is still down on return and the caller has to call h.Up(), as
// Pour does once the bottle is pouring.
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
        // A place carries its bone's name plus "Place": "Foot" goes onto "FootPlace".
        GameObject* place = h.Find(at + "Place");
        ASSERT_TRUE(piece && place) << bone;
        DragTo(h, piece, h.ScreenPointOf(place));
    }
}

}  // namespace gametest

namespace gametest {

// Running out of time is no failure here: RunUntil's result is dropped, so a caller that needs the
// win has to check the points itself.
int SquashBacteria(engine::testing::Harness& h, double maxSeconds) {
    auto* manager = game::MouthBacteriaItemGameManager::gameManager.get();
    if (!manager) {
        // ADD_FAILURE with a return, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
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
                    // One tap per check: the points and the children are read afresh before the
                    // next tap.
                    break;
                }
            }
            return false;
        },
        maxSeconds);
    return taps;
}

}  // namespace gametest

namespace gametest {

// Zero is straight below the pivot and angles grow towards positive x. An offset of (1, -1) gives
// 45; (-1, -1) gives -45, which is returned as 315.
float CraneAngleOf(const GameObject* creature) {
    auto* m = game::CraneGameManager::gameManager.get();
    const Vec2 pivot = m->craneObject->position().xy();
    const Vec2 d = creature->position().xy() - pivot;
    float a = std::atan2(d.x, -d.y) * 180.f / 3.14159265f;
    return a < 0 ? a + 360 : a;
}

int PlayCrane(engine::testing::Harness& h, double maxSeconds) {
    auto* m = game::CraneGameManager::gameManager.get();
    if (!m) {
        ADD_FAILURE() << "no crane game";
        return 0;
    }
    auto* controls = m->craneObject->GetComponent<game::CraneControlls>();
    int taps = 0;
    h.RunUntil(
        [&] {
            if (m->gameFinished) return true;
            // No tap while a grab is under way; the arm is watched again once it can grab.
            if (!controls->canGrab) return false;
            const float z = controls->ReadAngle();
            for (const auto& c : m->candyHolder->Children()) {
                float d = std::fabs(CraneAngleOf(c.get()) - z);
                // Takes the shorter way round the circle. With the arm at 359 and a creature at 1
                // the plain difference is 358, and 360 - 358 = 2 is near enough to tap.
                d = std::min(d, 360 - d);
                if (c->tag == "Candy" && d < 2.5f) {
                    h.Press(kCraneTapAt);
                    ++taps;
                    // Leaves the check right after the press, so one pass makes one tap and walks
                    // no further through the children.
                    return false;
                }
            }
            return false;
        },
        maxSeconds);
    return taps;
}

}  // namespace gametest

namespace gametest {

GameObject* PotionOfKind(int kind) {
    auto* m = game::MagicPotionManager::magicPotionManager.get();
    if (!m) return nullptr;
    for (const auto& child : m->gameObject()->FindChild("Shelf")->Children()) {
        auto* p = child->GetComponent<game::PotionScript>();
        // Children without a PotionScript, or with `potion` unset, are passed over; the first
        // match wins.
        if (p && p->potion && p->potionIndex == kind) return child.get();
    }
    return nullptr;
}

// The bottle is held over the cauldron until the pour begins, and only then let go. A null potion,
// as PotionOfKind returns for a kind it cannot find, stops at the assertion.
void Pour(engine::testing::Harness& h, GameObject* potion) {
    auto* m = game::MagicPotionManager::magicPotionManager.get();
    ASSERT_TRUE(m && potion);
    GameObject* cauldron = m->gameObject()->FindChild("Card/Cauldron");
    auto* script = potion->GetComponent<game::PotionScript>();
    DragTo(h, potion, h.ScreenPointOf(cauldron), false);
    EXPECT_TRUE(h.RunUntil([&] { return script->pouring; }, 1)) << "the potion did not reach the cauldron";
    h.Up();
    // If the pour never began, this wait ends at once, so only the failure above is reported.
    EXPECT_TRUE(h.RunUntil([&] { return !script->pouring; }, 4));
}

void BrewRecipe(engine::testing::Harness& h) {
    auto* m = game::MagicPotionManager::magicPotionManager.get();
    ASSERT_NE(m, nullptr);
    // The recipe has to be standing, with no pouring sequence running, before its entries are
    // read.
    ASSERT_TRUE(h.RunUntil([&] { return m->firstTimeStarted && !m->pouringSequenceStarted; }, 3));
    for (const auto& mission : m->missionItems) {
        const auto* wanted = mission->GetComponent<game::PotionScript>();
        // Pouring a kind a second time counts as wrong and replaces the recipe, so used entries
        // must be skipped.
        if (wanted->potionUsed) continue;  // poured already
        const int kind = wanted->potionIndex;
        Pour(h, PotionOfKind(kind));
        h.Advance(0.4);  // the poured bottle glides home
    }
}

// ---- the ear hunt, the wound sewing and the teeth repair ----

Vec2 ScreenOfCanvas(Vec2 canvas) { return {640 + canvas.x, 360 - canvas.y}; }

void HuntBacteria(Harness& h, const game::SeekAndDestroyBacteriaGameManager& game) {
    for (const auto& b : game.earBacterias) {
        auto* bacteria = b ? b->GetComponent<game::EarBacteria>() : nullptr;
        ASSERT_NE(bacteria, nullptr);
        if (bacteria->alreadyDestroyed) continue;
        h.Press(h.ScreenPointOf(b.get()));
        // Checked with no time advanced in between: the press itself has to destroy the bacterium.
        EXPECT_TRUE(bacteria->alreadyDestroyed) << b->name << " was not squashed";
        h.Advance(0.25);  // the hole rests a moment after each kill
    }
}

void StrokeDown(Harness& h, const GameObject* thread, double seconds) {
    // Along the guide as it is drawn: from its dot to its arrow. The needle comes to the
    // dot from wherever it was, brushing the other threads on its way.
    const GameObject* start = thread->FindChild("Guide/GuideStart");
    const GameObject* end = thread->FindChild("Guide/GuideEnd");
    if (!start || !end) {
        ADD_FAILURE() << thread->name << " has no drawn guide";
        return;
    }
    h.Down(h.ScreenPointOf(start));
    h.Advance(0.6);  // the needle comes to the finger
    h.MoveTo(h.ScreenPointOf(end), seconds);
    h.Advance(0.1);
    h.Up();
}

// The counter is compared around each stroke, so with 2 threads patched before, exactly 3 must be
// patched after. A stroke that sews nothing, or a second thread as well, is reported against the
// thread it was meant for.
void SewEveryThread(Harness& h, const game::NeedleControls& game) {
    for (const auto& thread : game.threads) {
        ASSERT_TRUE(thread);
        const int before = game.threadsPatched;
        StrokeDown(h, thread.get());
        EXPECT_EQ(game.threadsPatched, before + 1) << thread->name << " was not sewn";
        h.Advance(0.1);
    }
}

void UseToolOnPickedTeeth(Harness& h, const game::TeethManager& game, GameObject* tool) {
    ASSERT_TRUE(tool && tool->activeInHierarchy());
    // A tooth's name tells its stage, and each tool works on one stage. A tool with any other name
    // is treated as the polisher.
    const std::string stage = tool->name == "Drill"         ? "Cavity"
                              : tool->name == "FixMaterial" ? "TeethHole"
                                                            : "FixedTooth";
    // The tool is taken once and stays held while it goes from tooth to tooth.
    h.Down(h.ScreenPointOf(tool));
    for (const auto& tooth : game.selectedTeeth) {
        ASSERT_TRUE(tooth);
        if (tooth->name != stage) continue;  // done already
        WorkTo(h, h.ScreenPointOf(tooth.get()), 0.35);
        // The finger trembles a pixel, so that the tool keeps catching up with it.
        float wiggle = 1;
        EXPECT_TRUE(h.RunUntil(
            [&] {
                // The sign flips before each move, so the finger goes one pixel left, then back,
                // and so on: from x 500 to 499, 500, 499. It never drifts off the tooth.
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
    // The order matters: a tool passes over teeth that do not show its stage, so one used too
    // early would do nothing and report nothing.
    for (const auto* tool : {&game.drill, &game.fixMaterial, &game.polisher}) {
        // Stops the repair on a fatal failure, such as a tool that is not active; a tooth that
        // merely timed out lets the next tool go on.
        ASSERT_NO_FATAL_FAILURE(UseToolOnPickedTeeth(h, game, tool->get()));
        h.Advance(0.2);
    }
}

}  // namespace gametest
