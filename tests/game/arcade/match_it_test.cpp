// Match it against the real "MatchIt" scene: the deal, the two endless belts, drops on
// the right target, a wrong one or none, the new level on the sixth right drop, the pause,
// and a level completed just as the clock runs out.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ArcadeFixture.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/arcade/MatchItManager.h"
#include "game/arcade/MatchItMissionItem.h"
#include "game/arcade/MatchiItItem.h"

using game::MatchiItItem;
using game::MatchItManager;

namespace {

// Half the width of the view in world units, 8.89. The tests take a picture whose x lies beyond
// this on either side as out of sight.
constexpr float kHalfView = 17.78f / 2;

engine::SpriteRenderer* R(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>(); }

struct MatchItTest : gametest::ArcadeTest {
    void SetUp() override { Boot("MatchIt"); }

    MatchItManager* M() const { return MatchItManager::matchItManager.get(); }
    engine::GameObject* Item(int i) const { return M()->offeredItems[size_t(i)].get(); }
    engine::GameObject* Target(int k) const { return M()->missionObjects[size_t(k)].get(); }
    bool Lit(int k) const { return Target(k)->GetComponent<game::MatchItMissionItem>()->matched; }
    // A picture well inside the view, dressed as `sprite`.
    int PictureInView(const engine::SpriteRef& sprite) {
        // The first undragged picture within 5 units of the middle is overdressed with the wanted
        // sprite, so a test need not wait for the real copy to come round. Drag and Item use the
        // result as an index unchecked, so a picture has to be in view when this is called.
        for (int i = 0; i < MatchItManager::kOffered; ++i) {
            if (std::abs(Item(i)->position().x) < 5 && !Item(i)->GetComponent<MatchiItItem>()->dragging) {
                R(Item(i))->sprite = sprite;
                return i;
            }
        }
        return -1;
    }
    void Drag(int i, engine::Vec2 to) {
        // The belts move on between calls, so the finger goes down where the picture is at this
        // moment. Three frames pass between the move and the release, and one more before the
        // caller looks at the result.
        h.Down(h.ScreenPointOf(Item(i)));
        h.MoveTo(to, 0.2);
        h.Frame(3);
        h.Up();
        h.Frame();
    }
    void DropOn(int i, int k) { Drag(i, h.ScreenPointOf(Target(k))); }
    void RightDrop(int k) { DropOn(PictureInView(R(Target(k))->sprite), k); }
};

TEST_F(MatchItTest, ADealShowsSixTargetsEachOnceAmongTwentyPicturesOnTwoEvenTracks) {
    std::set<std::string> targets;
    // Equal names collapse in the set, so a size of six proves that no target is dealt twice.
    for (int k = 0; k < MatchItManager::kTargets; ++k) targets.insert(R(Target(k))->sprite->name);
    EXPECT_EQ(targets.size(), 6u);

    std::map<std::string, int> onTracks;
    for (int i = 0; i < MatchItManager::kOffered; ++i) onTracks[R(Item(i))->sprite->name] += 1;
    for (const std::string& t : targets) EXPECT_EQ(onTracks[t], 1) << t;

    const float d = M()->distanceBetweenItemsInTracks;
    // Pictures 0 to 9 trail to the left of their start point and run right; 10 to 19 trail to the
    // right of theirs and run left. Picture 3, for example, starts 3 * d left of the one point and
    // picture 13 starts 3 * d right of the other.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(Item(i)->position().x, M()->leftColliderUp->position().x - d * float(i), 1e-4);
        EXPECT_FALSE(Item(i)->GetComponent<MatchiItItem>()->goLeft);
        EXPECT_NEAR(Item(10 + i)->position().x, M()->rightColliderDown->position().x + d * float(i), 1e-4);
        EXPECT_TRUE(Item(10 + i)->GetComponent<MatchiItItem>()->goLeft);
    }
}

