// The hint hand in the real level beyond the reception and the first item: the raised paw
// of a cured patient, the place where a tool without a drop place does its work, and the
// quiet while the star flies and while a mini-game's completion runs (however long the
// child has waited); and the arcade selection's first game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../TreatmentPlay.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/guidance/HintHand.h"
#include "game/minigames/BonePuzzleManager.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/ShawingWound.h"
#include "game/treatment/ThornScrpt.h"

namespace {

using engine::GameObject;
using game::HintHand;

HintHand* Hint(const engine::testing::Harness& h) {
    GameObject* root = h.FindAny("HintHand");
    return root ? root->GetComponent<HintHand>() : nullptr;
}

bool WaitForHand(engine::testing::Harness& h, double seconds) {
    return h.RunUntil([&h] { return Hint(h) && Hint(h)->IsShowing(); }, seconds);
}

// Runs frames while `during` holds (at most `seconds`); true when the hand showed meanwhile.
bool ShowsWhile(engine::testing::Harness& h, const std::function<bool()>& during, double seconds) {
    bool shown = false;
    h.RunUntil(
        [&] {
            if (!during()) return true;
            shown = shown || Hint(h)->IsShowing();
            return false;
        },
        seconds);
    return shown;
}

class HintLevelTest : public gametest::RealLevelTest {
protected:
    // The current patient cured without a touch: its paw is up.
    void Cure() {
        GiveMissions({Current()->shawingItem.get()});
        OpenPatient();
        Level()->FinishedUsingItem();
        h.Advance(0.55);
    }
};

TEST_F(HintLevelTest, TheRaisedPawIsShownAndNothingWhileTheStarFlies) {
    OpenLevel();
    Cure();
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 3));
    EXPECT_EQ(Hint(h)->ShownRule(), "highfive");
    // The raised paw's button, not the holder of the hand, which spans the whole patient.
    GameObject* paw = Hint(h)->Shown().target.get();
    ASSERT_NE(paw, nullptr);
    EXPECT_EQ(paw->name, "HandButton");
    EXPECT_TRUE(paw->IsChildOf(Level()->highFiveHand.get()));
    const game::ScreenBox box = HintHand::BoxOf(*paw);
    EXPECT_LT(box.size.x, 300.f) << "a paw, not the patient";

    // The high five given (as a press would) while the hand is up: it goes at once and stays
    // away while the star flies, though the child has long been idle.
    Level()->HighFivePressed();
    h.Frame();
    EXPECT_FALSE(Hint(h)->IsShowing());
    auto* star = Level()->starAnimationHolder->GetComponent<engine::Animator>();
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(star->IsInState("StarAquired"));
    EXPECT_FALSE(ShowsWhile(
        h, [star] { return star->IsInState("StarAquired") && star->GetNormalizedTime() < 1.f; }, 6));
}

TEST_F(HintLevelTest, NothingWhileAMiniGameCompletes) {
    OpenLevel();
    GiveMissions({Level()->bonesPuzzleGame.get()});
    OpenPatient();
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 4));
    EXPECT_EQ(Hint(h)->ShownRule(), "bones");

    game::BonePuzzleManager* game = game::BonePuzzleManager::bonePuzzleManager.get();
    ASSERT_NE(game, nullptr);
    game->GameCompleted();
    h.Frame();
    EXPECT_TRUE(game->Completing());
    EXPECT_FALSE(Hint(h)->IsShowing());
    EXPECT_FALSE(ShowsWhile(
        h, [game] { return game->Completing(); }, 4));
    EXPECT_FALSE(game->Completing()) << "the sequence ends and the level is told";
}

// A tool without a place of its own: the drag path ends where the tool works, not on the
// middle of the patient.
struct ToolCase {
    const char* name;
    engine::Handle<GameObject> game::Patient::*item;
    engine::Handle<GameObject> game::Patient::*marker;  // the ailment's marker it works on
    std::function<bool(const game::Patient&, GameObject* tool, GameObject* end)> isWhereItWorks;
};

class ToolHintTest : public HintLevelTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolHintTest, TheDragPathEndsWhereTheToolWorks) {
    const ToolCase& c = GetParam();
    OpenLevel();
    game::Patient* p = Current();
    GiveMissions({(p->*c.item).get()});
    if (c.marker) (p->*c.marker)->SetActive(true);
    OpenPatient();
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 3));
    EXPECT_EQ(Hint(h)->ShownRule(), "doctor");
    GameObject* tool = (p->*c.item).get();
    EXPECT_EQ(Hint(h)->Shown().target.get(), tool);
    // Where the tool works: the path's end, or the point it passes on its way to a dish.
    const game::HintTarget& shown = Hint(h)->Shown();
    GameObject* end = shown.via ? shown.via.get() : shown.dragTo.get();
    ASSERT_NE(end, nullptr);
    EXPECT_NE(end, Level()->doctorMenuPatientHolder.get());
    EXPECT_TRUE(c.isWhereItWorks(*p, tool, end)) << c.name << " -> " << end->name;
    // The tweezers and the clamp carry what they took on to their dish in the same stroke.
    const bool carries = std::string(c.name) == "Tweezers" || std::string(c.name) == "Clamp";
    EXPECT_EQ(shown.via != nullptr, carries) << c.name;
    if (carries) {
        ASSERT_NE(shown.dragTo.get(), nullptr);
        EXPECT_EQ(shown.dragTo->name, c.name == std::string("Clamp") ? "RemovedCreatures" : "RemovedThorns");
    }
}

