// The teeth repair on the real level: three random teeth, each tool working only on a
// picked tooth of its own stage and staying until all three are done, the pictures of
// each stage, the end, and a second game for the next patient.
#include <gtest/gtest.h>

#include <set>

#include "engine/audiosrc/AudioSource.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/TreatmentPlay.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/minigames/TeethManager.h"
#include "game/minigames/TeethTool.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::TeethManager;

class TeethTest : public gametest::RealLevelTest {
protected:
    void StartTeeth(int games = 1) {
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
        std::vector<GameObject*> missions(size_t(games), Level()->teethGame.get());
        GiveMissions(missions);
        ASSERT_NO_FATAL_FAILURE(OpenPatient());
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(Game()->teethGameStarted);
    }
    static TeethManager* Game() { return TeethManager::teethManager.get(); }
    static GameObject* Tooth(int t) { return Game()->selectedTeeth.at(size_t(t)).get(); }

    // Holds the drill on a picked tooth for `seconds`.
    void DrillFor(int t, double seconds) {
        h.Down(h.ScreenPointOf(Game()->drill.get()));
        gametest::WorkTo(h, h.ScreenPointOf(Tooth(t)), 0.35);
        float wiggle = 1;
        const int frames = int(seconds * 60);
        for (int i = 0; i < frames; ++i) h.Move(h.pointer() + Vec2{wiggle = -wiggle, 0});
    }
};

TEST_F(TeethTest, ThreeRandomTeethShowCavitiesAndOnlyTheDrillIsOut) {
    ASSERT_NO_FATAL_FAILURE(StartTeeth());
    ASSERT_EQ(Game()->selectedTeeth.size(), 3u);
    std::set<const GameObject*> picked;
    for (const auto& t : Game()->selectedTeeth) picked.insert(t.get());
    EXPECT_EQ(picked.size(), 3u);
    for (const auto& overlay : Game()->allCavities) {
        const bool isPicked = picked.count(overlay.get()) > 0;
        EXPECT_EQ(overlay->activeInHierarchy(), isPicked);
        if (isPicked) {
            EXPECT_EQ(overlay->name, "Cavity");
        }
    }
    EXPECT_TRUE(Game()->drill->activeInHierarchy());
    EXPECT_FALSE(Game()->fixMaterial->activeSelf());
    EXPECT_FALSE(Game()->polisher->activeSelf());
}

// The drill on one tooth: work adds up step by step, survives the drill leaving the
// tooth, and a drilled tooth takes no more; the drill stays until all three are holes.
TEST_F(TeethTest, TheDrillWorksStepByStepAndStaysUntilTheThirdHole) {
    ASSERT_NO_FATAL_FAILURE(StartTeeth());
    const float speed = Game()->drill->GetComponent<game::TeethTool>()->fixingSpeed;
    // The work needed is the smallest number of steps whose sum of the speed reaches it.
    int steps = 0;
    for (float sum = 0; sum < Game()->fixingToothTime; sum += speed) ++steps;

    DrillFor(0, 0.3);
    game::SoundManager* sound = game::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->teethDrill->isPlaying()) << "the drill whirs while it works";
    h.Up();
    h.Advance(0.8);  // the drill glides home, off the tooth
    EXPECT_FALSE(sound->teethDrill->isPlaying());
    const float partly = Game()->missionCounters[0];
    EXPECT_GT(partly, 0);
    EXPECT_LT(partly, Game()->fixingToothTime);
    EXPECT_EQ(Tooth(0)->name, "Cavity");
    EXPECT_EQ(Game()->missionCounters[0], partly) << "away from the tooth the work is kept";

    DrillFor(0, double(steps) * 0.02 + 0.2);
    EXPECT_EQ(Tooth(0)->name, "TeethHole");
    EXPECT_FALSE(sound->teethDrill->isPlaying()) << "a drilled tooth stops the drill";
    const int shape = game::ShapeOf(Game()->cavitySprite[0], TeethManager::kCavityPictures);
    EXPECT_EQ(shape, 0);
    EXPECT_NE(game::ShapeOf(Tooth(0)->GetComponent<engine::Image>()->sprite, TeethManager::kHolePictures), -1);
    const float done = Game()->missionCounters[0];
    EXPECT_GE(done, Game()->fixingToothTime);
    DrillFor(0, 0.3);  // the hole takes no more drilling
    EXPECT_EQ(Game()->missionCounters[0], done);
    EXPECT_TRUE(Game()->drill->activeInHierarchy());
    EXPECT_FALSE(Game()->fixMaterial->activeSelf()) << "two teeth still have cavities";
    h.Up();

    ASSERT_NO_FATAL_FAILURE(gametest::UseToolOnPickedTeeth(h, *Game(), Game()->drill.get()));
    EXPECT_FALSE(Game()->drill->activeSelf());
    EXPECT_TRUE(Game()->fixMaterial->activeSelf());
    for (float c : Game()->missionCounters) EXPECT_EQ(c, 0) << "the next stage starts from nothing";
}

