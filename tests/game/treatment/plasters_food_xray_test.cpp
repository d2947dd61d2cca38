// Plasters stuck on shaved wounds, food fed to the patient and the X-ray plate that finds
// the fracture. The trays are tested on the small stand-in level, whose patient has two
// wounds set apart at known points; the X-ray plate on the real level; then a patient's
// missions played through on the real level.
#include "content/prefabs/PlastersFood.h"
#include "content/prefabs/Rendgen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Physics2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/LevelFixture.h"
#include "game/SmallLevelFixture.h"
#include "game/TreatmentPlay.h"
#include "game/treatment/Plaster.h"
#include "game/treatment/Rendgen.h"

namespace treattest {
namespace {

using engine::GameObject;
using engine::Vec2;

// Places on the fixture's patient and doctor menu (local canvas units from the centre, y up).
const Vec2 kWoundsAt[] = {{-220, 120}, {220, 120}};
constexpr Vec2 kTrayAt{0, -270};
constexpr Vec2 kNowhere{-420, -40};  // neither wound nor mouth

// Tests on the small level with both trays added. SetUp just stores the two decorating hooks, so
// they have to be in place before a test calls BootLevel, and objects such as the wounds can be
// looked up after that call.
struct TrayTest : SmallLevelTest {
    void SetUp() override {
        SmallLevelTest::SetUp();
        options.decoratePatient = [](GameObject* t, game::Patient& p) {
            for (Vec2 at : kWoundsAt) {
                GameObject* w = GameObject::CreateUI("ShawedWound", t, {90, 70});
                w->SetAnchoredPosition(at);
                // The two wounds are tilted differently, 12 degrees on the left and -8 on the
                // right, so a plaster that merely kept its own upright angle would fail the
                // rotation check.
                w->SetLocalRotation(at.x < 0 ? 12.f : -8.f);
                w->AddComponent<engine::BoxCollider2D>()->size = {90, 70};
            }
            p.mouth->GetComponent<engine::Animator>()->AddState("MouthChew",
                                                                engine::ClipBuilder("MouthChew", 0.5f).Build());
        };
        options.decorateLevel = [](game::LevelManager& lm) {
            GameObject* menu = lm.doctorMenu.get();
            // Both trays stand at the same point, so a test that uses the second after the first
            // has to hide the first plate.
            const content::Tray plasters = content::PlastersTray(menu, kTrayAt);
            const content::Tray foods = content::FoodTray(menu, kTrayAt);
            lm.plastersPlateHolder = plasters.plate;
            lm.plastersScrollRect = plasters.scroll;
            lm.foodPlateHolder = foods.plate;
            lm.foodScrollRect = foods.scroll;
            lm.plaster = content::FollowingPlaster();
            lm.food = content::FollowingFood();
        };
    }

