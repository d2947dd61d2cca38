// The level controller: creation, the treatment of a patient mission by mission, the
// items progress bar, the high five with its star and unlocks, the bonus-star offer,
// and leaving the level in the middle of a treatment.
#include <climits>

#include "engine/platform/Services.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "game/LevelFixture.h"
#include "game/host/Constant.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/Patient.h"

namespace treattest {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::GlobalVariables;

TEST_F(LevelTest, CreationPlacesTheBarsAndTheTwoPatients) {
    BootLevel(2);
    game::LevelManager* lm = level();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(lm->itemsProgressbar->anchoredPosition(), (engine::Vec2{0, -100}));
    EXPECT_EQ(lm->bonesGameProgressBar->anchoredPosition(), (engine::Vec2{0, -100}));
    // Both patients share this one holder and differ only in their position within it.
    GameObject* slot = lm->patientesMenuPatientsHolder->Child(0);
    ASSERT_TRUE(lm->patient && lm->nextPatient);
    EXPECT_EQ(lm->patient->name, "Patient");
    EXPECT_EQ(lm->nextPatient->name, "NextPatient");
    EXPECT_EQ(lm->patient->Parent(), slot);
    EXPECT_EQ(lm->nextPatient->Parent(), slot);
    EXPECT_EQ(lm->patient->localPosition(), (engine::Vec3{-17, -66, 0}));
    // The next patient waits 870 units to the right of the current one, at the same height: -17 +
    // 870 = 853.
    EXPECT_EQ(lm->nextPatient->localPosition(), (engine::Vec3{853, -66, 0}));
    EXPECT_FALSE(lm->bonusPopupActive);
    EXPECT_FALSE(lm->rewardPlayerWithOneStar);
    // Each patient got its own ailment's missions.
    EXPECT_FALSE(CurrentPatient()->characterMissionItems.empty());
    EXPECT_FALSE(NextPatient()->characterMissionItems.empty());
}

TEST_F(LevelTest, OpeningThePatientStartsItsFirstMissionInTheDoctorMenu) {
    BootLevel(3);
    game::LevelManager* lm = level();
    game::Patient* p = CurrentPatient();
    FakeMissionGame* crane = StandInFor(lm->craneGame.get());
    // Set before the press, because the press is what takes the list into missionItems and starts
    // its first entry.
    SetMissions({lm->craneGame.get(), p->vakcineItem.get()});
    // Goes through the real button instead of StartTreatment, so that the locking of the buttons
    // is tested too.
    h.Press(h.ScreenPointOf(lm->playPatientButton1.get()));
    // Checked before any time passes: the buttons must lock with the press itself, or a second
    // finger could get in during the transition.
    EXPECT_FALSE(Interactable(lm->settingsButton.get()));
    EXPECT_FALSE(Interactable(lm->playPatientButton2.get()));
    EXPECT_EQ(StateOf(lm->transitionAnimationHolder.get()), "TransitionAnimation");
    // Enough for the patient to have changed menus and for the first mission to have started.
    h.Advance(0.6);

    EXPECT_EQ(lm->patient->Parent(), lm->doctorMenuPatientHolder.get());
    EXPECT_EQ(lm->patient->anchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_FALSE(p->injuryImage->Parent()->activeSelf());
    EXPECT_EQ(lm->missionItems.size(), 2u);
    EXPECT_EQ(lm->currentMissionItemIndex, 0);
    EXPECT_TRUE(lm->craneGame->activeSelf());
    EXPECT_FALSE(p->vakcineItem->activeSelf());
    EXPECT_EQ(crane->starts, 1);
    EXPECT_EQ(lm->menuManager->currentMenu->gameObject(), lm->craneGame.get());  // a mini-game is the menu
    // The backgrounds count from zero, so hospital 3 has index 2.
    EXPECT_TRUE(lm->hospitalBackgrounds[2]->activeSelf());
    EXPECT_TRUE(Interactable(lm->playPatientButton1.get()));
    h.Advance(0.7);
    EXPECT_TRUE(Interactable(lm->settingsButton.get()));  // freed 0.68 s after the treatment started

    // Pressing again, with several fingers or fast, never starts a second treatment.
    lm->SetCurrentLevel();
    // Two calls with no frame between them, on top of the press above. The crane game must still
    // have been started only once.
    lm->SetCurrentLevel();
    h.Advance(0.6);
    EXPECT_EQ(crane->starts, 1);
}

TEST_F(LevelTest, APressWhileAPopUpIsOpenStartsNoTreatment) {
    BootLevel();
    game::LevelManager* lm = level();
    // This entry of disabledObjects merely serves as some pop-up to have open.
    lm->menuManager->ShowPopUpMenu(lm->menuManager->disabledObjects[2].get());
    lm->SetCurrentLevel();
    // The same wait after which the test above finds the treatment running, so a patient still in
    // the reception slot means that the call was refused.
    h.Advance(0.6);
    EXPECT_FALSE(lm->InTreatment());
    EXPECT_EQ(lm->patient->Parent(), lm->patientesMenuPatientsHolder->Child(0));
}

TEST_F(LevelTest, MissionsEndOneAfterAnotherAndTheLastMakesThePatientHappy) {
    BootLevel();
    game::LevelManager* lm = level();
    game::Patient* p = CurrentPatient();
    FakeMissionGame* tweezers = StandInFor(p->pincetteItem.get());
    FakeMissionGame* potion = StandInFor(lm->magicPotionGame.get());
    // An item, a mini-game and an item again, so both ways of passing to the next mission are
    // covered.
    SetMissions({p->pincetteItem.get(), lm->magicPotionGame.get(), p->cottonPieceItem.get()});
    StartTreatment();
    EXPECT_TRUE(p->removedThorns->activeSelf());
    EXPECT_EQ(p->pincetteItem->Parent(), p->notAnimatedObjectsHolder.get());
    EXPECT_EQ(tweezers->starts, 1);

    // The tweezers report twice: the second report is the same mission's and is ignored.
    lm->FinishedUsingItem();
    lm->FinishedUsingItem();
    // After an ordinary item the next mission comes with a delay. Had the second report counted
    // too, the index would now be past 1.
    h.Advance(0.8);
    EXPECT_EQ(lm->currentMissionItemIndex, 1);
    EXPECT_FALSE(p->pincetteItem->activeSelf());
    EXPECT_FALSE(lm->removedThorns->activeSelf());
    EXPECT_EQ(potion->starts, 1);
    EXPECT_EQ(potion->firstTimeCleared, 1);

    // A mini-game plays its own transition: the next mission starts at once.
    lm->menuManager->ShowMenu(lm->doctorMenu.get());
    // Empties the log so that the checks on text and order below see only what the end of the
    // treatment writes.
    h.ClearLog();
    lm->FinishedUsingItem();
    // No time has been advanced since the report, which shows that a mini-game is not followed by
    // the delay of an ordinary item.
    EXPECT_EQ(lm->currentMissionItemIndex, 2);
    EXPECT_TRUE(p->cottonPieceItem->activeSelf());
    h.Advance(0.2);

    lm->FinishedUsingItem();
    h.Advance(0.6);
    EXPECT_TRUE(h.LogContains("All items used!"));
    EXPECT_TRUE(h.LogContains("完成任务"));
    EXPECT_TRUE(h.LogContains("changeState3"));
    // The order matters as well as the presence: the items must be used up before the task is
    // reported as complete.
    EXPECT_LT(h.LogIndex("All items used!"), h.LogIndex("完成任务"));
    EXPECT_TRUE(p->highfiveHand->activeSelf());
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthOpen");
    EXPECT_FALSE(lm->itemsProgressbar->activeSelf());
    EXPECT_TRUE(p->cottonPieceItem->activeSelf());  // the cotton stays in the ear
}

TEST_F(LevelTest, TheNeedleListedTwiceIsShownAgainOnItsSecondTurn) {
    BootLevel();
    game::LevelManager* lm = level();
    game::Patient* p = CurrentPatient();
    FakeMissionGame* sewing = StandInFor(lm->sewingWoundGame->FindChild("NeedleControler"));
    // The same object is listed twice. Being hidden after its first turn must not keep it hidden
    // on its second.
    SetMissions({p->needleItem.get(), lm->sewingWoundGame.get(), p->needleItem.get()});
    StartTreatment();
    lm->FinishedUsingItem();
    h.Advance(0.8);
    EXPECT_FALSE(p->needleItem->activeSelf());
    EXPECT_EQ(sewing->starts, 1);
    lm->FinishedUsingItem();
    // A short wait is enough, because the sewing is a mini-game and hands over at once.
    h.Advance(0.2);
    EXPECT_EQ(lm->currentMissionItemIndex, 2);
    EXPECT_TRUE(p->needleItem->activeSelf());
}

TEST_F(LevelTest, EachKindOfMissionIsStartedTheWayItsNameSays) {
    BootLevel();
    game::LevelManager* lm = level();
    game::Patient* p = CurrentPatient();
    FakeMissionGame* clamp = StandInFor(p->clampItem.get());
    FakeMissionGame* spray = StandInFor(p->tickRemovalBottle.get());
    FakeMissionGame* plate = StandInFor(lm->rendgenItem.get());
    // The list runs through different ways of starting a mission: drop zone, bottle, plate, two
    // trays and thermometer.
    SetMissions({p->clampItem.get(), p->tickRemovalBottle.get(), lm->rendgenItem.get(), lm->plastersScrollRect.get(),
                 lm->foodScrollRect.get(), p->thermometerItem.get()});
    // A leftover count, put here so that the later check for 0 can tell a reset from a value that
    // was never touched.
    game::LevelManager::plastersPasted = 3;
    StartTreatment();
    EXPECT_TRUE(p->removedCreatures->activeSelf());  // the clamp's drop zone
    EXPECT_EQ(p->removedCreatures->Parent(), p->notAnimatedObjectsHolder.get());
    EXPECT_EQ(clamp->starts, 1);

    // Ends the current mission and waits for the next. Showing the doctor's menu first suits
    // missions that open a menu of their own, and 0.8 s also covers the delay after an ordinary
    // item.
    auto next = [&] {
        lm->menuManager->ShowMenu(lm->doctorMenu.get());
        lm->FinishedUsingItem();
        h.Advance(0.8);
    };
    next();
    // The drop zone belongs to the clamp's mission and has to go away with it.
    EXPECT_FALSE(p->removedCreatures->activeSelf());
    EXPECT_EQ(spray->starts, 1);
    EXPECT_EQ(p->tickRemovalBottle->Parent(), p->notAnimatedObjectsHolder.get());
    next();
    EXPECT_EQ(plate->starts, 1);
    EXPECT_EQ(StateOf(lm->rendgenItem.get()), "RendgenIdle");
    next();
    EXPECT_EQ(game::LevelManager::plastersPasted, 0);
    EXPECT_FALSE(lm->itemsProgressbar->activeSelf());
    // The two trays exclude each other: the plaster plate is shown only for the plasters and the
    // food plate only for the food.
    EXPECT_TRUE(lm->plastersPlateHolder->activeSelf());
    EXPECT_FALSE(lm->foodPlateHolder->activeSelf());
    next();
    EXPECT_TRUE(lm->foodPlateHolder->activeSelf());
    EXPECT_FALSE(lm->plastersPlateHolder->activeSelf());
    next();
    GameObject* frame = p->thermometerProgressBar->Parent();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(frame->Parent(), p->notAnimatedObjectsHolder.get());
}

TEST_F(LevelTest, FillProgressBarEndsTheMissionOnlyWhenTheBarIsFull) {
    BootLevel();
    game::LevelManager* lm = level();
    SetMissions({CurrentPatient()->shawingItem.get(), lm->craneGame.get()});
    StartTreatment();
    // The amounts expected below are sums from an empty bar, so any other start would make them
    // meaningless.
    ASSERT_FLOAT_EQ(ItemsFill(), 0);

    // A quarter four times from an empty bar: the fourth ends the mission.
    const float afterEach[] = {0.26f, 0.52f, 0.78f};
    // A request for 0.25 moves the bar by 0.26, so three of them leave it at 0.78.
    for (float expected : afterEach) {
        lm->FillProgressBarForAmount(0.25f);
        h.Advance(0.5);
        EXPECT_NEAR(ItemsFill(), expected, 1e-3);
        // Waits on well after the bar has stopped, to show that a partly filled bar neither hides
        // nor ends the mission later.
        h.Advance(1.2);
        EXPECT_EQ(lm->currentMissionItemIndex, 0);
        EXPECT_TRUE(lm->itemsProgressbar->activeSelf());
    }
    lm->FillProgressBarForAmount(0.25f);
    h.Advance(0.45);
    // A fourth step of 0.26 would reach 1.04, but the bar stops at 0.98 and that counts as full.
    EXPECT_NEAR(ItemsFill(), 0.98f, 1e-3);
    // The end comes in two stages: the bar is already hidden 0.45 s after the call, while the
    // index changes only during the wait below.
    EXPECT_FALSE(lm->itemsProgressbar->activeSelf());
    EXPECT_EQ(lm->currentMissionItemIndex, 0);
    h.Advance(1.0 + 0.6);
    EXPECT_EQ(lm->currentMissionItemIndex, 1);
}

TEST_F(LevelTest, FillProgressBarFromHalfwayGoesOnAndAFullAmountEnds) {
    BootLevel();
    game::LevelManager* lm = level();
    SetMissions({CurrentPatient()->shawingItem.get(), lm->craneGame.get()});
    StartTreatment();
    // Written straight into the image, so the fill has to start from what the bar shows and not
    // from a count of earlier calls.
    lm->itemsProgressbar->Child(0)->GetComponent<engine::Image>()->fillAmount = 0.5f;
    lm->FillProgressBarForAmount(0.25f);
    h.Advance(2.5);
    // 0.5 plus the step of 0.26. The bar is not full, so the mission goes on even after 2.5 s.
    EXPECT_NEAR(ItemsFill(), 0.76f, 1e-3);
    EXPECT_EQ(lm->currentMissionItemIndex, 0);

    // From 0.76 a full amount would go far beyond the end, yet the bar stops at the same 0.98 and
    // the mission ends.
    lm->FillProgressBarForAmount(1);
    h.Advance(0.5);
    EXPECT_NEAR(ItemsFill(), 0.98f, 1e-3);
    h.Advance(1.6);
    EXPECT_EQ(lm->currentMissionItemIndex, 1);
}

TEST_F(LevelTest, IceBagSpoonAndNoseDropsLowerTheThermometerBeforeTheNextMission) {
    BootLevel();
    game::LevelManager* lm = level();
    game::Patient* p = CurrentPatient();
    SetMissions({p->iceBag.get(), lm->craneGame.get()});
    StartTreatment();
    auto* thermo = p->thermometerProgressBar->GetComponent<engine::Image>();
    // Starts from a full thermometer, so the drop can be read directly: 1 - 0.2 = 0.8.
    thermo->fillAmount = 1;
    lm->FinishedUsingItem();
    h.Advance(1.4);
    EXPECT_NEAR(thermo->fillAmount, 0.8f, 1e-3);
    EXPECT_EQ(lm->currentMissionItemIndex, 0);  // still waiting its 1.5 s
    // 2.2 s since the item was finished: the 1.5 s of lowering plus 0.7 s for the usual change of
    // mission.
    h.Advance(0.8);
    EXPECT_EQ(lm->currentMissionItemIndex, 1);
}

TEST_F(LevelTest, APressedTrayPieceMakesOnePieceAtTheFingerAndAStrayPressForgetsIt) {
    BootLevel();
    game::LevelManager* lm = level();
    // A new piece becomes a child of the doctor's menu, so comparing with this count shows whether
    // one was made.
    const int children = lm->doctorMenu->ChildCount();
    lm->CreatePlaster();  // nothing pressed on the tray: nothing made
    EXPECT_EQ(lm->doctorMenu->ChildCount(), children);

    engine::SpriteRef piece = engine::SpriteLibrary::Global().Find("injury_3");
    lm->clickedPlasterImage = piece;
    h.Down(engine::Vec2{200, 300});   // the finger is here (on the wall) when the tray asks for a piece
    lm->clickedPlasterImage = piece;  // (the press itself selected nothing and cleared it)
    lm->CreatePlaster();
    EXPECT_EQ(lm->doctorMenu->ChildCount(), children + 1);
    // The newest child is the last one.
    GameObject* made = lm->doctorMenu->Child(lm->doctorMenu->ChildCount() - 1);
    EXPECT_EQ(made->name, "Plaster");
    EXPECT_EQ(made->GetComponent<engine::Image>()->sprite, piece);
    EXPECT_EQ(made->localScale(), (engine::Vec3{1, 1, 1}));
    // The finger at (200, 300) is 440 pixels left of the centre (640, 360) and 60 above it. World
    // y grows upward, and 72 pixels make one unit, hence -440 / 72 and 60 / 72.
    EXPECT_LT(engine::Vec2::Distance(made->position().xy(), engine::Vec2{-440 / 72.f, 60 / 72.f}), 1e-4f);
    // Making a piece uses up the selection, so one press cannot make two.
    EXPECT_FALSE(lm->clickedPlasterImage);
    // Only the tray the piece came from stops scrolling. The food tray is left alone.
    EXPECT_FALSE(lm->plastersScrollRect->GetComponent<engine::ScrollRect>()->enabled());
    EXPECT_TRUE(lm->foodScrollRect->GetComponent<engine::ScrollRect>()->enabled());
    h.Up();

    // A press that selects nothing forgets the pressed piece.
    lm->clickedPlasterImage = piece;
    h.Press(engine::Vec2{200, 300});  // on the reception's wall: pictures, no button
    EXPECT_FALSE(lm->clickedPlasterImage);
    // CreateFood reads the same selection as CreatePlaster, so after the stray press it finds
    // nothing and makes nothing.
    lm->CreateFood();
    EXPECT_EQ(lm->doctorMenu->ChildCount(), children + 1);
}

// ------------------------------------------------------------- the high five

// An edited save at the top of the int range: the high five keeps the count there.
TEST_F(LevelTest, HighFiveAtTheLargestCountKeepsIt) {
    BootLevel();
    // The running count and the saved one are set together, as both are checked afterwards. Adding
    // one to INT_MAX would overflow a signed int, so the count must stay where it is.
    GlobalVariables::numberOfStars = INT_MAX;
    PlayerPrefs::SetInt("StarsNumber", INT_MAX);
    game::LevelManager* lm = level();
    CureCurrentPatient();
    h.Press(h.ScreenPointOf(HandButton(CurrentPatient())));
    // The number shown to the player must hold at the maximum too, and not just the stored one.
    EXPECT_EQ(lm->starsNumberEndHolder->GetComponent<engine::Text>()->text, std::to_string(INT_MAX));
    ASSERT_TRUE(WaitForReception());
    EXPECT_EQ(GlobalVariables::numberOfStars, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), INT_MAX);
}

TEST_F(LevelTest, HighFiveAtFourStarsUnlocksHospitalTwo) {
    BootLevel();
    GlobalVariables::numberOfStars = 4;
    PlayerPrefs::SetInt("StarsNumber", 4);
    game::LevelManager* lm = level();
    CureCurrentPatient();
    game::Patient* p = CurrentPatient();
    GameObject* button = HandButton(p);
    // The button is needed for its place on the screen, so a missing or hidden one ends the test
    // here.
    ASSERT_TRUE(button && button->activeInHierarchy());

    h.Press(h.ScreenPointOf(button));
    // The button locks with the press itself, and the star count shown is already the new one.
    EXPECT_FALSE(Interactable(button));
    EXPECT_EQ(lm->starsNumberEndHolder->GetComponent<engine::Text>()->text, "5");
    EXPECT_EQ(StateOf(lm->starAnimationHolder.get()), "StarAquired");
    EXPECT_EQ(Plays("highFive"), 1);
    h.Advance(0.5);
    h.Press(h.ScreenPointOf(button));  // a second press within the second finds it disabled
    // 1.1 s after the first press, just past the second during which the button is disabled.
    h.Advance(0.6);
    EXPECT_TRUE(Interactable(button));
    lm->HighFivePressed();  // and a press after it gives no second star either

    ASSERT_TRUE(WaitForReception());
    EXPECT_EQ(StateOf(lm->newHospitalUnlockedAnimationHolder->Child(0)), "NewHospitalUnlockedAnimation");
    // Two presses and one direct call add up to a single star: 4 + 1 = 5.
    EXPECT_EQ(GlobalVariables::numberOfStars, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), 5);
    // An unlocked hospital has a name stored under its key. The one after it keeps "0", so a
    // single high five opens no more than one.
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica2"), "Livada");
    EXPECT_EQ(PlayerPrefs::GetString("OtkljucanaBolnica3"), "0");
    EXPECT_EQ(GlobalVariables::patientsDone, 1);
    EXPECT_FALSE(p->highfiveHand->activeSelf());
    EXPECT_EQ(lm->menuManager->currentMenu->gameObject(), lm->patientMenu.get());
    EXPECT_EQ(Plays("highFive"), 1);
}