// The back key opens the settings pop-up while the drill is held on a tooth: under the
// pop-up the drill is silent and does no work, a new press on a tool does nothing, and
// once the pop-up has gone the held drill works and whirs again.
TEST_F(TeethTest, UnderAPopUpTheToolsRestAndMakeNoSound) {
    ASSERT_NO_FATAL_FAILURE(StartTeeth());
    game::SoundManager* sound = game::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    DrillFor(0, 0.2);
    ASSERT_TRUE(sound->teethDrill->isPlaying());

    h.BackKey();
    ASSERT_TRUE(Level()->menuManager->popupOpened);
    const float before = Game()->missionCounters[0];
    float wiggle = 1;
    for (int i = 0; i < 20; ++i) h.Move(h.pointer() + Vec2{wiggle = -wiggle, 0});  // not enough to finish it
    EXPECT_FALSE(sound->teethDrill->isPlaying()) << "no whirring under the settings";
    EXPECT_EQ(Game()->missionCounters[0], before) << "no drilling under the settings";
    h.Up();
    h.Advance(1);

    // A fresh press on the drill and a stroke to another tooth, with the pop-up open.
    const Vec2 drillAt = h.ScreenPointOf(Game()->drill.get());
    h.Down(drillAt);
    gametest::WorkTo(h, h.ScreenPointOf(Tooth(1)), 0.35);
    for (int i = 0; i < 30; ++i) h.Move(h.pointer() + Vec2{wiggle = -wiggle, 0});
    EXPECT_EQ(Game()->missionCounters[1], 0);
    EXPECT_FALSE(sound->teethDrill->isPlaying());
    h.Up();

    // The pop-up closed, the drill works again.
    h.BackKey();
    h.Advance(1.4);
    ASSERT_FALSE(Level()->menuManager->popupOpened);
    DrillFor(0, 0.2);
    EXPECT_TRUE(sound->teethDrill->isPlaying());
    EXPECT_GT(Game()->missionCounters[0], before);
    h.Up();
}

TEST_F(TeethTest, EveryStageChangesThePicturesAndTheLastPolishEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(StartTeeth(2));
    const auto pictures = [&](const std::array<std::string_view, 3>& column) {
        for (int t = 0; t < 3; ++t)
            EXPECT_NE(game::ShapeOf(Tooth(t)->GetComponent<engine::Image>()->sprite, column), -1);
    };
    pictures(TeethManager::kCavityPictures);
    ASSERT_NO_FATAL_FAILURE(gametest::UseToolOnPickedTeeth(h, *Game(), Game()->drill.get()));
    pictures(TeethManager::kHolePictures);
    ASSERT_NO_FATAL_FAILURE(gametest::UseToolOnPickedTeeth(h, *Game(), Game()->fixMaterial.get()));
    pictures(TeethManager::kPastePictures);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(Tooth(t)->name, "FixedTooth");
    const engine::Vec3 home = Game()->polisher->GetComponent<game::ItemDragScritp>()->startPosition;
    ASSERT_NO_FATAL_FAILURE(gametest::UseToolOnPickedTeeth(h, *Game(), Game()->polisher.get()));
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(Tooth(t)->name, "CleanTooth");
        EXPECT_FALSE(Tooth(t)->GetComponent<engine::Image>()->enabled());
    }
    EXPECT_FALSE(Game()->polisher->activeSelf());
    EXPECT_FLOAT_EQ(Game()->polisher->position().x, home.x) << "the polisher went home";

    // 1.95 s later the level moves on; here to a second game, as for the next patient.
    h.Advance(1.8);
    EXPECT_EQ(Level()->currentMissionItemIndex, 0);
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 1; }, 0.5));
    EXPECT_EQ(h.LogCount("Game finished!"), 0) << "the teeth game logs nothing";
    h.Advance(0.5);
    ASSERT_TRUE(Game()->teethGameStarted);
    EXPECT_TRUE(Game()->drill->activeSelf());
    EXPECT_FALSE(Game()->polisher->activeSelf());
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(Tooth(t)->name, "Cavity");
        EXPECT_TRUE(Tooth(t)->GetComponent<engine::Image>()->enabled());
        EXPECT_NE(game::ShapeOf(Tooth(t)->GetComponent<engine::Image>()->sprite, TeethManager::kCavityPictures), -1)
            << "a tooth filled last time shows its cavity again";
    }
    gametest::RepairTeeth(h, *Game());
    EXPECT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 4));
}

}  // namespace
