// The wound sewing on the real level: a stroke from a thread's first marker to its second
// sews it once; backwards, lifted or too fast it sews nothing; the third stitch ends the
// game, the patient's wound shows sewn, and the second sewing turn starts clean.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/minigames/NeedleControls.h"
#include "game/minigames/NeedleScript.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::NeedleControls;

std::string StateOf(const GameObject* obj) {
    auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentStateName() : std::string();
}

bool Sewn(const GameObject* thread) {
    auto* stitch = thread->Child(1)->GetComponent<engine::Image>();
    return stitch && stitch->enabled();
}

class WoundSewingTest : public gametest::RealLevelTest {
protected:
    // Two sewing turns on the patient's two shaved wounds, as ailment 5 has them (the
    // needle that picks each wound is played elsewhere; here the level is told directly).
    void StartSewing() {
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
        GameObject* sewing = Level()->sewingWoundGame.get();
        GiveMissions({sewing, sewing, Current()->cottonPieceItem.get()});
        const auto wounds = gametest::ActiveNamed(Current()->shawingHolder.get(), "ShawingWound");
        ASSERT_EQ(wounds.size(), 2u);
        first = wounds[0];
        second = wounds[1];
        Level()->woundForSewing = first;
        ASSERT_NO_FATAL_FAILURE(OpenPatient());
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(Game()->gameObject()->activeInHierarchy());
        ASSERT_EQ(Game()->threads.size(), 3u);
    }
    static NeedleControls* Game() { return NeedleControls::needleControls.get(); }
    GameObject* Thread(int k) const { return Game()->threads.at(size_t(k)).get(); }

    GameObject* first = nullptr;
    GameObject* second = nullptr;
};

TEST_F(WoundSewingTest, AStrokeDownAThreadSewsItOnce) {
    ASSERT_NO_FATAL_FAILURE(StartSewing());
    gametest::StrokeDown(h, Thread(1));
    EXPECT_EQ(Game()->threadsPatched, 1);
    h.Advance(0.1);
    EXPECT_TRUE(Sewn(Thread(1)));
    EXPECT_EQ(StateOf(Thread(1)), "Stiched");
    EXPECT_EQ(StateOf(Game()->woundAnimationHolder.get()), "FirstStich");

    gametest::StrokeDown(h, Thread(1));  // the same thread again
    EXPECT_EQ(Game()->threadsPatched, 1);
    EXPECT_EQ(StateOf(Game()->woundAnimationHolder.get()), "FirstStich");
}

// Strokes that must not sew: from the second marker to the first, a finger lifted half
// way, and a swipe so fast that the needle lags far behind the finger.
TEST_F(WoundSewingTest, StrokesThatDoNotSew) {
    ASSERT_NO_FATAL_FAILURE(StartSewing());
    const Vec2 middle = h.ScreenPointOf(Thread(0));

    h.Down(middle + Vec2{0, 170});  // below the wound, drawn upwards
    h.Advance(0.6);
    h.MoveTo(middle + Vec2{0, -170}, 0.6);
    h.Up();
    EXPECT_EQ(Game()->threadsPatched, 0) << "backwards";

    h.Advance(0.3);
    h.Down(middle + Vec2{0, -170});
    h.Advance(0.6);
    h.MoveTo(middle + Vec2{0, -20}, 0.3);  // to the middle, then the finger goes up
    h.Advance(0.2);
    h.Up();
    const engine::Vec3 left = Game()->needle->position();
    h.Advance(0.5);
    EXPECT_EQ(Game()->threadsPatched, 0) << "lifted half way";
    EXPECT_EQ(Game()->needle->position().y, left.y) << "the needle stays where the finger left it";

    h.Down(middle + Vec2{0, -170});
    h.Advance(0.6);
    h.Move(middle + Vec2{0, 300});  // one frame across and far beyond
    EXPECT_FALSE(Game()->needle->GetComponent<engine::BoxCollider2D>()->enabled());
    h.Advance(0.05);
    h.Up();
    h.Advance(0.3);
    EXPECT_EQ(Game()->threadsPatched, 0) << "too fast";
    EXPECT_FALSE(Sewn(Thread(0)));
}

TEST_F(WoundSewingTest, TheThirdStitchSewsTheWoundAndTheSecondTurnStartsClean) {
    ASSERT_NO_FATAL_FAILURE(StartSewing());
    const engine::Vec3 home = Game()->needle->position();
    gametest::SewEveryThread(h, *Game());
    EXPECT_EQ(StateOf(Game()->woundAnimationHolder.get()), "ThirdStich");
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("Game finished!"); }, 3));
    EXPECT_FALSE(first->Child(0)->activeSelf());
    EXPECT_TRUE(first->Child(1)->GetComponent<engine::Image>()->enabled()) << "the sewn wound shows";
    EXPECT_FALSE(second->Child(1)->GetComponent<engine::Image>()->enabled()) << "the other wound is still open";

    // The second turn on the same panel: needle home, no thread sewn, the wound open again.
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 1; }, 3));
    Level()->woundForSewing = second;
    h.Advance(1.0);
    ASSERT_TRUE(Game()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Game()->threadsPatched, 0);
    EXPECT_EQ(Game()->needle->position().x, home.x);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Sewn(Thread(k))) << k;
    EXPECT_EQ(StateOf(Game()->woundAnimationHolder.get()), "Empty");
    gametest::SewEveryThread(h, *Game());
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 2; }, 4));
    EXPECT_TRUE(second->Child(1)->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(h.LogCount("Game finished!"), 2);
}

// The back key mid-game opens the settings pop-up: strokes on it move no needle and sew
// nothing; closed again, the game goes on where it was.
TEST_F(WoundSewingTest, ThePopUpMidGameHoldsTheNeedle) {
    ASSERT_NO_FATAL_FAILURE(StartSewing());
    gametest::StrokeDown(h, Thread(0));
    ASSERT_EQ(Game()->threadsPatched, 1);
    h.BackKey();
    h.Advance(1.3);
    ASSERT_TRUE(Level()->menuManager->popupOpened);
    const engine::Vec3 before = Game()->needle->position();
    gametest::StrokeDown(h, Thread(1));
    EXPECT_EQ(Game()->needle->position().x, before.x);
    EXPECT_EQ(Game()->threadsPatched, 1);
    h.BackKey();
    h.Advance(1.3);
    ASSERT_FALSE(Level()->menuManager->popupOpened);
    gametest::StrokeDown(h, Thread(1));
    EXPECT_EQ(Game()->threadsPatched, 2);
}

// A pause while the needle is held lets it go: it no longer follows the finger.
TEST_F(WoundSewingTest, APauseLetsTheNeedleGo) {
    ASSERT_NO_FATAL_FAILURE(StartSewing());
    h.Down(h.ScreenPointOf(Thread(2)) + Vec2{0, -170});
    h.Advance(0.2);
    EXPECT_TRUE(Game()->holdingMouseDown);
    h.Pause();
    h.Resume();
    EXPECT_FALSE(Game()->holdingMouseDown);
    const float x = Game()->needle->position().x;
    h.Advance(0.3);
    EXPECT_EQ(Game()->needle->position().x, x);
    h.Up();
}

}  // namespace
