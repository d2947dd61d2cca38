// The real treatment level as a player meets it: opening the patient, curing a fever with
// the thermometer, the ice bag, the nose drops and the syrup spoon by dragging and holding
// them where a child would, the high five and the next patient, the settings pop-up on the
// back key, and leaving in the middle of a mission and coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/GameHarness.h"
#include "game/TreatmentPlay.h"
#include "game/minigames/MiniGamePlay.h"
#include "game/minigames/NeedleControls.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/minigames/TeethManager.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/treatment/Ailments.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "graphics/DrawList.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using game::LevelManager;
using game::Patient;

constexpr const char* kPatientAtReception = "Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient";
constexpr const char* kHandButton = "Canvas/DoctorMenu/DoctorPatientHolder/Patient/Body/HighFiveHand/Hand/HandButton";
constexpr const char* kSettingsPopUp = "Canvas/PopUps/PopUpSettings";

bool IsOpen(const GameObject* panel) {
    auto* a = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    return a && a->GetBool("IsOpen");
}

std::string StateOf(const GameObject* obj) {
    auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentStateName() : std::string();
}

engine::Image* ImageOf(const GameObject* obj) { return obj ? obj->GetComponent<engine::Image>() : nullptr; }

bool ImageShown(const GameObject* obj) {
    engine::Image* image = ImageOf(obj);
    return image && image->enabled() && obj->activeInHierarchy();
}

// The first active object of that name below `root`.
GameObject* FindActive(GameObject* root, const std::string& name) {
    for (const auto& child : root->Children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name == name) return child.get();
        if (GameObject* found = FindActive(child.get(), name)) return found;
    }
    return nullptr;
}

bool Interactable(const GameObject* obj) {
    auto* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

class LevelSceneTest : public ::testing::Test {
protected:
    explicit LevelSceneTest(const content::HostAnswers& host = {}) : h(1, host) {}

    gametest::GameHarness h;

    // A fresh game in hospital 1 whose first patient has the fever: the other ailment of
    // hospital 1 counts as the one just played, so the draw cannot give it.
    void OpenLevel() {
        h.BootFresh();
        ASSERT_TRUE(h.RunUntilScene("MainScene", 6));
        game::GlobalVariables::selectedHospital = 1;
        game::GlobalVariables::lastPlayedGame = 1;
        engine::SceneManager::LoadScene("LevelScene");
        ASSERT_TRUE(h.RunUntilScene("LevelScene", 1));
        h.Advance(1.0);  // the curtain lifts
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Current(), nullptr);
    }

    // Opens the patient at the reception and waits until its first mission is up and the
    // paw wipe, which takes every press while it crosses the screen, has gone.
    void OpenPatient() {
        ASSERT_TRUE(h.Press(kPatientAtReception));
        h.Advance(1.0);
    }

    // The patient at the reception gets ailment `a` as the level would give it: its
    // missions and the markers that ailment keeps.
    void GiveAilment(int a) {
        Patient* p = Current();
        p->characterMissionItems.clear();
        for (std::string_view name : game::MissionNames(a))
            if (GameObject* mission = game::MissionObject(name, *p, *Level()))
                p->characterMissionItems.emplace_back(mission);
        const auto& kept = game::KeptMarkers(a);
        for (game::PatientObjectField marker : game::AilmentMarkers())
            (p->*marker)->SetActive(std::find(kept.begin(), kept.end(), marker) != kept.end());
    }

    static LevelManager* Level() { return LevelManager::levelManager.get(); }
    static Patient* Current() {
        LevelManager* lm = Level();
        return lm && lm->patient ? lm->patient->GetComponent<Patient>() : nullptr;
    }
    static int Mission() { return Level()->currentMissionItemIndex; }

    Vec2 ScreenOfWorld(engine::Vec3 world) const { return engine::ViewMapping::Current().ToScreen(world.xy()); }

    // Takes an item by the middle of its picture, as a child would, and moves it so that its
    // working end (the thermometer's bulb, the dropper's tip) comes onto `target`; the
    // finger stays down.
    void BringTipTo(GameObject* item, Vec2 target, double seconds = 0.5) {
        const Vec2 grab = h.ScreenPointOf(item);
        const Vec2 tip = ScreenOfWorld(item->position());
        h.Down(grab);
        h.MoveTo(target + (grab - tip), seconds);
        h.Advance(0.25);  // the item follows the finger with a little lag
    }
};