    void StartWith(GameObject* mission) {
        // The crane game follows as a second mission, so the end of the tested one shows as
        // currentMissionItemIndex going from 0 to 1 while the treatment still has something to do.
        SetMissions({mission, level()->craneGame.get()});
        StartTreatment();
    }
    // Pieces are counted from 0 while their sprites are numbered from 1: piece 2 is
    // item_plaster_3.
    GameObject* TrayPiece(const GameObject* tray, int k) const { return tray->FindChild("Content")->Child(k); }
    // Presses a tray piece and carries what it makes to a point, holding on there.
    GameObject* CarryFromTray(const GameObject* tray, int k, Vec2 toLocal) {
        GameObject* menu = level()->doctorMenu.get();
        // A new piece is recognised by the menu's child count going up, and is then the last
        // child. If the press makes nothing, the result is null, though the finger still moves.
        // The finger is left down, so the caller has to lift it.
        const int before = menu->ChildCount();
        h.Down(h.ScreenPointOf(TrayPiece(tray, k)));
        GameObject* made = menu->ChildCount() > before ? menu->Child(menu->ChildCount() - 1) : nullptr;
        h.MoveTo(ScreenOfLocal(toLocal), 0.25);
        h.Advance(0.3);  // the piece catches up with the finger
        return made;
    }
    static bool ScrollOn(const engine::Handle<GameObject>& tray) {
        return tray->GetComponent<engine::ScrollRect>()->enabled();
    }
};

// Both names are accepted because a wound is renamed when a plaster sticks to it. Only direct
// children of the patient are looked at, in child order, so on the small level the result lines up
// with kWoundsAt.
std::vector<GameObject*> WoundsOf(const game::Patient* p) {
    std::vector<GameObject*> out;
    GameObject* body = p->gameObject();
    for (int i = 0; i < body->ChildCount(); ++i)
        if (GameObject* c = body->Child(i); c->name == "ShawedWound" || c->name == "WoundFixed") out.push_back(c);
    return out;
}

// ------------------------------------------------------------------ plasters

TEST_F(TrayTest, APressedPlasterFollowsTheFingerAndSticksOnTheWoundItTouches) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->plastersScrollRect.get());
    EXPECT_TRUE(lm->plastersPlateHolder->activeSelf());
    EXPECT_EQ(game::LevelManager::plastersPasted, 0);
    // Collected before any plaster is used. The pointers stay good when a wound is renamed, which
    // lets the test watch the name change on the same object.
    const auto wounds = WoundsOf(CurrentPatient());
    ASSERT_EQ(wounds.size(), 2u);

    GameObject* menu = lm->doctorMenu.get();
    const int before = menu->ChildCount();
    h.Down(h.ScreenPointOf(TrayPiece(lm->plastersScrollRect.get(), 2)));
    ASSERT_EQ(menu->ChildCount(), before + 1);
    // The old child count is the index of the new last child. A handle is kept so that the test
    // can later ask whether the piece still exists.
    engine::Handle<GameObject> piece = menu->Child(before);
    EXPECT_EQ(piece->GetComponent<engine::Image>()->sprite->name, "item_plaster_3");
    EXPECT_TRUE(piece->GetComponent<game::Plaster>()->createdPlaster);
    // The tray's scrolling is off while a piece is carried, so the drag moves the piece and not
    // the tray. It comes back when the finger lifts, which the last line of this test checks.
    EXPECT_FALSE(ScrollOn(lm->plastersScrollRect));
    EXPECT_FALSE(lm->clickedPlasterImage);

    h.MoveTo(ScreenOfLocal(kWoundsAt[0]), 0.25);
    // The piece trails behind the finger, so the touch may come some time after the move has
    // ended; up to one second is allowed.
    ASSERT_TRUE(h.RunUntil([&] { return wounds[0]->name == "WoundFixed"; }, 1));
    EXPECT_EQ(piece->Parent(), wounds[0]);
    // createdPlaster is true while the piece follows the finger and turns false once it sticks.
    // That is why the finger can move on below without taking the plaster along.
    EXPECT_FALSE(piece->GetComponent<game::Plaster>()->createdPlaster);
    EXPECT_FLOAT_EQ(piece->rotation(), wounds[0]->rotation());
    EXPECT_EQ(Plays("plaster"), 1);
    EXPECT_EQ(game::LevelManager::plastersPasted, 1);
    h.MoveTo(ScreenOfLocal(kNowhere), 0.2);  // the finger goes on; the plaster stays
    h.Up();
    h.Advance(0.5);
    ASSERT_TRUE(piece);
    EXPECT_LT(Vec2::Distance(piece->position().xy(), wounds[0]->position().xy()), 1e-4f);
    EXPECT_TRUE(ScrollOn(lm->plastersScrollRect));
}

