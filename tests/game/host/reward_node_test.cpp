// The receiver of the host's "RewardSuccess": one surviving instance that pays the latest
// video once, and stray or late messages that do nothing harmful.
#include <gtest/gtest.h>

#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameHarness.h"
#include "game/host/Constant.h"
#include "game/host/RewardNode.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"

using namespace engine;
using game::Constant;
using game::RewardNode;

namespace {

struct RewardNodeTest : ::testing::Test {
    gametest::GameHarness h{1, {.test = false, .channel = "oppo", .reward = true}};
    void SetUp() override {
        h.Boot("MainScene");
        h.Frame(2);
    }
};

TEST_F(RewardNodeTest, OneNodeSurvivesEveryLoad) {
    GameObject* node = h.Find(RewardNode::kObjectName);
    ASSERT_TRUE(node);
    EXPECT_EQ(RewardNode::instance.get(), node->GetComponent<RewardNode>());
    h.Boot("HospitalSelect");
    h.Frame(2);
    h.Boot("MainScene");
    h.Frame(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<RewardNode>(true).size(), 1u);
    EXPECT_EQ(h.Find(RewardNode::kObjectName), node);

    GameObject::Create("RewardNode")->AddComponent<RewardNode>();  // a scene bringing its own
    h.Frame(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<RewardNode>(true).size(), 1u);
    EXPECT_EQ(RewardNode::instance.get(), node->GetComponent<RewardNode>());
}

TEST_F(RewardNodeTest, RewardSuccessWithoutAPendingVideoPaysNothing) {
    int paid = 0;
    Constant::instance->rewardEvent.AddListener([&] { ++paid; });
    RewardNode::instance->RewardSuccess();
    EXPECT_EQ(h.LogCount("RewardSuccess"), 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardNodeTest, TheLatestVideoIsPaidOnceAndARepeatedMessageDoesNothing) {
    int first = 0, second = 0;
    Constant::instance->openVideo([&] { ++first; });
    Constant::instance->openVideo([&] { ++second; });  // the second request replaces the first
    EXPECT_TRUE(h.Find(RewardNode::kObjectName)->SendMessage("RewardSuccess"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    h.Find(RewardNode::kObjectName)->SendMessage("RewardSuccess");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(h.LogCount("RewardSuccess"), 2);
}

TEST_F(RewardNodeTest, AVideoEndingDuringALoadOrAfterItsScreenIsGoneIsHarmless) {
    // The menu's video for a star: the star is paid even though the menu has gone.
    const int before = game::GlobalVariables::numberOfStars;
    h.Find("Canvas")->GetComponent<game::MenuManager>()->addStar();
    h.Boot("HospitalSelect");  // the screen that asked is gone
    h.Advance(2.5);            // the desktop's video ends here
    EXPECT_EQ(game::GlobalVariables::numberOfStars, before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), before + 1);

    // The channel reward button's thanks, with the message arriving in the middle of a load.
    h.Boot("MainScene");
    h.Frame(2);
    h.Press("Canvas/Menu/OfferCorner/RewardButton");
    auto load = SceneManager::LoadSceneAsync("HospitalSelect");
    load->allowSceneActivation = false;  // held back, as the navigation holds it
    h.Advance(2.5);
    EXPECT_EQ(h.LogCount("激励回调成功"), 1);
    load->allowSceneActivation = true;
    EXPECT_TRUE(h.RunUntilScene("HospitalSelect", 2));
}

}  // namespace