TEST_F(LevelSceneTest, OpeningThePatientTakesItToTheDoctorAndStartsItsFirstMission) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    Patient* p = Current();
    GameObject* patient = p->gameObject();
    EXPECT_EQ(patient->Parent()->name, "PatientSlot");
    EXPECT_TRUE(p->injuryImage->Parent()->activeInHierarchy()) << "the speech bubble at the reception";
    EXPECT_EQ(ImageOf(p->injuryImage.get())->sprite->name, "injury_0");
    EXPECT_TRUE(h.Find("Canvas/Background")) << "hospital 1's reception is shown";

    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    EXPECT_EQ(patient->Parent(), h.Find("Canvas/DoctorMenu/DoctorPatientHolder"));
    EXPECT_EQ(patient->anchoredPosition(), Vec2(0, 0));
    EXPECT_FALSE(h.FindAny("Canvas/PatientsMenu")->activeSelf());
    EXPECT_TRUE(h.Find("Canvas/DoctorMenu/Hospital1"));
    EXPECT_FALSE(p->injuryImage->Parent()->activeInHierarchy()) << "no speech bubble in the doctor's room";

    LevelManager* lm = Level();
    ASSERT_EQ(lm->missionItems.size(), 4u);
    const char* names[] = {"ThermometerItem", "IceBag", "NoseDropsBottle", "Spoon"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lm->missionItems[i]->name, names[i]);
    EXPECT_EQ(Mission(), 0);
    EXPECT_TRUE(p->thermometerItem->activeInHierarchy());
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(lm->missionItems[i]->activeSelf()) << names[i];
    GameObject* bar = p->thermometerProgressBar->Parent();
    EXPECT_TRUE(bar->activeInHierarchy()) << "the thermometer's bar comes with it";
    EXPECT_EQ(bar->Parent(), p->notAnimatedObjectsHolder.get());

    // The thermometer lies on top of everything there: a press on its picture picks it up.
    GameObject* thermometer = p->thermometerItem.get();
    h.Down(h.ScreenPointOf(thermometer));
    EXPECT_TRUE(thermometer->GetComponent<game::ItemDragScritp>()->isHoldingItem);
    h.Up();
}

