// The mouth bacteria game on the real level: the chain of creations, squashing once per
// bacterium, and the end squashing everything and stopping the chain.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/minigames/MouthBacteriaItemGameManager.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using game::Bacteria;
using game::MouthBacteriaItemGameManager;

class MouthBacteriaTest : public gametest::RealLevelTest {
protected:
    void SetUp() override {
        OpenLevel();
        GiveMissions({Level()->mouthBacteriaGame.get(), Level()->magicPotionGame.get()});
        OpenPatient();
        ASSERT_NE(Manager(), nullptr);
    }
    static MouthBacteriaItemGameManager* Manager() { return MouthBacteriaItemGameManager::gameManager.get(); }
    static GameObject* Root() { return Manager()->rootObjectsForBacterias.get(); }
    static int Live() {
        int n = 0;
        for (const auto& c : Root()->Children()) n += c->IsDestroyQueued() ? 0 : 1;
        return n;
    }
    static Bacteria* FirstJumping() {
        for (const auto& c : Root()->Children()) {
            GameObject* germ = c->FindChild("Animated/Germ");
            auto* b = germ ? germ->GetComponent<Bacteria>() : nullptr;
            if (b && germ->activeInHierarchy() && !b->alreadySquashed && germ->localScale().x > 0.8f) return b;
        }
        return nullptr;
    }
};

// A new start (the next patient's) clears the leftovers; the first new bacterium comes
// 1.1 s after the start: 0.1 s, then 1 s, then at once.
TEST_F(MouthBacteriaTest, AStartClearsTheLeftoversAndTheFirstComesAfterOnePointOneSeconds) {
    ASSERT_TRUE(h.RunUntil([] { return Live() >= 2; }, 5));
    Manager()->StartGame();
    h.Advance(0.13);
    EXPECT_EQ(Live(), 0);
    h.Advance(1.05 - 0.13);
    EXPECT_EQ(Live(), 0);
    h.Advance(0.1);
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(MouthBacteriaItemGameManager::points, 0.f);
    EXPECT_EQ(Manager()->progressBar->fillAmount, 0.f);
}

TEST_F(MouthBacteriaTest, ABacteriumTappedTwiceCountsOnce) {
    Bacteria* b = nullptr;
    ASSERT_TRUE(h.RunUntil([&] { return (b = FirstJumping()) != nullptr; }, 5));
    h.Press(h.ScreenPointOf(b->gameObject()));
    EXPECT_TRUE(b->alreadySquashed);
    EXPECT_EQ(MouthBacteriaItemGameManager::points, 1.f);
    b->BacteriaClicked();  // a second tap reaching it before it is gone
    h.Press(h.ScreenPointOf(b->gameObject()));
    EXPECT_EQ(MouthBacteriaItemGameManager::points, 1.f);
    EXPECT_TRUE(b->gameObject()->Parent()->GetComponent<engine::Animator>()->IsInState("MouthBacteriaSquashed"));
}

TEST_F(MouthBacteriaTest, TheLastSquashSquashesEverythingAndStopsTheBacteria) {
    Manager()->minBacteriaCreationTime = Manager()->maxBacteriaCreationTime = 0.3f;  // a crowded mouth
    h.Advance(1.5);
    Manager()->pointsForLevelComplete = 1;  // the next squash is the last
    ASSERT_TRUE(h.RunUntil([] { return Live() >= 3; }, 5));
    h.ClearLog();
    Bacteria* b = FirstJumping();
    ASSERT_NE(b, nullptr);
    h.Press(h.ScreenPointOf(b->gameObject()));
    ASSERT_TRUE(Manager()->CompletionStarted());
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
    for (const auto& c : Root()->Children())
        EXPECT_TRUE(c->FindChild("Animated")->GetComponent<engine::Animator>()->IsInState("MouthBacteriaSquashed"));
    EXPECT_FALSE(Manager()->IsInvoking("CreateOneBacteria"));
    h.Advance(1.2);
    EXPECT_EQ(Live(), 0);  // the squashes have gone, and none came
    ASSERT_TRUE(h.RunUntil([] { return Level()->currentMissionItemIndex == 1; }, 2));
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
}

TEST_F(MouthBacteriaTest, EightSquashesFinishTheGame) {
    EXPECT_EQ(gametest::SquashBacteria(h), 8);
    ASSERT_TRUE(h.RunUntil([] { return Level()->currentMissionItemIndex == 1; }, 3));
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
}

}  // namespace