TEST_F(LevelTest, HighFiveWithoutANewHospitalPlaysNoUnlock) {
    BootLevel();
    // Going from 7 to 8 reaches no new hospital, so the unlock animation must stay idle while the
    // star is still given.
    GlobalVariables::numberOfStars = 7;
    game::LevelManager* lm = level();
    CureCurrentPatient();
    lm->HighFivePressed();
    ASSERT_TRUE(WaitForReception());
    EXPECT_EQ(StateOf(lm->newHospitalUnlockedAnimationHolder->Child(0)), "NewHospitalIdleAnimation");
    EXPECT_EQ(GlobalVariables::numberOfStars, 8);
}

TEST_F(LevelTest, HighFiveWhileAPopUpIsOpenDoesNothing) {
    BootLevel();
    game::LevelManager* lm = level();
    CureCurrentPatient();
    lm->menuManager->ShowPopUpMenu(lm->menuManager->disabledObjects[2].get());
    h.Press(h.ScreenPointOf(HandButton(CurrentPatient())));
    // The press goes through the screen and this call goes straight to the handler, so the handler
    // itself must refuse while a pop-up is open.
    lm->HighFivePressed();
    // Long enough for a wrongly accepted high five to show up in the star and patient counts.
    h.Advance(5);
    EXPECT_TRUE(CurrentPatient()->highfiveHand->activeSelf());
    EXPECT_EQ(GlobalVariables::numberOfStars, 0);
    EXPECT_EQ(GlobalVariables::patientsDone, 0);
    EXPECT_TRUE(lm->InTreatment());
}

