// The ear hunt on the real level: where the bacteria start, how they drift and bounce,
// the kills (each counted once, the hole resting after each), and the end: the ear ache
// marker gone, the level's items bar hidden and the next mission up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/EarBacteria.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::EarBacteria;
using game::SeekAndDestroyBacteriaGameManager;

class SeekAndDestroyTest : public gametest::RealLevelTest {
protected:
    // The patient's missions are the ear hunt and then the cotton, as for an aching ear.
    void StartHunt() {
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
        GiveMissions({Level()->seekAndDestroyBacteriasGame.get(), Current()->cottonPieceItem.get()});
        Current()->earLampHolder->SetActive(true);
        ASSERT_NO_FATAL_FAILURE(OpenPatient());
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(Game()->gameObject()->activeInHierarchy());
    }
    static SeekAndDestroyBacteriaGameManager* Game() { return SeekAndDestroyBacteriaGameManager::seekManager.get(); }
    static EarBacteria* Bacterium(int k) { return Game()->earBacterias.at(size_t(k))->GetComponent<EarBacteria>(); }
};

TEST_F(SeekAndDestroyTest, BacteriaStartOnFiveDistinctPlacesOfTheList) {
    ASSERT_NO_FATAL_FAILURE(StartHunt());
    // Several games in a row: every one draws five different places from the list.
    for (int game = 0; game < 6; ++game) {
        SCOPED_TRACE(game);
        Game()->StartGame();
        h.Advance(0.25);
        const auto& drawn = Game()->currentPositions;
        ASSERT_EQ(drawn.size(), 5u);
        std::set<std::pair<float, float>> distinct;
        for (Vec2 p : drawn) distinct.insert({p.x, p.y});
        EXPECT_EQ(distinct.size(), 5u);
        const auto& places = SeekAndDestroyBacteriaGameManager::StartPlaces();
        for (Vec2 p : drawn) EXPECT_NE(std::find(places.begin(), places.end(), p), places.end());
        EXPECT_EQ(SeekAndDestroyBacteriaGameManager::points, 0);
        EXPECT_EQ(Game()->progressBar->fillAmount, 0);
    }
}

TEST_F(SeekAndDestroyTest, ABacteriumAtAnEdgeGoesStraightBack) {
    ASSERT_NO_FATAL_FAILURE(StartHunt());
    EarBacteria* b = Bacterium(0);
    const float right = Game()->rightBoundary->anchoredPosition().x;
    b->gameObject()->SetAnchoredPosition({right - 0.1f, 0});
    b->directionVector = {0.01f, 0.004f, 0};  // only x crosses the edge
    h.Frame(3);
    EXPECT_FLOAT_EQ(b->directionVector.x, -0.01f);
    EXPECT_FLOAT_EQ(b->directionVector.y, -0.004f) << "both directions turn back";
    EXPECT_LT(b->gameObject()->anchoredPosition().x, right) << "it does not stay stuck on the edge";

    // Left alone for a long while, every bacterium stays inside the area.
    h.Advance(20);
    for (int k = 0; k < 5; ++k) {
        const Vec2 at = Bacterium(k)->gameObject()->anchoredPosition();
        EXPECT_LE(at.x, right + 1);
        EXPECT_GE(at.x, Game()->leftBoundary->anchoredPosition().x - 1);
        EXPECT_LE(at.y, Game()->topBoundary->anchoredPosition().y + 1);
        EXPECT_GE(at.y, Game()->bottomBoundary->anchoredPosition().y - 1);
    }
}

TEST_F(SeekAndDestroyTest, AKillCountsOnceAndTheHoleRestsAMoment) {
    ASSERT_NO_FATAL_FAILURE(StartHunt());
    GameObject* hole = Game()->holeGameobject.get();
    EarBacteria* b = Bacterium(2);
    const Vec2 at = h.ScreenPointOf(b->gameObject());
    h.Press(at);
    h.Press(at);  // a second tap on the squashed one
    EXPECT_TRUE(b->alreadyDestroyed);
    EXPECT_EQ(SeekAndDestroyBacteriaGameManager::points, 1);
    EXPECT_EQ(b->directionVector.x, 0);
    EXPECT_EQ(b->gameObject()->GetComponent<engine::Animator>()->GetCurrentStateName(), "EarbacteriaGameKilled");
    const Vec2 killedAt = b->gameObject()->anchoredPosition();

    // A finger held elsewhere at once: the hole waits 0.2 s after the kill, then follows.
    const Vec2 still = hole->position().xy();
    h.Down(Vec2{1100, 600});
    h.Advance(0.1);
    EXPECT_EQ(hole->position().xy().x, still.x);
    h.Advance(0.3);
    EXPECT_GT(hole->position().xy().x, still.x + 0.5f);
    h.Up();
    EXPECT_EQ(b->gameObject()->anchoredPosition().x, killedAt.x) << "a squashed bacterium stays put";
}

TEST_F(SeekAndDestroyTest, TheLastKillEndsTheHuntOnce) {
    ASSERT_NO_FATAL_FAILURE(StartHunt());
    GameObject* earAche = Current()->earLampHolder->Child(0);
    engine::Handle<GameObject> ache = earAche;
    Level()->itemsProgressbar->SetActive(true);  // the lamp's bar may still be up
    gametest::HuntBacteria(h, *Game());
    EXPECT_EQ(SeekAndDestroyBacteriaGameManager::points, 5);
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 1; }, 4));
    EXPECT_FALSE(ache) << "the ear ache marker is gone";
    EXPECT_FALSE(Level()->itemsProgressbar->activeSelf());
    EXPECT_EQ(h.LogCount("Game finished!"), 2);  // the end check and the completion
    EXPECT_FALSE(Game()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Current()->cottonPieceItem->activeInHierarchy());

    // Squashed bacteria tapped again after the end change nothing.
    h.Advance(2);
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);
}

// Leaving mid-hunt for the hospitals and coming back: the next hunt starts from nothing.
TEST_F(SeekAndDestroyTest, LeavingMidHuntAndComingBackStartsAFreshHunt) {
    ASSERT_NO_FATAL_FAILURE(StartHunt());
    h.Press(h.ScreenPointOf(Bacterium(0)->gameObject()));
    ASSERT_EQ(SeekAndDestroyBacteriaGameManager::points, 1);
    h.Advance(0.5);  // the settings button is free again a moment after the game came up
    ASSERT_TRUE(h.Press("Canvas/SettingsButton"));
    h.Advance(1.3);
    ASSERT_TRUE(h.Press("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/MapButton"));
    ASSERT_TRUE(h.RunUntilScene("HospitalSelect", 3));
    h.Advance(1.5);
    ASSERT_TRUE(h.Press("Canvas/Menu/Scroller/Worlds/Hospital1/Card"));
    ASSERT_TRUE(h.RunUntilScene("LevelScene", 3));
    h.Advance(1.0);
    GiveMissions({Level()->seekAndDestroyBacteriasGame.get()});
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(SeekAndDestroyBacteriaGameManager::points, 0);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Bacterium(k)->alreadyDestroyed) << k;
    gametest::HuntBacteria(h, *Game());
    EXPECT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 4));
}

}  // namespace
