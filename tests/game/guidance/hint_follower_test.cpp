// Each mini-game of the level played only by the hint-follower: a child who does what the
// hint hand shows, a little off target and at its own speed, finishes the game and the
// level moves on to the next mission.
#include <gtest/gtest.h>

#include <string>

#include "app/HintFollower.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;

struct FollowCase {
    const char* name;
    engine::Handle<GameObject> game::LevelManager::*panel;
    double seconds;  // game time a child following the hand needs at most
};

class HintFollowerTest : public gametest::RealLevelTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(HintFollowerTest, FinishesTheMiniGameThroughTheHintAlone) {
    const FollowCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    GameObject* panel = (Level()->*c.panel).get();
    ASSERT_NE(panel, nullptr);
    GiveMissions({panel, Level()->rendgenItem.get()});
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    ASSERT_TRUE(panel->activeInHierarchy());
    h.ClearLog();
    for (std::uint64_t seed : {1u, 2u}) {
        if (Level()->currentMissionItemIndex != 0) break;
        app::HintFollower child(seed, h.runtime());
        h.RunUntil(
            [&] {
                child.BeforeFrame();
                return Level()->currentMissionItemIndex != 0;
            },
            c.seconds / 2);
        child.LetGo();
        h.Frame();
    }
    EXPECT_EQ(Level()->currentMissionItemIndex, 1) << c.name << " was not finished through the hint";
    EXPECT_GT(h.LogCount("autoplay: "), 0);
    EXPECT_FALSE(panel->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EveryMiniGame, HintFollowerTest,
                         ::testing::Values(FollowCase{"mouth", &game::LevelManager::mouthBacteriaGame, 120},
                                           FollowCase{"crane", &game::LevelManager::craneGame, 160},
                                           FollowCase{"bones", &game::LevelManager::bonesPuzzleGame, 120},
                                           FollowCase{"potion", &game::LevelManager::magicPotionGame, 120},
                                           FollowCase{"seek", &game::LevelManager::seekAndDestroyBacteriasGame, 120},
                                           FollowCase{"sewing", &game::LevelManager::sewingWoundGame, 120},
                                           FollowCase{"teeth", &game::LevelManager::teethGame, 120}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