// ------------------------------------------------------------- the bonus star

struct BonusCase {
    const char* what;
    // Patients finished before this one, so 2 makes the current patient the third.
    int patientsBefore;
    bool rewardedVideos;
    // Used only when waits is true. The cases without an offer have None.
    enum Answer { None, Accept, Decline, BackKey } answer;
    bool waits;
    // Counted from zero: one star for the high five and one more for an accepted offer.
    int starsAfter;
};

class BonusOffer : public LevelTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusOffer, TheThirdPatientWaitsForTheAnswerAndNeverForEver) {
    const BonusCase c = GetParam();
    BootLevel();
    GlobalVariables::patientsDone = c.patientsBefore;
    // In test mode the host has no rewarded videos; out of it, a video ends at once.
    game::Constant::instance->isTest = !c.rewardedVideos;
    game::LevelManager* lm = level();
    CureCurrentPatient();
    lm->HighFivePressed();
    // The offer comes some time after the high five, so whether it is open is first checked here.
    h.Advance(2.2);

    GameObject* popup = lm->bonusStarPopup.get();
    EXPECT_EQ(lm->bonusPopupActive, c.waits);
    EXPECT_EQ(popup->activeSelf(), c.waits);
    if (c.waits) {
        // Nobody answers for 5 s, and the patient must still be in treatment: the offer has no
        // time limit of its own.
        h.Advance(5);
        EXPECT_TRUE(lm->InTreatment()) << "the patient waits while the offer is open";
        EXPECT_TRUE(lm->menuManager->popupOpened);
        if (c.answer == BonusCase::Accept) lm->AcceptBonusStarOffer();
        if (c.answer == BonusCase::Decline) lm->DontWantToWatchVideoForStar();
        if (c.answer == BonusCase::BackKey) h.BackKey();
        // A refusal closes the offer at once; an acceptance when the video has been watched
        // (the desktop host plays a two-second stand-in).
        h.Advance(c.answer == BonusCase::Accept ? 2.5 : 0.1);
        EXPECT_FALSE(lm->bonusPopupActive);
    }
    // Whatever the answer was, and also without an offer, the level has to get back to the
    // reception.
    ASSERT_TRUE(WaitForReception(8));
    h.Advance(1.3);  // a pop-up takes 1.2 s to close
    EXPECT_FALSE(popup->activeSelf());
    // The promise of an extra star must be used up by now, or it could carry over to the next
    // patient.
    EXPECT_FALSE(lm->rewardPlayerWithOneStar);
    EXPECT_EQ(GlobalVariables::numberOfStars, c.starsAfter);
    // The saved count has to match the running one, or the bonus star would be gone at the next
    // start.
    EXPECT_EQ(PlayerPrefs::GetInt("StarsNumber"), c.starsAfter);
}

