// Whack-a-mole against the real "WhackAMole" scene: the kinds a pop draws, what a hit on
// each kind does to the score and the clock, presses that must do nothing, and the
// creatures frozen by a pause and let go by the resume.
#include <string>

#include "ArcadeFixture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/arcade/MoleScript.h"
#include "game/arcade/WhackAMoleManager.h"

using game::MoleScript;
using game::WhackAMoleManager;

namespace {

enum class Kind { Germ, Pet, Clock };

Kind KindOf(int type) {
    return MoleScript::IsClock(type) ? Kind::Clock : MoleScript::IsPet(type) ? Kind::Pet : Kind::Germ;
}

struct WhackAMoleTest : gametest::ArcadeTest {
    void SetUp() override { Boot("WhackAMole"); }

    WhackAMoleManager* M() const { return WhackAMoleManager::whackAMoleManager.get(); }
    std::string Path(int i) const { return "Moles/Hole" + std::to_string(i) + "/Creature"; }
    MoleScript* Mole(int i) const { return h.FindAny(Path(i))->GetComponent<MoleScript>(); }
    // Pops the creature until it shows `kind`, and lets it rise out of its hole.
    void PopAs(int i, Kind kind) {
        // Its own chain of pops is dropped first, so no scheduled pop draws again meanwhile.
        do {
            Mole(i)->CancelInvoke("ActivateMole");
            Mole(i)->ActivateMole();
        } while (KindOf(Mole(i)->moleType) != kind);
        h.Advance(0.45);
    }
    void Hit(int i) { h.Press(Path(i)); }
};

TEST_F(WhackAMoleTest, APopShowsTheClockThePetOrTheGermAsItsDrawSays) {
    MoleScript* mole = Mole(0);
    int counts[3] = {};
    for (int n = 0; n < 800; ++n) {
        mole->ActivateMole();
        const Kind kind = KindOf(mole->moleType);
        const engine::SpriteRef& want = kind == Kind::Clock ? mole->timeSprite
                                        : kind == Kind::Pet ? mole->goodSprite
                                                            : mole->badSprite;
        ASSERT_EQ(mole->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite, want) << mole->moleType;
        ASSERT_GE(mole->moleType, 0);
        ASSERT_LT(mole->moleType, MoleScript::kTypes);
        ASSERT_GE(mole->animationSpeed, 0.5f);
        ASSERT_LE(mole->animationSpeed, 1.f);
        counts[int(kind)] += 1;
    }
    EXPECT_NEAR(counts[int(Kind::Pet)], 400, 60);
    EXPECT_NEAR(counts[int(Kind::Germ)], 380, 60);
    EXPECT_GT(counts[int(Kind::Clock)], 5);
    EXPECT_LT(counts[int(Kind::Clock)], 45);
}

TEST_F(WhackAMoleTest, AHitChangesScoreAndClockByItsKind) {
    struct Case {
        Kind kind;
        int pointsBefore, loss;
        int pointsAfter;
        float secondsGained;
    };
    const Case cases[] = {
        {Kind::Germ, 0, 1, 1, 1},  {Kind::Germ, 4, 1, 5, 1},  {Kind::Pet, 0, 1, 0, -3},
        {Kind::Pet, 5, 1, 4, -3},  {Kind::Pet, 1, 3, -2, -3},  // only a positive score is guarded
        {Kind::Clock, 2, 1, 2, 5},
    };
    StartPlaying();
    for (const Case& c : cases) {
        WhackAMoleManager::points = c.pointsBefore;
        M()->pointsDecreasedForWrongMoleWhacked = c.loss;
        PopAs(1, c.kind);
        Clock()->seconds = 20;
        Clock()->miliseconds = 60;  // no second ticks away during the press
        Hit(1);
        EXPECT_TRUE(Mole(1)->moleWhacked);
        EXPECT_EQ(WhackAMoleManager::points, c.pointsAfter) << int(c.kind) << " from " << c.pointsBefore;
        EXPECT_EQ(Clock()->seconds, 20 + c.secondsGained) << int(c.kind);
        h.Advance(1);
    }
}

TEST_F(WhackAMoleTest, ASecondPressARestingCreatureAndAPetAtZeroTimeLeaveThingsBe) {
    StartPlaying();
    PopAs(2, Kind::Germ);
    Hit(2);
    Hit(2);  // the same pop again
    EXPECT_EQ(WhackAMoleManager::points, 1);

    // Once the pop is over the creature is shrunk into its hole: a press finds nothing.
    PopAs(3, Kind::Germ);
    Mole(3)->CancelInvoke("ActivateMole");
    h.Advance(2.5);
    Hit(3);
    EXPECT_FALSE(Mole(3)->moleWhacked);
    EXPECT_EQ(WhackAMoleManager::points, 1);

    // A pet hit with a second left takes the clock to zero, not below.
    PopAs(4, Kind::Pet);
    Clock()->seconds = 1;
    Clock()->miliseconds = 60;
    Hit(4);
    EXPECT_EQ(Clock()->seconds, 0);
    EXPECT_EQ(WhackAMoleManager::points, 0);
}

TEST_F(WhackAMoleTest, PressesBeforeTheStartWhilePausedAndInTheResumeDelayDoNothing) {
    PopAs(0, Kind::Germ);
    Hit(0);  // the first two seconds
    EXPECT_FALSE(Mole(0)->moleWhacked);
    StartPlaying();

    M()->PauseGame();
    PopAs(0, Kind::Germ);
    Mole(0)->OnPointerDown({});  // the pause pop-up lies over the holes
    EXPECT_FALSE(Mole(0)->moleWhacked);
    M()->UnpauseGame(1);
    h.Advance(0.5);
    Mole(0)->OnPointerDown({});
    EXPECT_FALSE(Mole(0)->moleWhacked);
    h.Advance(0.6);
    Mole(0)->OnPointerDown({});
    EXPECT_TRUE(Mole(0)->moleWhacked);
    EXPECT_EQ(WhackAMoleManager::points, 1);
}

TEST_F(WhackAMoleTest, PauseFreezesEveryCreatureAndResumeLetsThemGoOn) {
    StartPlaying();
    PopAs(5, Kind::Pet);
    M()->PauseGame();
    const float frozenAt = Mole(5)->anim->GetNormalizedTime();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Mole(i)->anim->speed, 0) << i;
        EXPECT_FALSE(Mole(i)->IsInvoking("ActivateMole")) << i;
    }
    h.Advance(3);
    EXPECT_FLOAT_EQ(Mole(5)->anim->GetNormalizedTime(), frozenAt);

    M()->UnpauseGame(0.5);
    h.Advance(0.6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(Mole(i)->anim->speed, 0) << i;
        EXPECT_TRUE(Mole(i)->IsInvoking("ActivateMole")) << i;
    }
    EXPECT_GT(Mole(5)->anim->GetNormalizedTime(), frozenAt);
    EXPECT_FALSE(Clock()->gamePaused);
}

// Three quick presses of resume (the button, the back key, another tap) are one resume:
// the creatures pop as often as after a single one.
TEST_F(WhackAMoleTest, ResumingThreeTimesPopsAsOftenAsResumingOnce) {
    auto popsAfterResumes = [&](int resumes) {
        WhackAMoleTest::SetUp();  // a fresh scene
        Clock()->seconds = 200;   // no game over inside the count
        StartPlaying();
        M()->PauseGame();
        h.Advance(1.3);
        for (int i = 0; i < resumes; ++i) {
            M()->UnpauseGame(M()->resumeDelay);
            h.Advance(0.1);
        }
        h.ClearLog();
        h.Advance(33);
        return h.LogCount("mole Hole");
    };
    const int once = popsAfterResumes(1);
    const int thrice = popsAfterResumes(3);
    EXPECT_GT(once, 30);
    EXPECT_NEAR(thrice, once, once / 5) << "once " << once << ", three times " << thrice;
}

}  // namespace