TEST_F(MatchItTest, TheBeltsRunEvenlyAndWrapOnlyOutOfSight) {
    StartPlaying();
    const float d = M()->distanceBetweenItemsInTracks;
    // What a picture travels in one frame. The wrap check below depends on it, so the loop must
    // run exactly one frame per pass.
    const float step = M()->itemsMovingSpeed * engine::testing::Harness::kFrame;
    std::vector<float> before(20);
    for (int i = 0; i < 20; ++i) before[size_t(i)] = Item(i)->position().x;
    int wraps = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        h.Frame();
        for (int track = 0; track < 2; ++track) {
            std::vector<float> xs;
            for (int i = 10 * track; i < 10 * track + 10; ++i) xs.push_back(Item(i)->position().x);
            // A wrap changes which picture leads, so the positions are sorted before the gaps are
            // measured. The gap must also hold in the frame of the wrap itself.
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); ++k)
                ASSERT_NEAR(xs[k + 1] - xs[k], d, 0.05f) << "track " << track << " frame " << frame;
        }
        for (int i = 0; i < 20; ++i) {
            const float x = Item(i)->position().x;
            const float moved = x - before[size_t(i)];
            const float expected = i < 10 ? step : -step;
            if (std::abs(moved - expected) > 1e-3f) {
                // A wrap: from past one end to past the other, never on screen.
                ++wraps;
                // Both ends of the jump must lie beyond 8.89 + 0.7 = 9.59, so that no part of the
                // jump is seen.
                ASSERT_GT(std::abs(before[size_t(i)]), kHalfView + 0.7f) << "picture " << i;
                ASSERT_GT(std::abs(x), kHalfView + 0.7f) << "picture " << i;
            }
            before[size_t(i)] = x;
        }
    }
    // Without this the checks on wrapping could pass because nothing ever wrapped.
    EXPECT_GT(wraps, 40);
}

TEST_F(MatchItTest, OnlyTheRightPictureOnAnUnlitTargetScores) {
    StartPlaying();
    RightDrop(0);
    EXPECT_TRUE(Lit(0));
    EXPECT_EQ(R(Target(0))->color.a, 1.f);
    EXPECT_EQ(MatchItManager::points, 1);

    struct Case {
        const char* what;
        int picture;  // the target whose picture is dragged
        int onto;     // the target it is dropped on, -1 on the mat below the targets
    };
    // The score stays at 1 through all three cases, because only the drop above was right.
    const Case cases[] = {{"another target's picture", 2, 1},
                          {"a second copy on a lit target", 0, 0},
                          {"on the mat below the targets", 3, -1}};
    for (const Case& c : cases) {
        const int i = PictureInView(R(Target(c.picture))->sprite);
        const engine::Vec2 to =
            c.onto >= 0 ? h.ScreenPointOf(Target(c.onto)) : h.ScreenPointOf(Target(3)) + engine::Vec2{0, 110};
        Drag(i, to);
        EXPECT_EQ(MatchItManager::points, 1) << c.what;
        // Wherever it was let go, it is back at the tail of its own track, out of sight.
        EXPECT_GT(std::abs(Item(i)->position().x), kHalfView) << c.what;
        EXPECT_FALSE(Item(i)->GetComponent<MatchiItItem>()->dragging);
    }
    EXPECT_FALSE(Lit(1));
    EXPECT_FALSE(Lit(3));
}

TEST_F(MatchItTest, TheSixthRightDropDealsANewLevelWithTime) {
    StartPlaying();
    for (int k = 0; k < 5; ++k) RightDrop(k);
    // Read after the fifth drop, so that only the time of the sixth drag comes off before the
    // bonus is compared.
    const float seconds = Clock()->seconds;
    RightDrop(5);
    EXPECT_EQ(MatchItManager::levelsPassed, 1);
    EXPECT_EQ(ScoreText(), std::to_string(6 + M()->pointsForLevelCompleted));
    EXPECT_NEAR(Clock()->seconds, seconds + M()->timeForLevelCompleted, 1);
    EXPECT_TRUE(h.LogContains("match it level 2:"));
    for (int k = 0; k < MatchItManager::kTargets; ++k) {
        EXPECT_FALSE(Lit(k));
        EXPECT_EQ(R(Target(k))->color.a, 0.5f);
    }
    // The tracks are laid anew from their start points.
    EXPECT_NEAR(Item(0)->position().x, M()->leftColliderUp->position().x, 0.2);
}

TEST_F(MatchItTest, WhilePausedTheBeltsStandStillAndPressesAreRefused) {
    StartPlaying();
    M()->PauseGame();
    const float x = Item(3)->position().x;
    h.Advance(1);
    EXPECT_EQ(Item(3)->position().x, x);
    // Calls the handler directly, so the refusal comes from the picture itself and not from
    // whatever lies over it.
    Item(3)->GetComponent<MatchiItItem>()->OnPointerDown({});
    EXPECT_FALSE(Item(3)->GetComponent<MatchiItItem>()->dragging);
}