// What the level and the items look for on a patient, by field and by name, is on every
// species: the missions of every ailment, the twenty markers (shown), the body places with
// their colliders, the high-five button.
TEST_F(LevelSceneTest, EveryPatientTemplateCarriesWhatTheTreatmentLooksFor) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    LevelManager* lm = Level();
    ASSERT_EQ(lm->deceasedCharacters.size(), 4u);
    EXPECT_EQ(lm->injuryImages.size(), 10u);
    EXPECT_EQ(lm->hospitalBackgrounds.size(), 8u);
    EXPECT_EQ(lm->receptionBackgrounds.size(), 8u);
    for (const auto& templ : lm->deceasedCharacters) {
        SCOPED_TRACE(templ->name);
        const Patient* p = templ->GetComponent<Patient>();
        ASSERT_NE(p, nullptr);
        for (int a = 0; a < 9; ++a)
            for (std::string_view name : game::MissionNames(a)) {
                const GameObject* mission = game::MissionObject(name, *p, *lm);
                ASSERT_NE(mission, nullptr) << name;
                EXPECT_EQ(mission->name, name);
            }
        EXPECT_EQ(p->eyeDropsBottleItem->name, "EyeDropsBottle");
        for (game::PatientObjectField marker : game::AilmentMarkers()) {
            ASSERT_TRUE(p->*marker);
            EXPECT_TRUE((p->*marker)->activeSelf()) << (p->*marker)->name;
        }
        const GameObject* body = templ->FindChild("Body");
        for (const char* place : {"Mouth", "Nose", "Ear", "LeftEye", "RightEye", "StomackPlace"})
            EXPECT_TRUE(body->FindChild(place) && body->FindChild(place)->GetComponent<engine::BoxCollider2D>())
                << place;
        EXPECT_EQ(p->mouth->name, "Mouth");
        for (const char* state : {"MouthOpen", "MouthClosed", "MouthChew", "MouthSwallow"})
            EXPECT_TRUE(p->mouth->GetComponent<engine::Animator>()->HasState(state)) << state;
        EXPECT_EQ(p->stomackPlace->name, "StomackPlace");
        EXPECT_TRUE(p->bandageImageHolder->GetComponent<engine::Animator>()->HasState("BandageImageShow"));
        EXPECT_FALSE(p->highfiveHand->activeSelf());
        EXPECT_NE(p->highfiveHand->Child(0)->Child(0)->GetComponent<engine::Button>(), nullptr);
        EXPECT_TRUE(templ->GetComponent<engine::Animator>()->HasState("CharacterWalking"));
        EXPECT_TRUE(templ->GetComponent<engine::Animator>()->HasState("IdleState"));
        EXPECT_EQ(templ->ChildCount() - 1, p->notAnimatedObjectsHolder->SiblingIndex())
            << "the items are drawn above everything else of the patient";
    }
}