// The settings button serves as the clock here: it stops being interactable when the mission's end
// begins, and the time from the second touch to that moment is measured.
TEST_F(TrayTest, TheSecondPlasterEndsTheMissionSevenTenthsOfASecondAfterItTouches) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->plastersScrollRect.get());
    const auto wounds = WoundsOf(CurrentPatient());
    CarryFromTray(lm->plastersScrollRect.get(), 0, kWoundsAt[0]);
    h.Up();
    // The treatment's start also blocks the settings button. Without this wait and the check after
    // it, the later wait for a blocked button could be met at once and measure nothing.
    h.Advance(1);  // the settings button is free again after the treatment's start
    ASSERT_TRUE(Interactable(lm->settingsButton.get()));

    // The piece is first brought to 150 units below the second wound, at (220, -30), clear of the
    // wound's half height of 35. It catches up there, so the last short move gives a sharp moment
    // of touch.
    CarryFromTray(lm->plastersScrollRect.get(), 4, {kWoundsAt[1].x, kWoundsAt[1].y - 150});
    h.MoveTo(ScreenOfLocal(kWoundsAt[1]), 0.1);
    ASSERT_TRUE(h.RunUntil([&] { return game::LevelManager::plastersPasted == 2; }, 1));
    const double touched = engine::Time::time;
    h.Up();
    h.RunUntil([&] { return !Interactable(lm->settingsButton.get()); }, 2);  // the mission's end begins
    EXPECT_NEAR(engine::Time::time - touched, 0.7, 0.04);
    // Time for the level to move on to the next mission before the index is read.
    h.Advance(0.6);
    EXPECT_EQ(lm->currentMissionItemIndex, 1);
    EXPECT_FALSE(lm->plastersScrollRect->activeSelf());
    // The plasters stay on the patient.
    for (GameObject* w : wounds) EXPECT_EQ(w->ChildCount(), 1);
}

TEST_F(TrayTest, APlasterOnAFixedWoundOrOnBareSkinIsGoneWhenTheFingerLifts) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->plastersScrollRect.get());
    const auto wounds = WoundsOf(CurrentPatient());
    CarryFromTray(lm->plastersScrollRect.get(), 1, kWoundsAt[0]);
    h.Up();
    ASSERT_EQ(wounds[0]->name, "WoundFixed");

    // The first target is the wound that already has its plaster, the second is bare skin. Neither
    // may take the piece.
    for (Vec2 to : {kWoundsAt[0], kNowhere}) {
        engine::Handle<GameObject> piece = CarryFromTray(lm->plastersScrollRect.get(), 3, to);
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->GetComponent<game::Plaster>()->createdPlaster);
        h.Up();
        // The piece is gone by the next frame, and its handle then tests false.
        h.Frame();
        EXPECT_FALSE(piece);
        EXPECT_TRUE(ScrollOn(lm->plastersScrollRect));
    }
    EXPECT_EQ(game::LevelManager::plastersPasted, 1);
    EXPECT_EQ(Plays("plaster"), 1);
    EXPECT_EQ(wounds[0]->ChildCount(), 1);
    // Two seconds is well beyond the 0.7 s between the second plaster and the mission's end, so a
    // plaster counted by mistake would have moved the index by now.
    h.Advance(2);
    EXPECT_EQ(lm->currentMissionItemIndex, 0);
}

TEST_F(TrayTest, APressBesideThePiecesMakesNothing) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->plastersScrollRect.get());
    GameObject* menu = lm->doctorMenu.get();
    const int before = menu->ChildCount();
    // Called directly, without a press on a piece before it, so there is no clicked picture to
    // make a plaster from.
    lm->CreatePlaster();                     // no piece pressed
    h.Press(ScreenOfLocal({0, -270 + 80}));  // on the tray's rim, between no pieces
    EXPECT_EQ(menu->ChildCount(), before);
    EXPECT_TRUE(ScrollOn(lm->plastersScrollRect));
}

// ------------------------------------------------------------------ food