TEST_F(MatchItTest, ALevelCompletedJustAsTheClockEnds) {
    struct Case {
        float hundredthsLeft;  // when the sixth picture is taken
        bool saved;            // its bonus comes before the end
    };
    // Points and levels are static, and the second case expects no level passed after the first
    // has passed one, so each case needs a boot of its own.
    for (const Case c : {Case{60, true}, Case{12, false}}) {
        Boot("MatchIt");
        StartPlaying();
        for (int k = 0; k < 5; ++k) RightDrop(k);
        // Set only after five drops, so that the sixth alone races the clock. With 60 hundredths
        // left the drag of 0.2 s and a few frames ends in time; with 12 the clock runs out during
        // the move.
        Clock()->seconds = 0;
        Clock()->miliseconds = c.hundredthsLeft;
        RightDrop(5);
        // Longer than the 0.6 s of the first case, so its clock is still running only if the bonus
        // was added.
        h.Advance(1);
        EXPECT_EQ(Clock()->TimeIsUp(), !c.saved) << c.hundredthsLeft;
        EXPECT_EQ(MatchItManager::levelsPassed, c.saved ? 1 : 0) << c.hundredthsLeft;
        EXPECT_EQ(h.LogCount("game over: "), c.saved ? 0 : 1);
        if (!c.saved) {
            EXPECT_TRUE(h.LogContains("game over: 5"));
        }
        h.ClearLog();
    }
}

// Every picture of both tracks rides at its track's height, evenly spaced unless a drop
// has left a gap.
void ExpectEvenTracks(const MatchItManager& m, const std::string& when, bool spacing = true) {
    const float d = m.distanceBetweenItemsInTracks;
    for (bool lower : {false, true}) {
        const float y = (lower ? m.rightColliderDown : m.leftColliderUp)->position().y;
        std::vector<float> xs;
        for (const auto& picture : m.offeredItems) {
            if (picture->GetComponent<MatchiItItem>()->goLeft != lower) continue;
            EXPECT_NEAR(picture->position().y, y, 1e-3) << when << (lower ? ", lower" : ", upper");
            xs.push_back(picture->position().x);
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; spacing && k + 1 < xs.size(); ++k)
            ASSERT_NEAR(xs[k + 1] - xs[k], d, 0.05f) << when << (lower ? ", lower" : ", upper");
    }
}

// The picture at the back of a belt, taken as it comes in at the screen's edge and held for 3 s while
// the belt brings others round behind it, then let go away from the targets: the belts
// run on as before and every picture comes round again.
TEST_F(MatchItTest, HoldingTheLastPictureOfABeltLeavesTheBeltWhole) {
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower belt" : "upper belt");
        Boot("MatchIt");
        StartPlaying();
        auto tail = [&] { return (lower ? M()->lastLowerElement : M()->lastUpperElement).get(); };
        ASSERT_TRUE(h.RunUntil([&] { return std::abs(tail()->position().x) < kHalfView - 0.4f; }, 20));
        engine::GameObject* held = tail();
        h.Down(h.ScreenPointOf(held) + engine::Vec2{6, -4});
        h.MoveTo(h.pointer() + engine::Vec2{lower ? -40.f : 40.f, lower ? -70.f : 70.f}, 0.3);
        for (int i = 0; i < 3 * 60; ++i) h.Move(h.pointer() + engine::Vec2{i % 2 ? 2.f : -2.f, 0});
        ASSERT_TRUE(held->GetComponent<MatchiItItem>()->dragging);
        h.MoveTo(engine::Vec2{640, 700}, 0.2);  // let go at the bottom edge
        h.Up();
        h.Frame();
        ExpectEvenTracks(*M(), "just after the drop");
        for (int s = 0; s < 20; ++s) {
            h.Advance(1);
            ExpectEvenTracks(*M(), std::to_string(s + 1) + " s on");
        }
    }
}

// A picture held when the app leaves (or when the back key pauses the game) is not left
// hanging in the air: it is back on its track at once and rides on after the resume.
TEST_F(MatchItTest, APictureHeldThroughAPauseGoesBackToItsTrack) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "app in the background");
        Boot("MatchIt");
        StartPlaying();
        const int i = PictureInView(R(Item(0))->sprite);
        ASSERT_GE(i, 0);
        auto* picture = Item(i)->GetComponent<MatchiItItem>();
        h.Down(h.ScreenPointOf(Item(i)));
        h.MoveTo(h.pointer() + engine::Vec2{30, i < 10 ? 120.f : -120.f}, 0.3);
        ASSERT_TRUE(picture->dragging);
        if (byBackKey) {
            h.BackKey();
            h.Up();
            h.Frame();
        } else {
            h.Pause();
            h.Advance(1);
            h.Resume();
            h.Frame();
        }
        EXPECT_FALSE(picture->dragging);
        ExpectEvenTracks(*M(), "after the pause", false);
        h.Up();
        h.Advance(1.5);
        M()->UnpauseGame(0);
        h.Advance(2);
        ExpectEvenTracks(*M(), "playing again", false);
        EXPECT_FALSE(M()->GamePaused());
    }
}

}  // namespace