TEST_F(LevelSceneTest, CuringAFeverLikeAPlayerEarnsTheStarAndTheNextPatientWalksIn) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    Patient* p = Current();
    Handle<GameObject> cured = p->gameObject();
    GameObject* mouth = p->mouth.get();
    auto* thermometerFill = ImageOf(p->thermometerProgressBar.get());

    // The thermometer: its bulb into the mouth, where it stays and fills its bar by itself.
    GameObject* thermometer = p->thermometerItem.get();
    h.Down(h.ScreenPointOf(thermometer));
    EXPECT_TRUE(ImageShown(mouth->FindChild("Glow"))) << "the mouth glows while the thermometer is held";
    h.Up();
    EXPECT_FALSE(ImageShown(mouth->FindChild("Glow")));
    BringTipTo(thermometer, h.ScreenPointOf(mouth));
    h.Up();
    EXPECT_EQ(thermometer->GetComponent<game::ItemDragScritp>()->draggingSpeed, 0.f) << "pinned in the mouth";
    EXPECT_EQ(StateOf(mouth), "MouthOpen");
    ASSERT_TRUE(h.RunUntil([&] { return Mission() == 1 && p->iceBag->activeInHierarchy(); }, 4));
    EXPECT_FLOAT_EQ(thermometerFill->fillAmount, 1.f);
    h.Advance(0.35);  // the ice bag's place opens 0.2 s after it comes up

    // The ice bag: held, it lights the forehead; dropped there, the fever goes.
    GameObject* ice = p->iceBag.get();
    GameObject* forehead = p->forhead.get();
    h.Down(h.ScreenPointOf(ice));
    EXPECT_TRUE(ImageShown(forehead->Child(0))) << "the forehead glows while the bag is held";
    h.MoveTo(h.ScreenPointOf(forehead), 0.5);
    h.Advance(0.25);
    h.Up();
    EXPECT_FALSE(ImageShown(forehead->Child(0)));
    ASSERT_TRUE(h.RunUntil([&] { return Mission() == 2; }, 4));
    EXPECT_FALSE(ImageShown(forehead)) << "the fever is gone";
    h.Advance(0.7);  // a hold-over item starts counting 0.6 s after it comes up

    // The nose drops: the dropper held on the nose until it is done.
    GameObject* drops = p->noseDropsBottle.get();
    BringTipTo(drops, h.ScreenPointOf(p->nose.get()));
    ASSERT_TRUE(h.RunUntil([&] { return drops->GetComponent<game::HoldingItemOverItem>()->item1Done; }, 4));
    h.Up();
    EXPECT_FALSE(ImageShown(p->nose->Child(0))) << "the runny nose is dry";
    ASSERT_TRUE(h.RunUntil([&] { return Mission() == 3; }, 4));
    h.Advance(0.35);

    // The syrup spoon: its bowl to the mouth; the patient swallows, and is cured.
    BringTipTo(p->spoon.get(), h.ScreenPointOf(mouth));
    h.Up();
    EXPECT_EQ(StateOf(mouth), "MouthSwallow");
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 5));
    EXPECT_NEAR(thermometerFill->fillAmount, 0.4f, 0.021f) << "each of the three cures lowered the fever by 0.2";
    EXPECT_TRUE(p->highfiveHand->activeInHierarchy());
    EXPECT_FALSE(p->gameObject()->FindChild("Body/ArmRight")->activeSelf())
        << "the raised paw replaces the resting one";
    EXPECT_FALSE(p->thermometerHolder->activeSelf()) << "no more tears";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarsNumber"), 0);

    // The high five (once the wipe has gone): the star flies to the counter, is saved, and
    // the patients change places.
    h.Advance(0.6);
    ASSERT_TRUE(h.Press(kHandButton));
    EXPECT_EQ(StateOf(Level()->starAnimationHolder.get()), "StarAquired");
    EXPECT_EQ(Level()->starsNumberEndHolder->GetComponent<engine::Text>()->text, "1");
    ASSERT_TRUE(h.RunUntil([] { return game::GlobalVariables::numberOfStars == 1; }, 4));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarsNumber"), 1);

    ASSERT_TRUE(h.RunUntil(
        [&] {
            Patient* now = Current();
            return !cured && now && now->gameObject()->name == "Patient" && !now->IsWalking();
        },
        5));
    GameObject* next = Level()->patient.get();
    EXPECT_EQ(next->Parent()->name, "PatientSlot");
    EXPECT_EQ(next->localPosition().xy(), Vec2(-17, -66));
    ASSERT_TRUE(Level()->nextPatient);
    EXPECT_EQ(Level()->nextPatient->name, "NextPatient");
    EXPECT_EQ(Level()->nextPatient->localPosition().xy(), Vec2(853, -66));
    EXPECT_TRUE(Interactable(Level()->playPatientButton1.get())) << "the new patient can be opened";
}

TEST_F(LevelSceneTest, TheBackKeyOpensTheSettingsPopUpAboveTheTreatment) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    h.Advance(0.3);  // the settings button is free again 0.68 s after the doctor's room is shown
    GameObject* settings = h.FindAny(kSettingsPopUp);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->activeSelf());

    h.BackKey();
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_TRUE(IsOpen(settings));
    EXPECT_TRUE(h.Menus()->popupOpened);
    EXPECT_FALSE(Interactable(Level()->settingsButton.get())) << "blocked while the pop-up opens";
    h.Advance(0.8);
    EXPECT_TRUE(Interactable(Level()->settingsButton.get()));

    // Drawn above everything: a press where the thermometer lies lands on the pop-up.
    GameObject* thermometer = Current()->thermometerItem.get();
    const engine::PointerHit hit = engine::RaycastPointer(h.ScreenPointOf(thermometer));
    ASSERT_NE(hit.hit, nullptr);
    EXPECT_TRUE(hit.hit->IsChildOf(settings)) << hit.hit->name;
    h.Down(h.ScreenPointOf(thermometer));
    EXPECT_FALSE(thermometer->GetComponent<game::ItemDragScritp>()->isHoldingItem);
    h.Up();

    h.Advance(0.6);  // fully open now
    h.BackKey();
    h.Advance(1.3);
    EXPECT_FALSE(settings->activeSelf());
    h.Down(h.ScreenPointOf(thermometer));
    EXPECT_TRUE(thermometer->GetComponent<game::ItemDragScritp>()->isHoldingItem) << "closed, the room takes presses";
    h.Up();
}

