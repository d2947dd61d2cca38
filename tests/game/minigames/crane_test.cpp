// The crane game on the real level: the swing's quarters, grabs that miss and catch, the
// fifth catch, and taps that must do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/CraneGameManager.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/state/MenuManager.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using game::CraneControlls;
using game::CraneGameManager;

class CraneTest : public gametest::RealLevelTest {
protected:
    void SetUp() override {
        OpenLevel();
        GiveMissions({Level()->craneGame.get(), Level()->magicPotionGame.get()});
        OpenPatient();  // the panel is up and its start routine has run 0.9 s
        ASSERT_NE(Manager(), nullptr);
    }
    static CraneGameManager* Manager() { return CraneGameManager::gameManager.get(); }
    static CraneControlls* Controls() { return Manager()->craneObject->GetComponent<CraneControlls>(); }
    static engine::Animator* Grab() { return Controls()->anim.get(); }
    static int Creatures() {
        int n = 0;
        for (const auto& c : Manager()->candyHolder->Children()) n += c->IsDestroyQueued() ? 0 : 1;
        return n;
    }
    // Runs until the arm points at no creature (at least `clear` degrees from each), well
    // inside a quarter (not by upright or an end of the swing).
    void WaitForEmptyAngle(float clear = 8) {
        ASSERT_TRUE(h.RunUntil(
            [&] {
                if (!Controls()->canGrab) return false;
                const float z = Controls()->ReadAngle();
                const float off = std::min(z, 360 - z);
                if (off < 6 || off > Manager()->maxCraneAngle - 6) return false;
                for (const auto& c : Manager()->candyHolder->Children()) {
                    float d = std::fabs(gametest::CraneAngleOf(c.get()) - z);
                    if (std::min(d, 360 - d) < clear) return false;
                    // The claw's drop line passes the creature by more than both boxes' half widths.
                    const engine::Vec2 toCreature = c->position().xy() - Manager()->craneObject->position().xy();
                    const float r = toCreature.Length();
                    if (r * std::sin(std::min(d, 360 - d) * 3.14159265f / 180.f) < kClawMissUnits) return false;
                }
                return true;
            },
            8));
    }
    // Half the creature's box and half the claw's catch box, and a margin, in world units.
    static constexpr float kClawMissUnits = (40 + 32 + 16) / 72.f;
    void WaitForAim() {
        ASSERT_TRUE(h.RunUntil(
            [&] {
                if (!Controls()->canGrab) return false;
                const float z = Controls()->ReadAngle();
                for (const auto& c : Manager()->candyHolder->Children()) {
                    float d = std::fabs(gametest::CraneAngleOf(c.get()) - z);
                    if (std::min(d, 360 - d) < 2) return true;
                }
                return false;
            },
            8));
    }
};

// The arm starts upright, so the first quarter ends at once and the first swing goes to
// negative angles (which read back as 360 minus their size); then it swings both ways.
TEST_F(CraneTest, TheFirstSwingGoesNegativeThenTheArmSwingsBothWays) {
    Manager()->StartGame();  // the next patient's start, watched from its beginning
    h.Advance(0.15);
    EXPECT_EQ(Controls()->ReadAngle(), 0.f);  // upright again
    ASSERT_TRUE(h.RunUntil([] { return Controls()->ReadAngle() != 0; }, 1.5));
    EXPECT_GT(Controls()->ReadAngle(), 300.f);
    EXPECT_GE(Controls()->currentMovement, 2);
    float lowest = 0, highest = 0;
    h.RunUntil(
        [&] {
            float z = Controls()->ReadAngle();
            if (z > 180) z -= 360;
            lowest = std::min(lowest, z);
            highest = std::max(highest, z);
            return false;
        },
        6);
    const float m = Manager()->maxCraneAngle, s = Manager()->craneRotationSpeed;
    EXPECT_LT(lowest, -m + s);
    EXPECT_GE(lowest, -m - s);
    EXPECT_GT(highest, m - s);
    EXPECT_LE(highest, m + s);
}

TEST_F(CraneTest, AMissedGrabResumesFromItsQuarterAndAngle) {
    h.Advance(0.5);
    WaitForEmptyAngle();
    h.Press(gametest::kCraneTapAt);
    ASSERT_TRUE(Grab()->IsInState("CraneGrabCandy"));
    EXPECT_FALSE(Controls()->canGrab);
    const int quarter = Controls()->currentMovement;
    const float angle = Controls()->ReadAngle();
    h.Press(gametest::kCraneTapAt);  // a tap during the grab does nothing
    EXPECT_LT(Grab()->GetStateTime(), 0.1f);
    h.Advance(1.0);
    EXPECT_EQ(Controls()->ReadAngle(), angle);  // stopped while the claw is down
    ASSERT_TRUE(h.RunUntil([] { return Controls()->canGrab; }, 2));
    EXPECT_EQ(Controls()->currentMovement, quarter);
    EXPECT_EQ(Manager()->craneCollider->ChildCount(), 0);
    h.Advance(0.1);
    float moved = std::fabs(Controls()->ReadAngle() - angle);
    moved = std::min(moved, 360 - moved);
    EXPECT_GT(moved, 0.f);
    EXPECT_LE(moved, 4.5f * Manager()->craneRotationSpeed);  // on from where it stopped
    EXPECT_EQ(Controls()->craneColliderHolder->localPosition(), Controls()->craneColliderStartPosition);
    EXPECT_EQ(CraneGameManager::points, 0);
    EXPECT_EQ(Creatures(), 5);
    h.Advance(2);
    EXPECT_TRUE(Controls()->canGrab);  // swinging on, once: no second resumption stole a quarter
}