TEST_F(TrayTest, FourBitesFillTheBarAndAFifthPieceIsNotEaten) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->foodScrollRect.get());
    EXPECT_TRUE(lm->foodPlateHolder->activeSelf());
    EXPECT_FALSE(lm->plastersPlateHolder->activeSelf());
    EXPECT_TRUE(lm->itemsProgressbar->activeSelf());  // the bites fill a bar the child can see
    GameObject* mouth = CurrentPatient()->mouth.get();

    // A bite is worth 0.26 of the bar: 0.26, 0.52 and 0.78 after three. The fourth would make
    // 1.04, but the bar stops at 0.98 and counts as full, so the fifth piece is carried to the
    // mouth and refused.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        engine::Handle<GameObject> piece = CarryFromTray(lm->foodScrollRect.get(), k, kMouthAt);
        ASSERT_TRUE(piece);
        auto* food = piece->GetComponent<game::Plaster>();
        if (k < 4) {
            EXPECT_TRUE(food->Eaten());
            EXPECT_EQ(StateOf(piece.get()), "FoodEaten");
            EXPECT_EQ(StateOf(mouth), "MouthChew");
            EXPECT_EQ(Plays("chewing"), k + 1);
        } else {
            EXPECT_FALSE(food->Eaten());  // the bar is full
            EXPECT_EQ(Plays("chewing"), 4);
        }
        h.Up();
        h.Frame();
        EXPECT_FALSE(piece);  // food let go anywhere is gone
        EXPECT_TRUE(ScrollOn(lm->foodScrollRect));
        if (k < 3) {
            h.Advance(0.5);
            EXPECT_NEAR(ItemsFill(), 0.26f * float(k + 1), 0.021f);
        } else if (k == 3) {
            // This wait is kept short so that the fifth piece can still be taken from the tray
            // before the mission closes.
            h.Advance(0.4);
            EXPECT_GE(ItemsFill(), 0.97f);
        }
    }
    EXPECT_NEAR(ItemsFill(), 0.98f, 1e-3f);
    h.Advance(1.5);
    EXPECT_EQ(lm->currentMissionItemIndex, 1);
}

// The piece is carried to the mouth, away and back again without lifting the finger. One chewing
// sound and a fill of 0.26, not 0.52, show that the second visit counted for nothing.
TEST_F(TrayTest, APieceOfFoodIsEatenOnceHoweverOftenItVisitsTheMouth) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->foodScrollRect.get());
    engine::Handle<GameObject> piece = CarryFromTray(lm->foodScrollRect.get(), 0, kMouthAt);
    ASSERT_TRUE(piece && piece->GetComponent<game::Plaster>()->Eaten());
    h.MoveTo(ScreenOfLocal(kNowhere), 0.2);
    h.Advance(0.3);
    h.MoveTo(ScreenOfLocal(kMouthAt), 0.2);
    h.Advance(0.3);
    EXPECT_EQ(Plays("chewing"), 1);
    h.Up();
    h.Advance(1);
    EXPECT_NEAR(ItemsFill(), 0.26f, 1e-3f);
}

TEST_F(TrayTest, PlastersIgnoreTheMouthAndFoodIgnoresTheWounds) {
    BootLevel();
    game::LevelManager* lm = level();
    StartWith(lm->foodScrollRect.get());
    const auto wounds = WoundsOf(CurrentPatient());
    engine::Handle<GameObject> food = CarryFromTray(lm->foodScrollRect.get(), 2, kWoundsAt[0]);
    ASSERT_TRUE(food);
    // Food stays a child of the menu even over a wound, whereas a plaster that sticks becomes a
    // child of the wound.
    EXPECT_EQ(food->Parent(), lm->doctorMenu.get());
    EXPECT_EQ(wounds[0]->name, "ShawedWound");
    h.Up();

    lm->foodPlateHolder->SetActive(false);  // the plaster tray in its place, as its mission would show it
    lm->plastersPlateHolder->SetActive(true);
    lm->plastersScrollRect->SetActive(true);
    engine::Handle<GameObject> plaster = CarryFromTray(lm->plastersScrollRect.get(), 0, kMouthAt);
    ASSERT_TRUE(plaster);
    EXPECT_EQ(Plays("chewing"), 0);
    EXPECT_EQ(ItemsFill(), 0.f);
    h.Up();
    h.Frame();
    EXPECT_FALSE(plaster);
}