bool Named(const GameObject* obj, const char* name) { return obj->name == name; }

INSTANTIATE_TEST_SUITE_P(
    ToolsWithoutAPlace, ToolHintTest,
    ::testing::Values(
        ToolCase{"Tweezers", &game::Patient::pincetteItem, &game::Patient::pinceteThornsHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) {
                     const auto* thorn = end->GetComponent<game::ThornScrpt>();
                     return thorn && !thorn->thornRemoved;
                 }},
        ToolCase{"Clamp", &game::Patient::clampItem, &game::Patient::removeCreaturesHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) {
                     const auto* creature = end->GetComponent<game::ThornScrpt>();
                     return creature && !creature->thornRemoved;
                 }},
        ToolCase{"Razor", &game::Patient::shawingItem, &game::Patient::shawingHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) {
                     return Named(end, "Wound") && end->GetComponent<game::ShawingWound>();
                 }},
        ToolCase{"TickSpray", &game::Patient::tickRemovalBottle, &game::Patient::tickRemoveHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "Tick"); }},
        ToolCase{"Creme", &game::Patient::cremeItem, &game::Patient::cremeHolder,
                 [](const game::Patient&, GameObject* tool, GameObject* end) {
                     const auto& wounds = tool->GetComponent<game::HoldingItemOverItem>()->wounds;
                     return !wounds.empty() && wounds.front().get() == end;
                 }},
        ToolCase{"EarLamp", &game::Patient::earLamp, &game::Patient::earLampHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "Ear"); }},
        ToolCase{"MouthSpray", &game::Patient::mouthSpray, &game::Patient::mouthSprayHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "Mouth"); }},
        ToolCase{"UltraSound", &game::Patient::ultraSoundItem, &game::Patient::ultrasoundHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "StomackPlace"); }},
        ToolCase{"EyeDrops", &game::Patient::eyeDropsBottleItem, &game::Patient::eyeDropsHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "LeftEye"); }},
        ToolCase{"Thermometer", &game::Patient::thermometerItem, &game::Patient::thermometerHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "Mouth"); }},
        ToolCase{"Needle", &game::Patient::needleItem, &game::Patient::shawingHolder,
                 [](const game::Patient&, GameObject*, GameObject* end) { return Named(end, "ShawingWound"); }},
        ToolCase{"CottonStick", &game::Patient::cottonStickItem, &game::Patient::cottonStickHolder,
                 [](const game::Patient&, GameObject* tool, GameObject* end) {
                     const auto& wounds = tool->GetComponent<game::HoldingItemOverItem>()->wounds;
                     return !wounds.empty() && wounds.front().get() == end;
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

// The X-ray plate goes over the break it shows, not onto the middle of the patient: a child
// who drops it where the hand lets go finds the break.
TEST_F(HintLevelTest, TheXRayPlateIsShownOntoTheBreak) {
    OpenLevel();
    GameObject* plate = Level()->rendgenItem.get();
    ASSERT_NE(plate, nullptr);
    GiveMissions({plate});
    OpenPatient();
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 3));
    EXPECT_EQ(Hint(h)->ShownRule(), "doctor");
    EXPECT_EQ(Hint(h)->Shown().target.get(), plate);
    ASSERT_NE(Hint(h)->Shown().dragTo.get(), nullptr);
    EXPECT_EQ(Hint(h)->Shown().dragTo->name, "BonesImage");
}

// A tray: its first piece, to a shaved wound for a plaster, to the mouth for food.
TEST_F(HintLevelTest, ATraysPieceGoesWhereItSticksOrIsEaten) {
    for (auto [tray, place] : {std::pair{&game::LevelManager::plastersScrollRect, "ShawedWound"},
                               std::pair{&game::LevelManager::foodScrollRect, "Mouth"}}) {
        OpenLevel();
        GiveMissions({(Level()->*tray).get()});
        // The wounds as the needle leaves them: sewn and renamed.
        for (GameObject* w : gametest::ActiveNamed(Current()->shawingHolder.get(), "ShawingWound")) {
            w->name = "ShawedWound";
            w->FindChild("Wound")->SetActive(false);
        }
        OpenPatient();
        ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 3)) << place;
        EXPECT_EQ(Hint(h)->ShownRule(), "doctor");
        ASSERT_NE(Hint(h)->Shown().target.get(), nullptr);
        EXPECT_TRUE(Hint(h)->Shown().target->IsChildOf((Level()->*tray).get()));
        ASSERT_NE(Hint(h)->Shown().dragTo.get(), nullptr);
        EXPECT_EQ(Hint(h)->Shown().dragTo->name, place);
    }
}

// The arcade selection: the first game's button.
TEST(HintArcadeSelect, PointsAtTheFirstGame) {
    gametest::GameHarness h;
    h.Boot("MiniGameSelect");
    ASSERT_TRUE(WaitForHand(h, HintHand::kIdleSeconds + 3));
    EXPECT_EQ(Hint(h)->ShownRule(), "arcade");
    EXPECT_EQ(Hint(h)->Shown().target.get(), h.Find("Canvas/Games/MemoryGameButton"));
}

}  // namespace