// The claw at rest swings low over the nearest creatures: it must take none of them, and a
// grab that then misses must count nothing.
TEST_F(CraneTest, TheSwingingClawCatchesNothingWithoutATap) {
    bool caughtWhileSwinging = false;
    h.RunUntil(
        [&] {
            caughtWhileSwinging =
                caughtWhileSwinging || Controls()->candyGrabed || Manager()->craneCollider->ChildCount() > 0;
            return false;
        },
        5);  // two full swings, both ways
    EXPECT_FALSE(caughtWhileSwinging);
    WaitForEmptyAngle();
    h.Press(gametest::kCraneTapAt);
    ASSERT_TRUE(h.RunUntil([] { return Controls()->canGrab; }, 2.5));
    h.Advance(0.3);
    EXPECT_EQ(CraneGameManager::points, 0);
    EXPECT_EQ(Creatures(), 5);
}

TEST_F(CraneTest, ACatchIsCarriedUpSquashedAndCounted) {
    h.Advance(0.5);
    WaitForAim();
    h.Press(gametest::kCraneTapAt);
    ASSERT_TRUE(h.RunUntil([] { return Controls()->candyGrabed; }, 1));
    GameObject* caught = Manager()->craneCollider->Child(0);
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->tag, "Candy");
    EXPECT_EQ(caught->localPosition(), engine::Vec3{});
    ASSERT_TRUE(
        h.RunUntil([&] { return caught->GetComponent<engine::Animator>()->IsInState("EarbacteriaGameKilled"); }, 1.5));
    ASSERT_TRUE(h.RunUntil([] { return CraneGameManager::points == 1; }, 1.5));
    h.Advance(0.5);
    EXPECT_EQ(Creatures(), 4);
    EXPECT_NEAR(Manager()->progressBar->fillAmount, 0.2f - 0.01f, 0.02f);
    EXPECT_TRUE(Controls()->canGrab);
}

TEST_F(CraneTest, TheFifthCatchEndsTheGameAndTapsStopWorking) {
    h.ClearLog();
    gametest::PlayCrane(h);
    ASSERT_TRUE(Manager()->gameFinished);
    EXPECT_EQ(CraneGameManager::points, 5);
    const double finished = engine::Time::time;
    // Taps after the end: no grab.
    h.Advance(0.3);
    h.Press(gametest::kCraneTapAt);
    EXPECT_FALSE(Grab()->IsInState("CraneGrabCandy") && Grab()->GetStateTime() < 0.1f);
    ASSERT_TRUE(h.RunUntil([] { return Level()->currentMissionItemIndex == 1; }, 3));
    EXPECT_NEAR(engine::Time::time - finished, 1.95, 0.06);
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
}

// At the bottom of a grab, hanging straight down or swung out to either side, the claw is
// inside the machine's glass (x 185..1095, floor at y 665 in the machine's picture): never
// over the frame, never off the screen.
TEST_F(CraneTest, AtTheBottomOfAGrabTheClawStaysInsideTheGlass) {
    h.Advance(0.5);
    GameObject* claw = Controls()->craneColliderHolder->FindChild("Claw");
    ASSERT_NE(claw, nullptr);
    const float m = Manager()->maxCraneAngle;
    for (float aim : {0.f, 20.f, -20.f, m - 3, -(m - 3)}) {
        SCOPED_TRACE(aim);
        ASSERT_TRUE(h.RunUntil(
            [&] {
                if (!Controls()->canGrab) return false;
                float z = Controls()->ReadAngle();
                if (z > 180) z -= 360;
                return std::fabs(z - aim) < 2;
            },
            10));
        h.Press(gametest::kCraneTapAt);
        ASSERT_TRUE(Grab()->IsInState("CraneGrabCandy"));
        h.Advance(0.65);  // the claw rests at its deepest
        const engine::Rect r = claw->LocalRect();
        const engine::Affine world = claw->WorldMatrix();
        const engine::ViewMapping view = engine::ViewMapping::Current();
        for (engine::Vec2 corner : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y}, engine::Vec2{r.x, r.y + r.h},
                                    engine::Vec2{r.x + r.w, r.y + r.h}}) {
            const engine::Vec2 at = view.ToScreen(world.Apply(corner));
            EXPECT_GE(at.x, 185);
            EXPECT_LE(at.x, 1095);
            EXPECT_LE(at.y, 665);
        }
        ASSERT_TRUE(h.RunUntil([] { return Controls()->canGrab; }, 3));
    }
}

TEST_F(CraneTest, ATapWhileAPopUpIsOpenDoesNothing) {
    h.Advance(0.5);
    WaitForAim();
    Level()->menuManager->popupOpened = true;
    h.Press(gametest::kCraneTapAt);
    EXPECT_TRUE(Controls()->canGrab);
    EXPECT_FALSE(Grab()->IsInState("CraneGrabCandy"));
    Level()->menuManager->popupOpened = false;
}

// With nothing to step (no speed), no quarter can move the arm: the swing must wait
// rather than hand on from quarter to quarter for ever in one frame.
TEST_F(CraneTest, QuartersThatCannotStepDoNotChainForEver) {
    Manager()->craneRotationSpeed = 0;
    Manager()->maxCraneAngle = 0;
    Manager()->StartGame();
    h.Advance(2);
    EXPECT_EQ(Controls()->ReadAngle(), 0.f);
    EXPECT_TRUE(Controls()->canGrab);
}

}  // namespace
