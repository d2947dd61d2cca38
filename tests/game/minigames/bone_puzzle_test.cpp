// The bone puzzle on the real level: bones dragged onto their places, wrong places, the
// 2-unit return rule, and the end of the game telling the level once.
#include <gtest/gtest.h>

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/BonePartScript.h"
#include "game/minigames/BonePuzzleManager.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using game::BonePartScript;
using game::BonePuzzleManager;

const char* const kBones[] = {"ThighBone", "KneeCap", "ShinBone", "Foot"};

class BonePuzzleTest : public gametest::RealLevelTest {
protected:
    void SetUp() override {
        OpenLevel();
        GiveMissions({Level()->bonesPuzzleGame.get(), Level()->magicPotionGame.get()});
        OpenPatient();
        ASSERT_NE(Manager(), nullptr);
    }
    static BonePuzzleManager* Manager() { return BonePuzzleManager::bonePuzzleManager.get(); }
    GameObject* Piece(const std::string& name) const { return h.Find("Canvas/BonesPuzzleGame/Card/Pieces/" + name); }
    static BonePartScript* Script(GameObject* o) { return o->GetComponent<BonePartScript>(); }
    float Bar() const { return Manager()->progressBar->fillAmount; }

    void DragTo(GameObject* piece, Vec2 to, bool release = true) { gametest::DragTo(h, piece, to, release); }
    void Match(const std::string& bone) { DragTo(Piece(bone), h.ScreenPointOf(Piece(bone + "Place"))); }
};

TEST_F(BonePuzzleTest, EveryBoneOnItsPlaceFinishesOnceAndResetsForTheNextPatient) {
    for (const char* bone : kBones) {
        Match(bone);
        EXPECT_TRUE(Script(Piece(bone))->boneMatched) << bone;
        h.Advance(0.8);  // glides in
        EXPECT_LT(Vec3::Distance(Piece(bone)->localPosition(), Piece(std::string(bone) + "Place")->localPosition()),
                  0.03f)
            << bone;
    }
    EXPECT_EQ(BonePuzzleManager::points, 4);
    EXPECT_GE(Bar(), 0.99f - 1e-4f);
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("Game finished!"); }, 3));
    h.Advance(0.1);
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);
    EXPECT_FALSE(Level()->bonesPuzzleGame->activeSelf());
    // Back at their starts with an empty bar, ready for the next patient.
    for (const char* bone : kBones) {
        EXPECT_FALSE(
            Script(Piece(bone) ? Piece(bone) : h.FindAny("Canvas/BonesPuzzleGame/Card/Pieces/" + std::string(bone)))
                ->boneMatched);
        GameObject* o = h.FindAny("Canvas/BonesPuzzleGame/Card/Pieces/" + std::string(bone));
        EXPECT_EQ(o->localPosition(), Script(o)->startPosition) << bone;
    }
    EXPECT_EQ(BonePuzzleManager::points, 0);
    EXPECT_EQ(Bar(), 0.f);
    h.Advance(3);
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
}

// The last bone placed, then the app goes to the background for 8 s: the puzzle waits
// there, unfinished, and ends only once the app is back.
TEST_F(BonePuzzleTest, ThePuzzleStandsStillWhileTheAppIsAway) {
    for (const char* bone : kBones) Match(bone);
    h.Pause();
    h.Advance(8);
    EXPECT_FALSE(h.LogContains("Game finished!"));
    EXPECT_EQ(Level()->currentMissionItemIndex, 0);
    EXPECT_TRUE(Level()->bonesPuzzleGame->activeSelf());
    h.Resume();
    EXPECT_TRUE(h.RunUntil([&] { return h.LogContains("Game finished!"); }, 3));
}

TEST_F(BonePuzzleTest, AWrongPlaceIsIgnoredAndTheReleasedBoneGoesHome) {
    GameObject* thigh = Piece("ThighBone");
    const Vec3 start = thigh->localPosition();
    DragTo(thigh, h.ScreenPointOf(Piece("KneeCapPlace")), false);
    h.Advance(0.3);
    EXPECT_FALSE(Script(thigh)->boneMatched);
    EXPECT_EQ(BonePuzzleManager::points, 0);
    h.Up();
    h.Advance(1.0);
    EXPECT_EQ(thigh->localPosition(), start);
    EXPECT_EQ(Bar(), 0.f);
}

TEST_F(BonePuzzleTest, ABoneLetGoWithinTwoUnitsOfItsStartStaysWhereItIs) {
    GameObject* knee = Piece("KneeCap");
    const Vec3 start = knee->localPosition();
    const Vec2 at = h.ScreenPointOf(knee);
    h.Down(at);
    h.MoveTo(at + Vec2{1.2f, 0}, 0.2);
    h.Up();
    h.Advance(0.5);
    const float off = Vec3::Distance(knee->localPosition(), start);
    EXPECT_GT(off, 0.1f);
    EXPECT_LT(off, 2.f);
    // ... and can be taken again.
    Match("KneeCap");
    EXPECT_TRUE(Script(knee)->boneMatched);
}

TEST_F(BonePuzzleTest, AMatchedBoneCannotBeTakenAgain) {
    Match("Foot");
    h.Advance(1.0);
    GameObject* foot = Piece("Foot");
    const Vec3 placed = foot->localPosition();
    DragTo(foot, {1100, 150});
    h.Advance(1.0);
    EXPECT_EQ(foot->localPosition(), placed);
    EXPECT_EQ(BonePuzzleManager::points, 1);
}

// With a slow bar the fills of several matches overlap; the last one is counted while the
// earlier ones still run, and all of them end with every point in.
TEST_F(BonePuzzleTest, TheLastBoneWhileEarlierFillsRunTellsTheLevelOnce) {
    Manager()->progressBarFillSpeed = 0.002f;
    for (const char* bone : kBones) Match(bone);
    EXPECT_LT(Bar(), 0.9f);  // still filling
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("Game finished!"); }, 15));
    h.Advance(6);
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
    EXPECT_EQ(Level()->currentMissionItemIndex, 1);  // the potion's turn, not beyond
    EXPECT_FALSE(h.LogContains("All items used!"));
}

}  // namespace
