// The hint hand of three mini-games points at what still needs the child: a live
// bacterium, the stroke along the guide of the next open thread (dot to arrow), and the
// next picked tooth that needs the tool in hand, held there as long as the work takes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/guidance/HintHand.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/minigames/NeedleControls.h"
#include "game/minigames/TeethManager.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using game::HintHand;

class HintAimTest : public gametest::RealLevelTest {
protected:
    void Start(engine::Handle<GameObject> game::LevelManager::*panel) {
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
        GiveMissions({(Level()->*panel).get(), Level()->rendgenItem.get()});
        ASSERT_NO_FATAL_FAILURE(OpenPatient());
    }
    HintHand* Hand() const {
        GameObject* root = h.FindAny("HintHand");
        return root ? root->GetComponent<HintHand>() : nullptr;
    }
    // Waits, touching nothing, until the hand shows.
    bool WaitForHand() {
        return h.RunUntil([&] { return Hand() && Hand()->IsShowing(); }, HintHand::kIdleSeconds + 4);
    }
};

TEST_F(HintAimTest, SeekAimsAtALiveBacterium) {
    ASSERT_NO_FATAL_FAILURE(Start(&game::LevelManager::seekAndDestroyBacteriasGame));
    for (int kill = 0; kill < 2; ++kill) {
        ASSERT_TRUE(WaitForHand());
        const game::HintTarget& shown = Hand()->Shown();
        // A drag of the hole onto a bacterium, or a tap on one the hole already shows.
        GameObject* aim = shown.dragTo ? shown.dragTo.get() : shown.target.get();
        ASSERT_NE(aim, nullptr);
        auto* bug = aim->GetComponent<game::EarBacteria>();
        ASSERT_NE(bug, nullptr) << "the hand aims at " << aim->name;
        EXPECT_FALSE(bug->alreadyDestroyed);
        if (shown.dragTo) {
            EXPECT_EQ(shown.target->name, "Hole");
        }
        bug->EarBacteriaClicked();  // that one is gone: the next aim is another live one
        h.Advance(0.5);
    }
}

TEST_F(HintAimTest, SewingShowsTheStrokeAlongTheNextOpenGuide) {
    ASSERT_NO_FATAL_FAILURE(Start(&game::LevelManager::sewingWoundGame));
    const game::NeedleControls& game = *game::NeedleControls::needleControls;
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_TRUE(WaitForHand());
        GameObject* thread = game.threads.at(k).get();
        EXPECT_EQ(Hand()->Shown().target.get(), thread->FindChild("Guide/GuideStart"));
        EXPECT_EQ(Hand()->Shown().dragTo.get(), thread->FindChild("Guide/GuideEnd"));
        const auto g = Hand()->ShownGesture();
        ASSERT_TRUE(g);
        // Down the thread: from the dot above the wound to the arrow below it.
        EXPECT_LT(g->press.y, g->release.y);
        EXPECT_NEAR(g->press.x, h.ScreenPointOf(thread).x, 30);
        gametest::StrokeDown(h, thread);
        ASSERT_EQ(game.threadsPatched, int(k) + 1);
    }
}

TEST_F(HintAimTest, TeethPointsAtTheNextToothForTheToolInHand) {
    ASSERT_NO_FATAL_FAILURE(Start(&game::LevelManager::teethGame));
    const game::TeethManager& game = *game::TeethManager::teethManager;
    ASSERT_TRUE(WaitForHand());
    EXPECT_EQ(Hand()->Shown().target.get(), game.drill.get());
    GameObject* first = Hand()->Shown().dragTo.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(std::any_of(game.selectedTeeth.begin(), game.selectedTeeth.end(),
                            [&](const auto& t) { return t.get() == first; }))
        << "the hand points at " << first->name;
    EXPECT_EQ(first->name, "Cavity");
    EXPECT_GT(Hand()->Shown().holdSeconds, 0.f);
    // With the drilling done, the fix material goes to a picked tooth that shows a hole.
    gametest::UseToolOnPickedTeeth(h, game, game.drill.get());
    ASSERT_TRUE(game.fixMaterial->activeInHierarchy());
    ASSERT_TRUE(WaitForHand());
    EXPECT_EQ(Hand()->Shown().target.get(), game.fixMaterial.get());
    ASSERT_NE(Hand()->Shown().dragTo.get(), nullptr);
    EXPECT_EQ(Hand()->Shown().dragTo->name, "TeethHole");
}

}  // namespace
