// Split it against the real "SplitIt" scene: the sizes of the deals, right and wrong
// drops (never below zero), a drop touching two targets, a vanished picture dropped again,
// loose pictures over one another, and the next level with its time.
#include <set>
#include <string>

#include "ArcadeFixture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/arcade/SplitItGameItem.h"
#include "game/arcade/SplitItGameManager.h"

using game::SplitItGameItem;
using game::SplitItGameManager;

namespace {

engine::SpriteRenderer* R(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>(); }

struct SplitItTest : gametest::ArcadeTest {
    void SetUp() override { Boot("SplitIt"); }

    SplitItGameManager* M() const { return SplitItGameManager::splitItGameManager.get(); }
    engine::GameObject* Loose(int j) const { return M()->offeredObjects[size_t(j)].get(); }
    engine::GameObject* Target(int k) const { return M()->missionObjects[size_t(k)].get(); }
    // The loose picture like target k (or, with `like` false, one like none of the targets).
    int LooseFor(int k, bool like = true) const {
        for (int j = 0; j < 4; ++j) {
            // A matched picture has lost its sprite, so it is passed over before its name is read.
            if (!R(Loose(j))->sprite) continue;
            const std::string name = R(Loose(j))->sprite->name;
            if (like && R(Target(k))->sprite && name == R(Target(k))->sprite->name) return j;
            // Here a picture only has to differ from target k, so it may still belong to another
            // target. Target k must be showing a sprite.
            if (!like && name != R(Target(k))->sprite->name) return j;
        }
        return -1;
    }
    void Drag(int j, engine::Vec2 to) {
        h.Down(h.ScreenPointOf(Loose(j)));
        h.MoveTo(to, 0.2);
        h.Frame(3);
        h.Up();
        // The wait lets the picture return to its place, so that the next drag finds it there.
        h.Advance(0.8);  // home again
    }
    void DropOn(int j, int k) { Drag(j, h.ScreenPointOf(Target(k))); }
};

TEST_F(SplitItTest, DealsGrowFromTwoToFourTargetsWithDecoysMakingUpFour) {
    struct Case {
        int passed, targets, decoys;
    };
    // The cases sit on both sides of the steps: two targets up to 2 levels passed, three from 3 to
    // 5, four from 6 on. Targets and decoys always add up to four.
    const Case cases[] = {{0, 2, 2}, {2, 2, 2}, {3, 3, 1}, {5, 3, 1}, {6, 4, 0}, {11, 4, 0}};
    for (const Case& c : cases) {
        SplitItGameManager::levelsPassed = c.passed;
        SplitItGameManager::points = 0;  // no bonus: the deal's size is what is looked at
        M()->SetLevel();
        std::set<std::string> targets, loose;
        for (int k = 0; k < c.targets; ++k) {
            // Targets stand 1.4 apart from the first one, so the third is at firstX + 2.8.
            EXPECT_NEAR(Target(k)->localPosition().x, SplitItGameManager::SizeFor(c.passed).firstX + 1.4f * float(k),
                        1e-4);
            EXPECT_EQ(Target(k)->localPosition().y, 0);
            targets.insert(R(Target(k))->sprite->name);
        }
        int matching = 0;
        for (int j = 0; j < 4; ++j) {
            ASSERT_TRUE(R(Loose(j))->sprite) << c.passed;
            loose.insert(R(Loose(j))->sprite->name);
            matching += int(targets.count(R(Loose(j))->sprite->name));
        }
        EXPECT_EQ(int(targets.size()), c.targets) << c.passed;
        // Four different names, of which as many as there are targets match one, mean that every
        // target has exactly one partner among the loose pictures.
        EXPECT_EQ(loose.size(), 4u) << c.passed;
        EXPECT_EQ(matching, c.targets) << c.passed;
        EXPECT_EQ(4 - matching, c.decoys) << c.passed;
    }
}

TEST_F(SplitItTest, RightAndWrongDropsNeverTakeTheScoreBelowZero) {
    StartPlaying();
    struct Case {
        const char* what;
        int pointsBefore;
        bool right;
        int pointsAfter;
    };
    // The right drop has to come last: it makes its picture vanish, and the steps after the loop
    // look for that picture.
    const Case cases[] = {{"wrong at 0", 0, false, 0}, {"wrong at 3", 3, false, 2}, {"right", 2, true, 3}};
    for (const Case& c : cases) {
        SplitItGameManager::points = c.pointsBefore;
        const int j = LooseFor(0, c.right);
        ASSERT_GE(j, 0) << c.what;
        DropOn(j, 0);
        EXPECT_EQ(SplitItGameManager::points, c.pointsAfter) << c.what;
    }
    // The right picture has vanished; dropping it again scores nothing.
    const int gone = [&] {
        for (int j = 0; j < 4; ++j)
            if (Loose(j)->GetComponent<SplitItGameItem>()->objectMatched) return j;
        return -1;
    }();
    ASSERT_GE(gone, 0);
    EXPECT_FALSE(R(Loose(gone))->sprite);
    // Dropped once on its own target and once on another, so neither a second point nor a penalty
    // may follow.
    DropOn(gone, 0);
    DropOn(gone, 1);
    EXPECT_EQ(SplitItGameManager::points, 3);
    EXPECT_EQ(M()->objectsMatched, 1);
}

TEST_F(SplitItTest, ADropTouchingTheRightAndAWrongTargetCountsAsRight) {
    StartPlaying();
    SplitItGameManager::points = 2;
    const int j = LooseFor(1);
    // Let go halfway between the two targets, so that it touches both. Going from 2 to 3 shows
    // that the wrong one took nothing off; a penalty as well would have left 2.
    Drag(j, (h.ScreenPointOf(Target(0)) + h.ScreenPointOf(Target(1))) * 0.5f);
    EXPECT_EQ(SplitItGameManager::points, 3);
    EXPECT_TRUE(Loose(j)->GetComponent<SplitItGameItem>()->objectMatched);
}

TEST_F(SplitItTest, ALoosePictureDroppedOnAnotherCostsNothing) {
    StartPlaying();
    SplitItGameManager::points = 3;
    Drag(0, h.ScreenPointOf(Loose(1)));
    // Counted as a wrong drop, this would have left 2.
    EXPECT_EQ(SplitItGameManager::points, 3);
    EXPECT_NEAR(Loose(0)->localPosition().x, Loose(0)->GetComponent<SplitItGameItem>()->returningPoint.x, 0.05);
}

TEST_F(SplitItTest, MatchingEveryTargetDealsTheNextLevelWithItsTime) {
    StartPlaying();
    const float seconds = Clock()->seconds;
    DropOn(LooseFor(0), 0);
    // LooseFor runs again after the first drop and skips the picture that has just vanished.
    DropOn(LooseFor(1), 1);
    EXPECT_EQ(SplitItGameManager::levelsPassed, 1);
    EXPECT_EQ(ScoreText(), std::to_string(2 + M()->pointsForLevelCompleted));
    // Each drop takes 0.2 s to move and 0.8 s to settle, so two of them use a little over 2 s of
    // the clock, within the margin of 2.5.
    EXPECT_NEAR(Clock()->seconds, seconds + M()->timeForLevelCompleted, 2.5);
    EXPECT_GT(Clock()->seconds, seconds + M()->timeForLevelCompleted - 2.5);
    EXPECT_EQ(M()->objectsMatched, 0);
    // The two pictures that vanished must be showing again as well.
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(R(Loose(j))->sprite) << j;
}

TEST_F(SplitItTest, APictureLetGoAfterTheClockRanOutScoresNothing) {
    StartPlaying();
    Clock()->seconds = 0;
    // A tenth of a second is left and the move takes 0.3 s, so the time ends while the finger
    // still holds the picture.
    Clock()->miliseconds = 10;
    const int j = LooseFor(0);
    h.Down(h.ScreenPointOf(Loose(j)));
    h.MoveTo(h.ScreenPointOf(Target(0)), 0.3);
    // Checked before the release, because the test means nothing if the picture is let go in time.
    ASSERT_TRUE(Clock()->TimeIsUp());
    h.Up();
    h.Frame();
    EXPECT_EQ(SplitItGameManager::points, 0);
    EXPECT_TRUE(h.LogContains("game over: 0"));
}

}  // namespace
