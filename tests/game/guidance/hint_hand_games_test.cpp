// The hint hand in every mini-game of the level and in the four arcade games: once the
// game is up and the child has waited, the hand shows the game's own first gesture on an
// object of that game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/guidance/HintHand.h"
#include "game/minigames/BonePartScript.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using game::HintHand;

// Looked up afresh on each call and null until an object of that name carries the component, so it
// can be polled while a game is still coming up.
HintHand* Hint(const engine::testing::Harness& h) {
    GameObject* root = h.FindAny("HintHand");
    return root ? root->GetComponent<HintHand>() : nullptr;
}

// True as soon as the hand shows, false once the given game time runs out. The null test must come
// first in the condition; after a true result the tests use Hint(h) without checking it.
bool WaitForHand(engine::testing::Harness& h, double seconds) {
    return h.RunUntil([&h] { return Hint(h) && Hint(h)->IsShowing(); }, seconds);
}

// The rule is both the text ShownRule must return and the suffix of the test's name, so it has to
// be unique in the suite and made of characters gtest accepts in names.
struct MiniGameCase {
    const char* rule;
    // A pointer to member, since the cases are set up before any level exists; the test applies it
    // to Level() once OpenLevel has run.
    engine::Handle<GameObject> game::LevelManager::*panel;
    bool drag;
    bool tapOrDrag = false;  // seek: a tap where the hole already shows a bacterium
};

class MiniGameHintTest : public gametest::RealLevelTest, public ::testing::WithParamInterface<MiniGameCase> {};

TEST_P(MiniGameHintTest, ShowsTheFirstGestureOnTheGame) {
    const MiniGameCase& c = GetParam();
    OpenLevel();
    GameObject* panel = (Level()->*c.panel).get();
    ASSERT_NE(panel, nullptr);
    // The panel goes first, as the mission that is current when OpenPatient runs; the missions
    // must be given before that call.
    GiveMissions({panel, Level()->rendgenItem.get()});
    OpenPatient();
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 4)) << c.rule;
    EXPECT_EQ(Hint(h)->ShownRule(), c.rule);
    GameObject* target = Hint(h)->Shown().target.get();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsChildOf(panel)) << target->name;
    // For mouth (drag false) dragTo must be null, for bones (drag true) it must be set. For seek
    // either passes, so its drag value is never compared.
    if (!c.tapOrDrag) {
        EXPECT_EQ(Hint(h)->Shown().dragTo.get() != nullptr, c.drag) << c.rule;
    }
    // Asks what is shown, not c.drag, so a seek hint that turns out to be a drag has its end
    // checked too.
    if (Hint(h)->Shown().dragTo) {
        EXPECT_TRUE(Hint(h)->Shown().dragTo->IsChildOf(panel));
        EXPECT_NE(Hint(h)->Shown().dragTo.get(), target);
    }
    // The bone puzzle keeps its outlines beside its bones: the hand takes a bone, not an outline.
    if (std::string(c.rule) == "bones") {
        const auto* bone = target->GetComponent<game::BonePartScript>();
        ASSERT_NE(bone, nullptr);
        EXPECT_TRUE(bone->part);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMiniGame, MiniGameHintTest,
                         ::testing::Values(MiniGameCase{"mouth", &game::LevelManager::mouthBacteriaGame, false},
                                           MiniGameCase{"crane", &game::LevelManager::craneGame, false},
                                           MiniGameCase{"bones", &game::LevelManager::bonesPuzzleGame, true},
                                           MiniGameCase{"potion", &game::LevelManager::magicPotionGame, true},
                                           MiniGameCase{"seek", &game::LevelManager::seekAndDestroyBacteriasGame, true,
                                                        true},
                                           MiniGameCase{"sewing", &game::LevelManager::sewingWoundGame, true},
                                           MiniGameCase{"teeth", &game::LevelManager::teethGame, true}),
                         [](const auto& param) { return std::string(param.param.rule); });

struct ArcadeCase {
    const char* scene;
    const char* rule;
    bool drag;
};

class ArcadeHintTest : public ::testing::TestWithParam<ArcadeCase> {
protected:
    // gtest builds a new fixture for each case, so every scene boots in its own harness.
    gametest::GameHarness h;
};

TEST_P(ArcadeHintTest, ShowsTheFirstGestureOnThePlayField) {
    const ArcadeCase& c = GetParam();
    h.Boot(c.scene);
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 6)) << c.scene;
    EXPECT_EQ(Hint(h)->ShownRule(), c.rule);
    EXPECT_EQ(Hint(h)->Shown().dragTo.get() != nullptr, c.drag);
    // A touch anywhere hides it.
    h.Press(engine::Vec2{640, 700});
    // No frame is run here after the press: the hand must be gone by the time Press returns.
    EXPECT_FALSE(Hint(h)->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(EveryArcadeGame, ArcadeHintTest,
                         ::testing::Values(ArcadeCase{"MemoryGame", "memory", false},
                                           ArcadeCase{"WhackAMole", "whack", false},
                                           ArcadeCase{"SplitIt", "split", true}, ArcadeCase{"MatchIt", "match", true}),
                         [](const auto& param) { return std::string(param.param.rule); });

}  // namespace
