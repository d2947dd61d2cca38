// Odd play in the first four mini-games of the real level: the back key's pop-up over the
// crane, the application paused mid-pour, leaving the level mid-puzzle and coming back.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/BonePuzzleManager.h"
#include "game/minigames/CraneGameManager.h"
#include "game/minigames/MagicPotionManager.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;

// Interrupts a running mini-game and checks that it can still be played to its end. Each test
// calls Start with the panel it wants, upsets the game with a pop-up, a pause or a scene change,
// and then finishes it with the shared play helpers. The mouth bacteria game always stands second,
// so a mission index of 1 means the game under test has ended.
class OddPlayTest : public gametest::RealLevelTest {
protected:
    using Panel = engine::Handle<GameObject> game::LevelManager::*;
    // Takes a pointer to a LevelManager member rather than a panel, because the level's handles
    // can be read only once OpenLevel has loaded it.
    void Start(Panel game) {
        OpenLevel();
        GiveMissions({(Level()->*game).get(), Level()->mouthBacteriaGame.get()});
        OpenPatient();
    }
};

TEST_F(OddPlayTest, TheBackKeysPopUpStopsTheCraneUntilItIsClosed) {
    Start(&game::LevelManager::craneGame);
    auto* crane = game::CraneGameManager::gameManager.get();
    auto* controls = crane->craneObject->GetComponent<game::CraneControlls>();
    h.Advance(0.5);
    h.BackKey();
    h.Frame();
    ASSERT_TRUE(Level()->menuManager->popupOpened);
    h.Advance(1.5);
    h.Press(gametest::kCraneTapAt);  // lands on the pop-up's dimmed backdrop
    // canGrab still being true shows the tap started no grab; a grab clears it until the claw is
    // back.
    EXPECT_TRUE(controls->canGrab);
    EXPECT_FALSE(controls->anim->IsInState("CraneGrabCandy"));
    h.BackKey();
    ASSERT_TRUE(h.RunUntil([&] { return !Level()->menuManager->popupOpened; }, 2));
    h.Advance(0.5);
    EXPECT_EQ(gametest::PlayCrane(h) > 0, true);
    EXPECT_TRUE(crane->gameFinished);
}

TEST_F(OddPlayTest, APourPausedMidFlightEndsWhenTheGameGoesOn) {
    Start(&game::LevelManager::magicPotionGame);
    auto* m = game::MagicPotionManager::magicPotionManager.get();
    const int kind = m->missionItems[0]->GetComponent<game::PotionScript>()->potionIndex;
    GameObject* potion = gametest::PotionOfKind(kind);
    auto* script = potion->GetComponent<game::PotionScript>();
    // Kept held so that the pour is under way before the pause; the release then comes while the
    // application is paused.
    gametest::DragTo(h, potion, h.ScreenPointOf(m->gameObject()->FindChild("Card/Cauldron")), false);
    ASSERT_TRUE(h.RunUntil([&] { return script->pouring; }, 1));
    h.Pause();
    h.Up();
    h.Advance(2);
    h.Resume();
    ASSERT_TRUE(h.RunUntil([&] { return !script->pouring; }, 4));
    // The bottle was chosen from item 0's kind, so the interrupted pour must still be judged
    // right.
    EXPECT_TRUE(m->missionItems[0]->GetComponent<game::PotionScript>()->potionUsed);
    EXPECT_FALSE(m->pouringSequenceStarted);
    h.Advance(1);
    gametest::BrewRecipe(h);  // the rest still pours
    EXPECT_TRUE(m->CompletionStarted());
}

TEST_F(OddPlayTest, LeavingMidPuzzleAndComingBackGivesAFreshPuzzle) {
    Start(&game::LevelManager::bonesPuzzleGame);
    gametest::DragTo(h, h.Find("Canvas/BonesPuzzleGame/Card/Pieces/Foot"),
                     h.ScreenPointOf(h.Find("Canvas/BonesPuzzleGame/Card/Pieces/FootPlace")));
    // points is static and outlives the scene, so this 1 would still be there after the reload if
    // the new game's start did not reset it.
    ASSERT_EQ(game::BonePuzzleManager::points, 1);
    engine::SceneManager::LoadScene("MainScene");
    ASSERT_TRUE(h.RunUntilScene("MainScene", 2));
    engine::SceneManager::LoadScene("LevelScene");
    ASSERT_TRUE(h.RunUntilScene("LevelScene", 2));
    h.Advance(1.0);
    // The reloaded level has a new manager and panels, so the missions must be given again from
    // its own handles.
    GiveMissions({Level()->bonesPuzzleGame.get(), Level()->mouthBacteriaGame.get()});
    OpenPatient();
    EXPECT_EQ(game::BonePuzzleManager::points, 0);
    EXPECT_EQ(game::BonePuzzleManager::bonePuzzleManager->progressBar->fillAmount, 0.f);
    // Drops what the first visit logged, so the count below covers the second puzzle alone.
    h.ClearLog();
    gametest::SolveBonePuzzle(h);
    ASSERT_TRUE(h.RunUntil([] { return Level()->currentMissionItemIndex == 1; }, 4));
    EXPECT_EQ(h.LogCount("Game finished!"), 1);
}

}  // namespace