// The offer is expected for the third and the sixth patient, but not for the first two, nor for
// the third when there are no videos.
INSTANTIATE_TEST_SUITE_P(HighFive, BonusOffer,
                         ::testing::Values(BonusCase{"first", 0, true, BonusCase::None, false, 1},
                                           BonusCase{"second", 1, true, BonusCase::None, false, 1},
                                           BonusCase{"thirdAccepts", 2, true, BonusCase::Accept, true, 2},
                                           BonusCase{"thirdDeclines", 2, true, BonusCase::Decline, true, 1},
                                           BonusCase{"thirdClosesWithBack", 2, true, BonusCase::BackKey, true, 1},
                                           BonusCase{"thirdWithoutVideos", 2, false, BonusCase::None, false, 1},
                                           BonusCase{"sixth", 5, true, BonusCase::Accept, true, 2}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(LevelTest, AcceptingTwiceGivesOneBonusStar) {
    BootLevel();
    GlobalVariables::patientsDone = 2;
    game::Constant::instance->isTest = false;
    game::LevelManager* lm = level();
    CureCurrentPatient();
    lm->HighFivePressed();
    h.Advance(2.2);
    // The two calls below test something only while the offer is open.
    ASSERT_TRUE(lm->bonusPopupActive);
    lm->AcceptBonusStarOffer();
    // Comes before the video has ended, so both acceptances fall on the same offer. The total must
    // be 1 + 1 = 2 and not 3.
    lm->AcceptBonusStarOffer();
    ASSERT_TRUE(WaitForReception(8));
    EXPECT_EQ(GlobalVariables::numberOfStars, 2);
}

// ------------------------------------------------------------- leaving the level

TEST_F(LevelTest, LeavingInTheMiddleOfAMissionAndComingBackStartsCleanly) {
    BootLevel();
    // Left while the thermometer mission is running, so nothing of it has been finished or tidied
    // up.
    SetMissions({CurrentPatient()->thermometerItem.get()});
    StartTreatment();
    ASSERT_TRUE(level()->InTreatment());

    engine::SceneManager::LoadScene("MainScene");
    h.Frame();
    // There must be no level controller between the two visits. One that stayed behind would pass
    // its state on to the next.
    EXPECT_EQ(level(), nullptr);

    engine::SceneManager::LoadScene("LevelScene");
    h.Frame();
    h.Frame();
    // Fetched again, since the controller of the first visit went away with its scene.
    game::LevelManager* lm = level();
    ASSERT_NE(lm, nullptr);
    EXPECT_FALSE(lm->InTreatment());
    EXPECT_EQ(lm->patient->name, "Patient");
    FakeMissionGame* crane = StandInFor(lm->craneGame.get());
    SetMissions({lm->craneGame.get()});
    StartTreatment();
    EXPECT_EQ(crane->starts, 1);
}

}  // namespace
}  // namespace treattest