// ------------------------------------------------------------------ X-ray

// On the real level.
struct XRayTest : LevelTest {
    // The plate can be looked up only once the level is booted, and the missions have to be set
    // before the treatment starts. The three pointers below are null until this has run.
    void StartPlate() {
        BootLevel();
        plate = level()->rendgenItem.get();
        SetMissions({plate, level()->craneGame.get()});
        StartTreatment();
        rendgen = plate->GetComponent<game::Rendgen>();
        bones = plate->FindChild("Bones");
    }
    // The break on the X-ray's bones (which stand still on the screen).
    Vec2 FractureOnScreen() const {
        // The break is given in canvas units with y up, while screen y runs down, so the y offset
        // changes sign.
        return h.ScreenPointOf(bones) + Vec2{content::kFractureAt.x, -content::kFractureAt.y};
    }
    GameObject* plate = nullptr;
    GameObject* bones = nullptr;
    game::Rendgen* rendgen = nullptr;
};

TEST_F(XRayTest, ThePlateFollowsTheFingerWhileTheBonesStayStillOnTheScreen) {
    StartPlate();
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_EQ(StateOf(plate), "RendgenIdle");
    const Vec2 bonesOnScreen = h.ScreenPointOf(bones);
    // The break lies in the middle of the patient's left front leg, the bandage's place.
    EXPECT_LT(Vec2::Distance(FractureOnScreen(), ScreenOf(CurrentPatient()->bandagePlace.get())), 12.f);

    h.Down(h.ScreenPointOf(plate));
    EXPECT_TRUE(rendgen->holdingRendgen);
    for (Vec2 to : {Vec2{940, 560}, Vec2{800, 620}, Vec2{1000, 640}}) {  // below and right of the break
        h.MoveTo(to, 0.2);
        EXPECT_LT(Vec2::Distance(h.ScreenPointOf(plate), to), 0.01f);
        // The bones are a child of the plate, so they would travel with it unless moved back by
        // the same amount. This check holds them to their first place on the screen after each
        // move.
        EXPECT_LT(Vec2::Distance(h.ScreenPointOf(bones), bonesOnScreen), 0.01f);
    }
    h.Up();
    EXPECT_FALSE(rendgen->holdingRendgen);
    const Vec2 left = h.ScreenPointOf(plate);
    h.Press(Vec2{840, 110});  // a press elsewhere does not take the plate
    // The finger is already up again after the press, so this move drags nothing and the plate has
    // to stay exactly where it was left.
    h.MoveTo(Vec2{740, 260}, 0.2);
    EXPECT_EQ(h.ScreenPointOf(plate), left);
    EXPECT_FALSE(rendgen->brokenBoneFound);
}