TEST_F(LevelSceneTest, LeavingInTheMiddleOfAMissionAndComingBackStartsCleanly) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    Patient* p = Current();
    // The thermometer in the mouth, its bar filling, when the player leaves for the hospitals.
    BringTipTo(p->thermometerItem.get(), h.ScreenPointOf(p->mouth.get()));
    h.Up();
    h.Advance(0.5);
    ASSERT_GT(ImageOf(p->thermometerProgressBar.get())->fillAmount, 0.f);
    Handle<LevelManager> left = Level();
    ASSERT_TRUE(h.Press("Canvas/SettingsButton"));
    h.Advance(1.3);
    ASSERT_TRUE(h.Press(std::string(kSettingsPopUp) + "/AnimationHolder/Body/MapButton"));
    ASSERT_TRUE(h.RunUntilScene("HospitalSelect", 3));
    EXPECT_FALSE(left) << "the level went with its scene";
    h.Advance(1.5);
    ASSERT_TRUE(h.Press("Canvas/Menu/Scroller/Worlds/Hospital1/Card"));
    ASSERT_TRUE(h.RunUntilScene("LevelScene", 3));
    h.Advance(2.5);  // long enough for anything left over from the first visit to show

    LevelManager* lm = Level();
    ASSERT_NE(lm, nullptr);
    EXPECT_FALSE(lm->InTreatment());
    EXPECT_EQ(lm->currentMissionItemIndex, 0);
    EXPECT_TRUE(h.Find("Canvas/PatientsMenu"));
    EXPECT_FALSE(h.FindAny("Canvas/DoctorMenu")->activeSelf());
    EXPECT_FALSE(lm->itemsProgressbar->activeSelf());
    EXPECT_EQ(lm->patient->Parent()->name, "PatientSlot");
    EXPECT_TRUE(Interactable(lm->playPatientButton1.get()));
    EXPECT_FALSE(h.LogContains("All items used!"));

    // The patient waiting there is treated from its first mission.
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    Patient* again = Current();
    ASSERT_NE(again, nullptr);
    ASSERT_FALSE(Level()->missionItems.empty());
    EXPECT_EQ(Mission(), 0);
    EXPECT_TRUE(Level()->missionItems[0]->activeInHierarchy());
    EXPECT_TRUE(Level()->InTreatment());
}

// ---------------------------------------------------------------- the bonus star

// After every third cured patient the bonus pop-up offers one more star for a rewarded
// video (the desktop host plays a short stand-in and pays out; out of test mode, where it
// has videos). Watched: two stars; declined: one.
class BonusStarTest : public LevelSceneTest, public ::testing::WithParamInterface<bool> {
protected:
    BonusStarTest() : LevelSceneTest({.test = false}) {}
};

