// Hold-over items (contact time while held fills the bar), the thermometer, and the
// pupils that follow the pointer.
#include <cmath>
#include <string>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Scene.h"
#include "game/LevelFixture.h"
#include "game/treatment/EyesFollow.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemDragScritp.h"

namespace treattest {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Shared setup for the hold tests. StartWith must come first, as item and hold are null until
// then. The wait at its end matters: contact made before the counters are cleared would be lost,
// and the timing sums below would be off.
struct HoldTest : LevelTest {
    void StartWith(GameObject* (*pick)(game::Patient&)) {
        BootLevel();
        item = pick(*CurrentPatient());
        SetMissions({item, level()->craneGame.get()});
        StartTreatment();
        h.Advance(0.7);  // the item's counters are cleared 0.6 s after it starts
        hold = item->GetComponent<game::HoldingItemOverItem>();
    }
    // A body place of the current patient ("LeftEye").
    GameObject* Place(const std::string& name) const {
        return CurrentPatient()->gameObject()->FindChild("Body/" + name);
    }
    // The seconds of contact a holding time (a share of the bar) stands for.
    double SecondsHeld(float share) const { return double(share) * hold->neededTime; }
    GameObject* item = nullptr;
    game::HoldingItemOverItem* hold = nullptr;
};

// As in the drag tests, these are function pointers for StartWith and the case tables, called once
// a patient exists. They hand out plain pointers that the tests do not own.
GameObject* PickEyeDrops(game::Patient& p) { return p.eyeDropsBottleItem.get(); }
GameObject* PickNoseDrops(game::Patient& p) { return p.noseDropsBottle.get(); }
GameObject* PickSpray(game::Patient& p) { return p.mouthSpray.get(); }
GameObject* PickLamp(game::Patient& p) { return p.earLamp.get(); }
GameObject* PickUltraSound(game::Patient& p) { return p.ultraSoundItem.get(); }
GameObject* PickCreme(game::Patient& p) { return p.cremeItem.get(); }
GameObject* PickCottonStick(game::Patient& p) { return p.cottonStickItem.get(); }
GameObject* PickAlcohol(game::Patient& p) { return p.alcoholCotonItem.get(); }
GameObject* PickThermometer(game::Patient& p) { return p.thermometerItem.get(); }

bool ImageOn(const GameObject* obj) { return obj->GetComponent<engine::Image>()->enabled(); }

// Treats one eye, lifts, then treats the other, so it also shows that progress made on the first
// eye outlives a release.
TEST_F(HoldTest, EyeDropsNeedBothEyesEachForHalfTheTime) {
    StartWith(PickEyeDrops);
    const double half = hold->neededTime / 2;  // seconds on each eye
    GrabAndMove(item, ScreenOf(Place("LeftEye")), 0.1);
    // The finger's way to the eye has already given some contact, so that is taken off the wait.
    // Stopping 0.06 s short and then adding 0.12 s puts the two checks 0.06 s before and 0.06 s
    // after the half-time mark.
    h.Advance(half - SecondsHeld(hold->holdingTimeItemOne) - 0.06);
    EXPECT_FALSE(hold->item1Done);
    EXPECT_GT(hold->holdingTimeItemOne, 0.45f);
    h.Advance(0.12);
    EXPECT_TRUE(hold->item1Done);
    // The log numbers the eyes 2 and 3, while the matching flags are item1Done and item2Done.
    EXPECT_TRUE(h.LogContains("Zavrseno drzanje item 2!"));
    EXPECT_NEAR(ItemsFill(), 0.5f, 1e-4);

    // Lifting after one eye does not end the item, and the other eye has had nothing.
    h.Up();
    // Two seconds would be ample for a report to reach the level, so an index of 0 means that none
    // was sent.
    h.Advance(2);
    EXPECT_EQ(level()->currentMissionItemIndex, 0);
    EXPECT_FLOAT_EQ(hold->holdingTimeItemTwo, 0);

    GrabAndMove(item, ScreenOf(Place("RightEye")), 0.1);
    h.Advance(half - SecondsHeld(hold->holdingTimeItemTwo) - 0.06);
    EXPECT_FALSE(hold->item2Done);
    // The bar shows the sum of both shares: 0.5 from the finished eye plus nearly 0.5 from this
    // one, hence above 0.95 just before the end.
    EXPECT_NEAR(ItemsFill(), hold->holdingTimeItemOne + hold->holdingTimeItemTwo, 1e-4);
    EXPECT_GT(ItemsFill(), 0.95f);
    h.Advance(0.12);
    EXPECT_TRUE(hold->item2Done);
    EXPECT_TRUE(h.LogContains("Zavrseno drzanje item 3!"));
    h.Up();
    h.Advance(1.8);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

TEST_F(HoldTest, ContactWithoutHoldingCountsNothing) {
    StartWith(PickEyeDrops);
    // The item is put on the eye without a finger on it.
    item->SetPosition(Place("LeftEye")->position());
    // Without this the drag would carry the item back to its rest, and the second of contact the
    // test depends on would not happen.
    item->GetComponent<game::ItemDragScritp>()->returnToStartPosition = false;
    h.Advance(1);
    EXPECT_FLOAT_EQ(hold->holdingTimeItemOne, 0);
    EXPECT_FALSE(hold->item1Done);
}

// The wounds number is the count the test must end up with: 4 uses the patient's own, 5 makes the
// test add a copy.
struct WoundCase {
    const char* what;
    GameObject* (*pick)(game::Patient&);
    int wounds;
};

class WoundRubbing : public HoldTest, public ::testing::WithParamInterface<WoundCase> {};

// Rubs the wounds one after another in a single hold and checks each just before and just after
// its share of the time. A wound that is not done stops the test, because the later ones build on
// it.
TEST_P(WoundRubbing, EachWoundNeedsItsShareOfTheTime) {
    const WoundCase c = GetParam();
    StartWith(c.pick);
    ASSERT_EQ(hold->wounds.size(), 4u);
    if (c.wounds == 5) {  // one more scratch, on the head, away from the four on the body
        GameObject* last = hold->wounds.back().get();
        GameObject* fifth = GameObject::Instantiate(last, last->Parent());
        // The copy is moved because left in place it would lie on top of the wound it was made
        // from, and one touch would meet both.
        fifth->SetAnchoredPosition({0, 190});
        hold->wounds.emplace_back(fifth);
    }
    ASSERT_EQ(int(hold->wounds.size()), c.wounds);
    // The case's name decides which sound is counted and whether the tips are checked, so a stick
    // case must keep "Stick" in its name.
    const bool stick = std::string(c.what).find("Stick") != std::string::npos;
    // The time is split by the number of wounds, so a fifth wound makes each share smaller: a
    // fifth of neededTime in place of a quarter.
    const double share = hold->neededTime / c.wounds;  // seconds on each wound
    Grab(item);
    for (int k = 0; k < c.wounds; ++k) {
        GameObject* wound = hold->wounds[size_t(k)].get();
        MoveHeldTo(ScreenOf(wound), 0.1);
        // The same bracket as for the eyes: contact from the move is subtracted, then the checks
        // fall 0.06 s before and after the share is full.
        h.Advance(share - SecondsHeld(hold->HoldingTime(k)) - 0.06);
        EXPECT_FALSE(hold->Done(k)) << "wound " << k;
        h.Advance(0.12);
        ASSERT_TRUE(hold->Done(k)) << "wound " << k;
        EXPECT_TRUE(h.LogContains("Zavrseno drzanje item " + std::to_string(k + 1) + "!"));
        EXPECT_EQ(wound->GetComponent<engine::Image>()->sprite->name, "FixedThornAndWound");
        EXPECT_FALSE(ImageOn(wound->Child(0)));
        // The effect has to end with the finished wound although the item is still held, so that
        // the next wound can start it afresh.
        EXPECT_FALSE(hold->droppingStarted);
        if (stick) {
            // The stick's tips darken for each of the first four wounds only.
            const float alpha = 0.25f * float(std::min(k + 1, 4));
            EXPECT_NEAR(item->Child(0)->GetComponent<engine::Image>()->color.a, alpha, 1e-4);
            EXPECT_NEAR(item->Child(1)->GetComponent<engine::Image>()->color.a, alpha, 1e-4);
        }
    }
    // Lower bounds, as leaving and touching a wound again may start and stop the sound more than
    // once per wound.
    EXPECT_GE(Plays(stick ? "rubbing" : "creme"), c.wounds);
    EXPECT_GE(Stops(stick ? "rubbing" : "creme"), c.wounds);
    h.Up();
    h.Advance(2);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(Items, WoundRubbing,
                         ::testing::Values(WoundCase{"CremeFour", PickCreme, 4}, WoundCase{"CremeFive", PickCreme, 5},
                                           WoundCase{"CottonStickFour", PickCottonStick, 4},
                                           WoundCase{"CottonStickFive", PickCottonStick, 5}),
                         [](const auto& param) { return std::string(param.param.what); });

// Two finished wounds complete this item, however many the list holds. The one sparkle object is
// moved to each of them in turn, so its position has to be read before the next wound is begun.
TEST_F(HoldTest, AlcoholCottonCleansTheFirstTwoWoundsWithASparkleEach) {
    StartWith(PickAlcohol);  // half its time on each wound
    GrabAndMove(item, ScreenOf(hold->wounds[0].get()), 0.1);
    for (int k = 0; k < 2; ++k) {
        MoveHeldTo(ScreenOf(hold->wounds[size_t(k)].get()), 0.1);
        // No earlier contact is subtracted here: only completion is tested, and a little too much
        // time does no harm.
        h.Advance(hold->neededTime / 2 + 0.06);
        ASSERT_TRUE(hold->Done(k));
        const Vec3 at = hold->wounds[size_t(k)]->position();
        // On the wound, as it was when it was done (the patient breathes: within a pixel).
        EXPECT_LT(Vec2::Distance(level()->sparcleParticle->position().xy(), at.xy()), 1 / 72.f);
    }
    EXPECT_TRUE(h.LogContains("Zavrseno drzanje item 1!"));
    EXPECT_TRUE(h.LogContains("Zavrseno drzanje item 2!"));
    h.Up();
    h.Advance(2);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

// Tries both ways of breaking contact, a release and a move away with the finger still down. Flag,
// sound, mouth and mist must stop together in both.
TEST_F(HoldTest, MouthSprayStopsAtOnceWhenLetGoOrMovedOff) {
    StartWith(PickSpray);
    game::Patient* p = CurrentPatient();
    auto* mist = item->Child(0)->GetComponent<engine::ParticleSystem>();

    GrabAndMove(item, ScreenOf(p->mouth.get()), 0.1);
    h.Advance(0.2);
    EXPECT_TRUE(hold->droppingStarted);
    EXPECT_EQ(Plays("spray"), 1);
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthOpen");
    EXPECT_TRUE(mist->isPlaying());
    h.Up();
    EXPECT_FALSE(hold->droppingStarted);
    EXPECT_EQ(Stops("spray"), 1);
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthClosed");
    EXPECT_FALSE(mist->isPlaying());

    // Leaves the item time to glide home before it is taken again.
    h.Advance(0.5);
    GrabAndMove(item, ScreenOf(p->mouth.get()), 0.1);
    h.Advance(0.2);
    EXPECT_TRUE(mist->isPlaying());
    // The release above has already stopped the sound once, so the count is taken afresh and only
    // a rise is asked for.
    const int stops = Stops("spray");
    MoveHeldTo({340, 460}, 0.1);  // beside the patient
    h.Frame(3);
    EXPECT_FALSE(hold->droppingStarted);
    EXPECT_GT(Stops("spray"), stops);
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthClosed");
    EXPECT_FALSE(mist->isPlaying());

    // Back on the mouth until the spray is done: the mouth takes no more contact.
    MoveHeldTo(ScreenOf(p->mouth.get()), 0.1);
    // Contact gathered in the two earlier touches may count, so the test waits for the flag and
    // not for a fixed time.
    ASSERT_TRUE(h.RunUntil([&] { return hold->item1Done; }, 2));
    EXPECT_FALSE(p->mouth->GetComponent<engine::BoxCollider2D>()->enabled());
    h.Up();
    h.Advance(0.7);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

// The same sound serves for switching on and off, so the play count goes from 1 to 2 while the
// light's image goes on and off again.
TEST_F(HoldTest, TheEarLampClicksOnReachingTheEarAndOnLeavingIt) {
    StartWith(PickLamp);
    GameObject* light = item->Child(0);
    GrabAndMove(item, ScreenOf(CurrentPatient()->ear.get()), 0.1);
    h.Advance(0.1);
    EXPECT_EQ(Plays("turnOnLamp"), 1);
    EXPECT_TRUE(ImageOn(light));
    MoveHeldTo({240, 360}, 0.1);
    h.Frame(3);
    EXPECT_EQ(Plays("turnOnLamp"), 2);
    EXPECT_FALSE(ImageOn(light));
}

// The belly's image is the target light that the press switches on. It goes dark while the probe
// is on it and lights again once the probe leaves, because the item is still held.
TEST_F(HoldTest, TheUltrasoundProbeHumsOverTheBellyOnly) {
    StartWith(PickUltraSound);
    GameObject* belly = CurrentPatient()->stomackPlace.get();
    GrabAndMove(item, ScreenOf(belly), 0.1);
    h.Frame(2);
    EXPECT_EQ(Plays("ultrasound"), 1);
    EXPECT_FALSE(ImageOn(belly));
    MoveHeldTo({240, 660}, 0.1);
    h.Frame(3);
    EXPECT_EQ(Stops("ultrasound"), 1);
    EXPECT_TRUE(ImageOn(belly));
}

// The first touch is cut short to see the drops pause, the second runs until the flag is set.
// After that the nose loses both its light and its collider, so further contact cannot count.
TEST_F(HoldTest, NoseDropsPauseWhenLiftedAndFinishOnTheNose) {
    StartWith(PickNoseDrops);
    game::Patient* p = CurrentPatient();
    GrabAndMove(item, ScreenOf(CurrentPatient()->nose.get()), 0.1);
    h.Advance(0.3);
    EXPECT_EQ(StateOf(item), "NoseDropsActive");
    EXPECT_EQ(Plays("noseDrops"), 1);
    h.Up();
    EXPECT_EQ(StateOf(item), "NoseDropsInactive");
    EXPECT_EQ(Stops("noseDrops"), 1);

    GrabAndMove(item, ScreenOf(CurrentPatient()->nose.get()), 0.1);
    ASSERT_TRUE(h.RunUntil([&] { return hold->item1Done; }, 2));
    EXPECT_FALSE(ImageOn(p->nose->Child(0)));
    EXPECT_FALSE(p->nose->GetComponent<engine::BoxCollider2D>()->enabled());
    h.Up();
    h.Advance(2.2);  // it lowers the thermometer for 1.5 s first
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

// The finger stays down and no release is sent, so the one extra stop has to come from leaving the
// level. After the load only the sound count is read, since item and hold belong to the level that
// was left.
TEST_F(HoldTest, LeavingTheLevelWhileTheDropsRunStopsTheirSound) {
    StartWith(PickNoseDrops);
    GrabAndMove(item, ScreenOf(CurrentPatient()->nose.get()), 0.1);
    h.Advance(0.2);
    ASSERT_TRUE(hold->droppingStarted);
    const int stops = Stops("noseDrops");
    engine::SceneManager::LoadScene("MainScene");
    h.Frame();
    EXPECT_EQ(Stops("noseDrops"), stops + 1);
}

// Unlike the other items here, the thermometer needs contact only once: the touch pins it, and the
// bar then fills with no finger on it.
TEST_F(HoldTest, TheThermometerFillsByItselfOnceItTouchesTheMouth) {
    StartWith(PickThermometer);
    game::Patient* p = CurrentPatient();
    GameObject* frame = p->thermometerProgressBar->Parent();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(frame->Parent(), p->notAnimatedObjectsHolder.get());
    auto* fill = p->thermometerProgressBar->GetComponent<engine::Image>();

    auto* drag = item->GetComponent<game::ItemDragScritp>();
    h.Down(h.ScreenPointOf(item));
    const Vec2 from = h.pointer(), finger = ScreenOf(p->mouth.get()) - drag->offsetVector.xy();
    // The drag's speed falling to 0 is the sign that the mouth was touched. The aim is corrected
    // by offsetVector, as in the drag tests, so that the tip and not the finger reaches the mouth.
    for (int i = 1; i <= 30 && drag->draggingSpeed != 0; ++i) h.Move(Vec2::Lerp(from, finger, float(i) / 30.f));
    ASSERT_EQ(drag->draggingSpeed, 0);
    h.Up();  // the finger is gone at once
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthOpen");
    EXPECT_EQ(Plays("thermometerFill"), 1);

    h.Advance(0.5);
    EXPECT_GT(fill->fillAmount, 0.2f);
    // Pinned on the mouth, which breathes with the patient (the pin follows it a frame later).
    EXPECT_LT(Vec2::Distance(item->position().xy(), p->mouth->position().xy()), 6 / 72.f) << "pinned on the mouth";
    // The bar is sampled each time the condition is evaluated, so an overshoot that is later cut
    // back to 1 would still be caught. The wait ends when the level moves on to the second
    // mission.
    bool neverAbove = true;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            neverAbove = neverAbove && fill->fillAmount <= 1.f;
            return level()->currentMissionItemIndex == 1;
        },
        4));
    EXPECT_TRUE(neverAbove);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_EQ(StateOf(p->mouth.get()), "MouthClosed");
}

// ------------------------------------------------------------- following pupils

TEST(EyesFollowTest, ThePupilLooksTowardThePointerWithinItsRadius) {
    engine::testing::Harness h;
    engine::SceneManager::Register("Eyes", [](engine::Scene&) {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        canvas->AddComponent<engine::Canvas>();
        GameObject* eye = GameObject::CreateUI("Eye", canvas, {60, 60});
        GameObject* rest = GameObject::CreateUI("Rest", eye, {1, 1});
        GameObject* pupil = GameObject::CreateUI("Pupil", eye, {20, 20});
        auto* follow = pupil->AddComponent<game::EyesFollow>();
        follow->reference = rest;
        follow->limit = 12;
    });
    h.Boot("Eyes");
    GameObject* pupil = h.Find("Canvas/Eye/Pupil");
    h.Down(Vec2{640 + 300, 360 - 300});  // up and to the right of the eye
    h.Advance(0.5);
    const Vec3 p = pupil->localPosition();
    // The pointer is 300 pixels right and 300 up, so the pupil should sit at about (8.5, 8.5),
    // which has length 12 and slope 1. Limiting x and y separately would give (12, 12), a length
    // of about 17, and fail here.
    EXPECT_NEAR(std::hypot(p.x, p.y), 12, 0.05);
    EXPECT_NEAR(p.y / p.x, 1.f, 0.01);
    h.Up();
    h.Advance(0.5);
    EXPECT_NEAR(std::hypot(pupil->localPosition().x, pupil->localPosition().y), 0, 0.01);
}

}  // namespace
}  // namespace treattest