TEST_F(XRayTest, ThePlateStopsTheMomentItCoversTheFractureAndTheMissionEndsASecondLater) {
    StartPlate();
    h.Down(h.ScreenPointOf(plate));
    const Vec2 fracture = FractureOnScreen();
    // Its window's centre (8 px above the plate's) slides onto the break.
    const Vec2 onto = fracture + Vec2{0, 8};
    // The plate starts 260 px to the right of the target, far enough for the fracture not to be
    // found yet.
    h.MoveTo(onto + Vec2{260, 0}, 0.2);
    ASSERT_FALSE(rendgen->brokenBoneFound);
    double found = -1;
    const Vec2 step{-10, 0};
    // Forty steps of 10 px cover 400 px, enough to cross the 260 px and go 140 px beyond. The flag
    // is read after each step, so the time of the find is known to within one step; -1 means not
    // found yet.
    for (int i = 0; i < 40 && found < 0; ++i) {
        h.Move(h.pointer() + step);
        if (rendgen->brokenBoneFound) found = engine::Time::time;
    }
    ASSERT_GE(found, 0);
    EXPECT_TRUE(h.LogContains("Pronadjen prelom!"));
    EXPECT_EQ(Plays("brokenBoneFound"), 1);
    // With its collider off the plate can no longer be taken, and the longer move below must not
    // shift it although the finger is still down.
    EXPECT_FALSE(plate->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(StateOf(plate), "RendgenFound");
    const Vec2 stoppedAt = h.ScreenPointOf(plate);
    EXPECT_LT(Vec2::Distance(stoppedAt, onto), 120.f);
    h.MoveTo(Vec2{940, 610}, 0.3);
    EXPECT_EQ(h.ScreenPointOf(plate), stoppedAt);
    h.Up();
    // The flag drops back to false when the plate's wait is over, so its fall marks the second
    // after the find. The further 0.6 s lets the level move to the next mission.
    h.RunUntil([&] { return !rendgen->brokenBoneFound; }, 2);
    EXPECT_NEAR(engine::Time::time - found, 1.0, 0.04);
    h.Advance(0.6);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
    EXPECT_EQ(Plays("brokenBoneFound"), 1);
}

TEST_F(XRayTest, ANewPatientsPlateStartsWhereTheFirstOneDid) {
    StartPlate();
    const Vec2 start = h.ScreenPointOf(plate);
    const Vec2 bonesOnScreen = h.ScreenPointOf(bones);
    h.Down(start);
    h.MoveTo(Vec2{900, 600}, 0.2);
    h.Up();
    // Called directly after a drag has moved the plate. It must bring back the plate and the bones
    // together, leave the collider on and the plate not held.
    rendgen->SetStartPosition();
    EXPECT_EQ(h.ScreenPointOf(plate), start);
    EXPECT_EQ(h.ScreenPointOf(bones), bonesOnScreen);
    EXPECT_TRUE(plate->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(rendgen->holdingRendgen);
}

// ------------------------------------------------------------------ the real level

using RealTrayTest = gametest::RealLevelTest;

// A null object or one without an animator gives an empty string, so a state comparison fails with
// a message instead of crashing.
std::string StateOf(const GameObject* obj) {
    auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentStateName() : std::string();
}

TEST_F(RealTrayTest, TwoPlastersOnTheSewnWoundsEndTheMissionSevenTenthsOfASecondAfterTheSecond) {
    // A fatal failure inside a helper leaves only that helper. The wrapper ends the test as well,
    // so nothing below runs on a level that did not open.
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    game::Patient* p = Current();
    GiveMissions({Level()->plastersScrollRect.get()});
    // The wounds as the needle leaves them: shaved, sewn and renamed.
    const auto wounds = gametest::ActiveNamed(p->shawingHolder.get(), "ShawingWound");
    ASSERT_EQ(wounds.size(), 2u);
    for (GameObject* w : wounds) {
        // The wounds are put into their sewn state by hand before the patient is opened, so the
        // plasters can be tested without playing the shaving and sewing missions first.
        w->name = "ShawedWound";
        w->GetComponent<engine::Image>()->color.a = 1;
        w->FindChild("Wound")->SetActive(false);
    }
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    game::LevelManager* lm = Level();
    EXPECT_TRUE(lm->plastersScrollRect->activeInHierarchy());
    GameObject* tray = lm->plastersScrollRect->FindChild("Content");
    ASSERT_GE(tray->ChildCount(), 6);

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // Pieces 2 and 3 are used, whose sprites are item_plaster_3 and item_plaster_4, the k + 3
        // expected below.
        h.Down(h.ScreenPointOf(tray->Child(k + 2)));
        // Frame by frame towards the wound, noting the frame the plaster touches it.
        const Vec2 from = h.pointer(), to = gametest::ScreenOfPosition(wounds[size_t(k)]);
        auto stuck = [&] { return wounds[size_t(k)]->name == "WoundFixed"; };
        // The way to the wound is cut into 18 equal steps and left as soon as the plaster sticks,
        // so the touch is timed when it happens and not at the end of a whole move.
        for (int i = 1; i <= 18 && !stuck(); ++i) h.Move(Vec2::Lerp(from, to, float(i) / 18));
        ASSERT_TRUE(h.RunUntil(stuck, 1));
        const double touched = engine::Time::time;
        h.MoveTo(Vec2{1000, 300}, 0.2);  // the finger goes on and lifts; the plaster stays
        h.Up();
        ASSERT_EQ(wounds[size_t(k)]->ChildCount(), 4) << "glow, sewn wound, fur, plaster";
        EXPECT_EQ(wounds[size_t(k)]->Child(3)->GetComponent<engine::Image>()->sprite->name,
                  "item_plaster_" + std::to_string(k + 3));
        if (k == 1) {
            // The plasters are the sole mission here, so its end is also the end of all items and
            // the log line can be used to time it: 1.2 s after the second touch.
            ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 3));
            // 0.7 s to the end of the mission, then the level's half-second wipe.
            EXPECT_NEAR(engine::Time::time - touched, 0.7 + 0.5, 0.05);
        }
    }
    EXPECT_EQ(game::LevelManager::plastersPasted, 2);
    EXPECT_FALSE(lm->plastersScrollRect->activeInHierarchy());
}