TEST_P(BonusStarTest, TheThirdPatientsHighFiveOffersAStarForAVideo) {
    const bool watch = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    GiveAilment(8);  // one mission: the teeth game
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    ASSERT_NE(game::TeethManager::teethManager.get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(gametest::RepairTeeth(h, *game::TeethManager::teethManager));
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 5));
    h.Advance(0.6);

    game::GlobalVariables::patientsDone = 2;  // two patients cured before this one
    ASSERT_TRUE(h.Press(kHandButton));
    GameObject* offer = h.FindAny("Canvas/PopUps/BonusStarPopUp");
    ASSERT_TRUE(h.RunUntil([&] { return offer->activeSelf() && IsOpen(offer); }, 3));
    EXPECT_TRUE(Level()->bonusPopupActive);
    h.Advance(0.5);
    ASSERT_TRUE(h.Press(std::string("Canvas/PopUps/BonusStarPopUp/AnimationHolder/Body/") +
                        (watch ? "WatchButton" : "CloseButton")));

    // The patients change places once the offer is over, with or without the video.
    Handle<GameObject> cured = Level()->patient.get();
    ASSERT_TRUE(h.RunUntil([&] { return !cured; }, 10));
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(game::GlobalVariables::numberOfStars, watch ? 2 : 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarsNumber"), watch ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(WatchedOrDeclined, BonusStarTest, ::testing::Bool());

// ---------------------------------------------------------------- every ailment

class EveryAilmentTest : public LevelSceneTest, public ::testing::WithParamInterface<int> {
protected:
    // Holds the item's working end on each target in turn, until the item has done it.
    void HoldOn(GameObject* item, const std::vector<GameObject*>& targets) {
        auto* hold = item->GetComponent<game::HoldingItemOverItem>();
        for (size_t k = 0; k < targets.size(); ++k) {
            SCOPED_TRACE(targets[k]->name);
            if (k == 0) {
                BringTipTo(item, h.ScreenPointOf(targets[k]));
            } else {
                const Vec2 grab = h.pointer() - ScreenOfWorld(item->position());
                h.MoveTo(h.ScreenPointOf(targets[k]) + grab, 0.3);
            }
            EXPECT_TRUE(h.RunUntil([&] { return hold->Done(int(k)); }, 4));
        }
        h.Up();
    }

    // Ailment 9, as hospital 8 gives it: the level's own draw, from a random state that makes
    // it 9 (found by trying the draw on a copy of the state first). Returns the ailment the
    // patient is set up as; its markers are shown as for that ailment.
    int GiveAilmentNine() {
        engine::Random& random = engine::Random::Global();
        game::GlobalVariables::selectedHospital = 8;
        game::AilmentChoice choice;
        for (int tries = 0; tries < 500; ++tries) {
            const auto state = random.GetState();
            int last = 0;
            choice = game::ChooseAilment(8, last, random);
            if (choice.ailment == 9) {
                random.SetState(state);
                break;
            }
        }
        EXPECT_EQ(choice.ailment, 9);
        Patient* p = Current();
        p->characterMissionItems.clear();
        game::GlobalVariables::lastPlayedGame = 0;
        Level()->SetCharactersMissions(p->gameObject());
        EXPECT_EQ(game::GlobalVariables::lastPlayedGame, 9);
        EXPECT_EQ(ImageOf(p->injuryImage.get())->sprite->name, "injury_9");
        for (game::PatientObjectField marker : game::KeptMarkers(choice.setupAs)) (p->*marker)->SetActive(true);
        return choice.setupAs;
    }

    // Does what the current mission asks, as a player would.
    void TreatCurrentMission() {
        Patient* p = Current();
        GameObject* mission = Level()->missionItems[size_t(Mission())].get();
        SCOPED_TRACE(mission->name);
        const std::string& name = mission->name;
        if (name == "SeekAndDestroyBacterias") {
            ASSERT_NE(game::SeekAndDestroyBacteriaGameManager::seekManager.get(), nullptr);
            gametest::HuntBacteria(h, *game::SeekAndDestroyBacteriaGameManager::seekManager);
        } else if (name == "SewingWound") {
            ASSERT_NE(game::NeedleControls::needleControls.get(), nullptr);
            gametest::SewEveryThread(h, *game::NeedleControls::needleControls);
        } else if (name == "TeethGame") {
            ASSERT_NE(game::TeethManager::teethManager.get(), nullptr);
            gametest::RepairTeeth(h, *game::TeethManager::teethManager);
        } else if (name == "BonesPuzzleGame") {
            gametest::SolveBonePuzzle(h);
        } else if (name == "MouthMiniGame") {
            gametest::SquashBacteria(h);
        } else if (name == "CraneGame") {
            gametest::PlayCrane(h);
        } else if (name == "MagicPotionGame") {
            gametest::BrewRecipe(h);
        } else if (name == "PincetteItem" || name == "ClampItem") {
            gametest::PullEverything(h, mission);
        } else if (name == "ShawingItem") {
            gametest::ShaveEveryPatch(h, mission, *p);
        } else if (name == "TickRemovalBottle") {
            gametest::SprayEveryTick(h, mission, *p);
        } else if (name == "Rendgen") {
            gametest::FindTheFracture(h, mission);
        } else if (name == "PlastersScrollRect") {
            gametest::StickPlasters(h, *Level(), *p);
        } else if (name == "FoodScrollRect") {
            gametest::Feed(h, *Level(), *p, 4);
        } else if (name == "ThermometerItem") {
            BringTipTo(mission, h.ScreenPointOf(p->mouth.get()));
            h.Up();
        } else if (auto* drop = mission->GetComponent<game::DragItemToAppropriatePlace>()) {
            GameObject* place =
                name == "Needle" ? FindActive(p->gameObject(), "ShawingWound") : drop->placesToDragItem.at(0).get();
            ASSERT_NE(place, nullptr);
            BringTipTo(mission, h.ScreenPointOf(place));
            h.Up();
        } else if (auto* hold = mission->GetComponent<game::HoldingItemOverItem>()) {
            std::vector<GameObject*> targets;
            if (name == "NoseDropsBottle") targets = {p->nose.get()};
            if (name == "UltraSound") targets = {p->stomackPlace.get()};
            if (name == "MouthSpray") targets = {p->mouth.get()};
            if (name == "EarLamp") targets = {p->ear.get()};
            for (const auto& wound : hold->wounds)
                if (targets.size() < (name == "AlcoholCoton" ? 2u : 5u)) targets.push_back(wound.get());
            ASSERT_FALSE(targets.empty());
            HoldOn(mission, targets);
        } else {
            FAIL() << "no way to treat " << name;
        }
    }
};

// Each ailment 0 to 9 is cured from the reception to the star by playing its missions
// as a child would: the level's items, tools, trays, X-ray plate and mini-games. Nothing
// a mission needs is missing from the scene.
TEST_P(EveryAilmentTest, IsCuredFromTheReceptionToTheStar) {
    const int ailment = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    const int setupAs = ailment == 9 ? GiveAilmentNine() : ailment;
    if (ailment != 9) GiveAilment(ailment);
    const size_t missions = Current()->characterMissionItems.size();
    ASSERT_EQ(missions, game::MissionNames(setupAs).size());
    ASSERT_NO_FATAL_FAILURE(OpenPatient());

    for (size_t step = 0; step < missions; ++step) {
        ASSERT_EQ(size_t(Mission()), step);
        ASSERT_NO_FATAL_FAILURE(TreatCurrentMission());
        const bool last = step + 1 == missions;
        ASSERT_TRUE(h.RunUntil([&] { return last ? h.LogContains("All items used!") : size_t(Mission()) > step; }, 6))
            << "mission " << step << " did not end";
        h.Advance(0.7);  // the next one is up, its places open and the wipe gone
    }
    EXPECT_EQ(h.LogCount("All items used!"), 1);
    ASSERT_TRUE(Current()->highfiveHand->activeInHierarchy());

    const int stars = game::GlobalVariables::numberOfStars;
    ASSERT_TRUE(h.Press(kHandButton));
    ASSERT_TRUE(h.RunUntil([&] { return game::GlobalVariables::numberOfStars == stars + 1; }, 5));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarsNumber"), stars + 1);
    h.Advance(3);
    EXPECT_EQ(game::GlobalVariables::numberOfStars, stars + 1) << "one star per patient";
}

INSTANTIATE_TEST_SUITE_P(Ailments, EveryAilmentTest, ::testing::Range(0, 10));

}  // namespace