TEST_F(RealTrayTest, FourPiecesOfFoodFillTheBarAndTheFifthDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    game::Patient* p = Current();
    GiveMissions({Level()->foodScrollRect.get()});
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    game::LevelManager* lm = Level();
    EXPECT_TRUE(lm->itemsProgressbar->activeInHierarchy());
    gametest::Feed(h, *lm, *p, 4);
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthChew");
    // The bar fills gradually, so it has to come to rest before its value can be compared this
    // closely.
    SettleBar();
    EXPECT_NEAR(ItemsFill(), 0.98f, 1e-3f);
    // Four bites have filled the bar to 0.98; a fifth that counted would show up in the fill read
    // after this.
    gametest::Feed(h, *lm, *p, 1);
    SettleBar();
    EXPECT_NEAR(ItemsFill(), 0.98f, 1e-3f) << "the fifth piece is not eaten";
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 3));
}

TEST_F(RealTrayTest, TheXRayPlateStopsWhereItFindsTheFracture) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    GiveMissions({Level()->rendgenItem.get()});
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    GameObject* plate = Level()->rendgenItem.get();
    ASSERT_TRUE(plate->activeInHierarchy());
    EXPECT_EQ(StateOf(plate), "RendgenIdle");
    GameObject* bones = plate->FindChild("Bones");
    const Vec2 bonesOnScreen = h.ScreenPointOf(bones);
    // The break lies on the patient's left front leg.
    const Vec2 leg = h.ScreenPointOf(Current()->bandagePlace.get());
    EXPECT_LT(Vec2::Distance(gametest::ScreenOfPosition(plate->FindChild("Bones/BonesImage")), leg), 30.f);

    gametest::FindTheFracture(h, plate);
    // Read right after the find, because the flag is cleared again about a second later when the
    // mission ends.
    EXPECT_TRUE(plate->GetComponent<game::Rendgen>()->brokenBoneFound);
    EXPECT_EQ(StateOf(plate), "RendgenFound");
    h.Advance(0.7);  // the plate's little bounce is over
    EXPECT_LT(Vec2::Distance(h.ScreenPointOf(bones), bonesOnScreen), 0.01f) << "the bones stayed where they are";
    EXPECT_TRUE(h.LogContains("Pronadjen prelom!"));
    ASSERT_TRUE(h.RunUntil([&] { return h.LogContains("All items used!"); }, 3));
}

}  // namespace
}  // namespace treattest
