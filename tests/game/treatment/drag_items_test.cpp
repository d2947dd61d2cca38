// Dragging items: the press, the lit target, gliding home, and the drop items that
// snap onto their place, play their effect and report back to the level.
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Physics2D.h"
#include "game/LevelFixture.h"
#include "game/TreatmentPlay.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemDragScritp.h"

namespace treattest {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Callers dereference the result straight away, so the item passed in must carry this component.
game::ItemDragScritp* Drag(GameObject* item) { return item->GetComponent<game::ItemDragScritp>(); }
bool ImageOn(GameObject* obj) { return obj->GetComponent<engine::Image>()->enabled(); }
// Takes x and y from the start position but the depth from kRestDepth, because an item that has
// come home sits at that depth whatever z its start position holds.
Vec3 RestOf(GameObject* item) {
    const Vec3 s = Drag(item)->startPosition;
    return {s.x, s.y, game::ItemDragScritp::kRestDepth};
}
// Leaves depth out, so an item can be compared with a finger or a place that lies at another z.
float Distance2D(Vec3 a, Vec3 b) { return engine::Vec2::Distance(a.xy(), b.xy()); }

// Shared setup for the drag tests. StartWith has to run first: it boots the level, sets item and
// starts the treatment, and DragUntilDropped relies on all three.
struct DragTest : LevelTest {
    // Boots the level and starts a treatment whose first mission is `item`.
    void StartWith(GameObject* (*pick)(game::Patient&)) {
        // The picker is called only after the boot, since it reads its item from the current
        // patient of the running level.
        BootLevel();
        game::Patient* p = CurrentPatient();
        item = pick(*p);
        // The crane game stands second so that the level has a mission to move on to:
        // currentMissionItemIndex is 0 while the item is being treated and 1 once its report has
        // been handled.
        SetMissions({item, level()->craneGame.get()});
        StartTreatment();
        h.Advance(0.7);  // the places are on, the settings button is free
    }
    // Presses the item and moves the finger in small steps until the item's tip, heading
    // for a screen point, is on a place; returns the game time of the drop.
    double DragUntilDropped(Vec2 to) {
        // The finger aims at the target minus offsetVector, so that finger plus offset, the item's
        // tip, ends on the target. The path is cut into 30 steps, from 1/30 of the way up to the
        // full way, and stops at the first step that causes the drop. The returned time is
        // therefore that of the drop to within one step. The finger is still down on return, so
        // callers lift it themselves.
        auto* drop = item->GetComponent<game::DragItemToAppropriatePlace>();
        h.Down(h.ScreenPointOf(item));
        const Vec2 from = h.pointer(), finger = to - Drag(item)->offsetVector.xy();
        for (int i = 1; i <= 30 && !drop->Dropped(); ++i) h.Move(Vec2::Lerp(from, finger, float(i) / 30.f));
        EXPECT_TRUE(drop->Dropped());
        return engine::Time::time;
    }
    GameObject* item = nullptr;
};

// The pickers are plain functions so that a test case table can hold them as pointers before any
// patient exists. The tests call them once the level is up.
GameObject* PickVakcine(game::Patient& p) { return p.vakcineItem.get(); }
GameObject* PickIceBag(game::Patient& p) { return p.iceBag.get(); }
GameObject* PickBandage(game::Patient& p) { return p.bandageItem.get(); }
GameObject* PickCotton(game::Patient& p) { return p.cottonPieceItem.get(); }
GameObject* PickSpoon(game::Patient& p) { return p.spoon.get(); }
GameObject* PickUltraSound(game::Patient& p) { return p.ultraSoundItem.get(); }
GameObject* PickNeedle(game::Patient& p) { return p.needleItem.get(); }
GameObject* PickCreme(game::Patient& p) { return p.cremeItem.get(); }
GameObject* PickCottonStick(game::Patient& p) { return p.cottonStickItem.get(); }

// ------------------------------------------------------------- pressing and letting go

TEST_F(DragTest, APressWhileAPopUpIsOpenPicksNothingUpAndLightsNothing) {
    // The pop-up is opened after the treatment has started, so the item would otherwise be ready
    // to take. The press then goes on to the patient, and the three checks cover the hold, the
    // light and the position: the item must not have moved by even a thousandth of a unit.
    StartWith(PickVakcine);
    level()->menuManager->ShowPopUpMenu(level()->menuManager->disabledObjects[2].get());
    const Vec3 before = item->position();
    GrabAndMove(item, ScreenOf(CurrentPatient()->gameObject()));
    EXPECT_FALSE(Drag(item)->isHoldingItem);
    EXPECT_FALSE(ImageOn(CurrentPatient()->gameObject()->FindChild("Body/VakcinePlace")));
    EXPECT_LT(Distance2D(item->position(), before), 1e-3f);
}

struct LightCase {
    const char* what;
    GameObject* (*pick)(game::Patient&);
    const char* lit;  // path below the patient of the object whose image lights
};

class TargetLight : public DragTest, public ::testing::WithParamInterface<LightCase> {};

// Goes through two ways of ending a hold. The target is checked dark before the first press, so
// the light can only come from the press, and the second press shows that a release leaves the
// item ready to be held again.
TEST_P(TargetLight, PressLightsTheTargetAndReleaseOrPauseSwitchesItOff) {
    StartWith(GetParam().pick);
    GameObject* lit = CurrentPatient()->gameObject()->FindChild(GetParam().lit);
    ASSERT_NE(lit, nullptr);
    ASSERT_FALSE(ImageOn(lit));
    h.Down(h.ScreenPointOf(item));
    EXPECT_TRUE(Drag(item)->isHoldingItem);
    EXPECT_TRUE(ImageOn(lit));
    h.Up();
    EXPECT_FALSE(Drag(item)->isHoldingItem);
    EXPECT_FALSE(ImageOn(lit));

    h.Down(h.ScreenPointOf(item));
    EXPECT_TRUE(ImageOn(lit));
    // The finger is still down here, so it is the pause alone that has to end the hold and switch
    // the light off.
    h.Pause();
    EXPECT_FALSE(Drag(item)->isHoldingItem);
    EXPECT_FALSE(ImageOn(lit));
    h.Resume();
}

// The last argument turns the case's name into the test's name, so the names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Items, TargetLight,
                         ::testing::Values(LightCase{"Vakcine", PickVakcine, "Body/VakcinePlace"},
                                           LightCase{"IceBag", PickIceBag, "Body/Forhead/Glow"},
                                           LightCase{"CottonPiece", PickCotton, "Body/Ear/Glow"},
                                           LightCase{"BandageItem", PickBandage, "Body/BandagePlace"},
                                           LightCase{"UltraSound", PickUltraSound, "Body/StomackPlace"}),
                         [](const auto& param) { return std::string(param.param.what); });

// Gives one flag per wound, in the order of the wounds list. The flag comes from the image of the
// wound's first child, the overlay, and not from the wound's own image, which carries the thorn or
// fixed sprite.
std::vector<bool> Overlays(const game::HoldingItemOverItem* hold) {
    std::vector<bool> on;
    for (const auto& w : hold->wounds) on.push_back(w->Child(0)->GetComponent<engine::Image>()->enabled());
    return on;
}

TEST_F(DragTest, CremeLightsEveryWoundNotYetFixed) {
    StartWith(PickCreme);
    auto* hold = item->GetComponent<game::HoldingItemOverItem>();
    ASSERT_EQ(hold->wounds.size(), 4u);
    // Only the sprite is changed, no done flag, so this shows that the creme knows a fixed wound
    // by its picture. With wound 1 fixed, the overlays read on, off, on, on.
    hold->wounds[1]->GetComponent<engine::Image>()->sprite = level()->fixedThornAndWoundSprite;
    h.Down(h.ScreenPointOf(item));
    EXPECT_EQ(Overlays(hold), (std::vector<bool>{true, false, true, true}));
    h.Up();
    EXPECT_EQ(Overlays(hold), (std::vector<bool>{false, false, false, false}));
}

// Unlike the creme test, a wound is marked finished here through its done flag. Flag item3Done
// belongs to index 2, as the flags count from one. Of five wounds, index 2 stays dark because it
// is done and index 4 because it lies beyond the first four, although it is not done.
TEST_F(DragTest, CottonStickLightsAtMostTheFirstFourWoundsNotDone) {
    StartWith(PickCottonStick);
    auto* hold = item->GetComponent<game::HoldingItemOverItem>();
    ASSERT_EQ(hold->wounds.size(), 4u);
    // A fifth wound, as a patient with one more scratch would have.
    GameObject* last = hold->wounds.back().get();
    // The copy shares the parent of the last wound and goes to the end of the list, which makes it
    // index 4.
    hold->wounds.emplace_back(GameObject::Instantiate(last, last->Parent()));
    ASSERT_EQ(hold->wounds.size(), 5u);
    hold->item3Done = true;
    h.Down(h.ScreenPointOf(item));
    EXPECT_EQ(Overlays(hold), (std::vector<bool>{true, true, false, true, false}));
    h.Up();
    EXPECT_EQ(Overlays(hold), (std::vector<bool>(5, false)));
}

TEST_F(DragTest, AnItemFollowsTheFingerAndLetGoElsewhereGlidesHome) {
    StartWith(PickVakcine);
    GrabAndMove(item, {540, 660});  // low on the screen, away from every place
    gametest::Tremble(h, 10);       // the item catches up with the finger
    // The finger's screen point in world units: the centre of the 1280 by 720 screen is (640,
    // 360), 72 pixels make one unit, and screen y grows downwards while world y grows upwards. So
    // x is (540 - 640) / 72 and y is -(660 - 360) / 72.
    const Vec3 finger = Vec3{-100 / 72.f, -300 / 72.f, 0};
    EXPECT_LT(Distance2D(item->position(), finger), 0.02f);
    EXPECT_FALSE(item->GetComponent<game::DragItemToAppropriatePlace>()->Dropped());
    h.Up();
    // Read right after the release, before time is advanced: the item must still be more than 0.05
    // units, about 3.6 pixels, from its rest. Half a second later it has to be there, at the rest
    // depth too, and the mission index has not moved because nothing was treated.
    EXPECT_GT(Distance2D(item->position(), RestOf(item)), 0.05f) << "it glides, it does not jump";
    h.Advance(0.5);
    EXPECT_LT(Distance2D(item->position(), RestOf(item)), 1e-3f);
    EXPECT_NEAR(item->position().z, game::ItemDragScritp::kRestDepth, 1e-3);
    EXPECT_EQ(level()->currentMissionItemIndex, 0);
}

TEST(PotionDrag, APotionTakesItsPlaceAsRestAndCannotBePickedUpWhilePouring) {
    engine::testing::Harness h;
    engine::SceneManager::Register("Potions", [](engine::Scene&) {
        GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
        canvas->AddComponent<engine::Canvas>();
        GameObject* potion = GameObject::CreateUI("Potion", canvas, {100, 100});
        potion->SetAnchoredPosition({144, 72});
        potion->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
        potion->AddComponent<game::ItemDragScritp>();
        GameObject::Create("PotionGame")->AddComponent<FakePotionPouring>()->pouring = true;
    });
    h.Boot("Potions");
    h.Frame();
    GameObject* potion = h.Find("Canvas/Potion");
    auto* drag = potion->GetComponent<game::ItemDragScritp>();
    // The potion was placed at (144, 72) pixels from the centre; divided by 72 pixels per unit
    // that is (2, 1), which the drag must have taken as its start position.
    EXPECT_LT(Distance2D(drag->startPosition, Vec3{2, 1, 0}), 1e-4f);
    h.Down(h.ScreenPointOf(potion));
    EXPECT_FALSE(drag->isHoldingItem);
    h.Up();
    GameObject::FindObjectOfType<FakePotionPouring>()->pouring = false;
    h.Down(h.ScreenPointOf(potion));
    EXPECT_TRUE(drag->isHoldingItem);
}

// ------------------------------------------------------------- dropping

struct DropCase {
    const char* what;
    GameObject* (*pick)(game::Patient&);
    double reportSeconds;  // from the drop to the report to the level
    const char* sound;     // played at the drop
    const char* animated;  // path of the object whose animator starts a state at the drop ("" the item)
    const char* state;
};

class DropItem : public DragTest, public ::testing::WithParamInterface<DropCase> {};

// Follows one drop through to the report. The drop itself switches off the drag and the place's
// collider, the sparkle marks the arrival, and the settings button turning inactive marks the
// report. That is why the button must be active beforehand: otherwise the wait for it would end at
// once.
TEST_P(DropItem, GlidesOntoItsPlacePlaysItsEffectAndReportsOnTime) {
    const DropCase c = GetParam();
    StartWith(c.pick);
    GameObject* patient = CurrentPatient()->gameObject();
    GameObject* place = item->GetComponent<game::DragItemToAppropriatePlace>()->placesToDragItem[0].get();
    GameObject* settings = level()->settingsButton.get();
    ASSERT_TRUE(Interactable(settings));

    const double dropped = DragUntilDropped(ScreenOf(place));
    // The item glides to where the place was when it touched it (the patient breathes on, so
    // the place is a fraction of a pixel from there a frame later).
    const Vec3 placeAtDrop = place->position();
    // One screen pixel in world units, the tolerance for a place that keeps moving with the
    // patient's breath.
    constexpr float kPixel = 1 / 72.f;
    if (c.sound[0]) {
        EXPECT_EQ(Plays(c.sound), 1);
    }
    if (c.state[0]) {
        EXPECT_EQ(StateOf(c.animated[0] ? patient->FindChild(c.animated) : item), c.state);
    }
    // With no speed and the script disabled, the item no longer answers to the finger, which is
    // then moved well away from the place to prove it.
    EXPECT_EQ(Drag(item)->draggingSpeed, 0);
    EXPECT_FALSE(Drag(item)->enabled());
    EXPECT_FALSE(place->GetComponent<engine::BoxCollider2D>()->enabled()) << "a place is used once";

    // The finger goes away and lets go: the item still glides onto its place.
    h.MoveTo(Vec2{340, 360}, 0.1);
    h.Up();
    auto* sparkle = level()->sparcleParticle->GetComponent<engine::ParticleSystem>();
    // The position checks have to follow this wait at once, since the sparkle tells when the item
    // has arrived.
    ASSERT_TRUE(h.RunUntil([&] { return sparkle->isPlaying(); }, 0.6));
    EXPECT_LT(Vec3::Distance(item->position(), placeAtDrop), kPixel);
    EXPECT_LT(Distance2D(level()->sparcleParticle->position(), placeAtDrop), kPixel);
    ASSERT_TRUE(h.RunUntil([&] { return !Interactable(settings); }, 4));
    // Measured from the drop, so the 0.1 s finger move and the wait for the sparkle are part of
    // reportSeconds and not added to it.
    EXPECT_NEAR(engine::Time::time - dropped, c.reportSeconds, 0.05);

    // It cannot be picked up again.
    h.Down(h.ScreenPointOf(item));
    EXPECT_FALSE(Drag(item)->isHoldingItem);
    h.Up();
    h.Advance(2.2);  // the ice bag and the spoon first lower the thermometer for 1.5 s
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

// The cotton piece has neither sound nor state, so its row covers just the glide, the single use
// of the place and the timing. The vakcine reports later than the rest, at 2.1 s against 0.7 s.
INSTANTIATE_TEST_SUITE_P(Items, DropItem,
                         ::testing::Values(DropCase{"Vakcine", PickVakcine, 2.1, "vakcine", "", "VakcineShot"},
                                           DropCase{"IceBag", PickIceBag, 0.7, "icebag", "", ""},
                                           DropCase{"BandageItem", PickBandage, 0.7, "bandage", "Body/BandageImage",
                                                    "BandageImageShow"},
                                           DropCase{"CottonPiece", PickCotton, 0.7, "", "", ""},
                                           DropCase{"Spoon", PickSpoon, 0.7, "syrup", "Body/Mouth", "MouthSwallow"}),
                         [](const auto& param) { return std::string(param.param.what); });

// A row of the drop table can name a single animated object, and the spoon sets off two: its own
// animator and the mouth's. Both are checked here directly after the drop, with the finger still
// down.
TEST_F(DragTest, TheSpoonGivesItsSyrupAtTheDrop) {
    StartWith(PickSpoon);
    DragUntilDropped(ScreenOf(CurrentPatient()->gameObject()->FindChild("Body/SpoonPlace")));
    EXPECT_EQ(StateOf(item), "GiveSirup");
    EXPECT_EQ(StateOf(CurrentPatient()->mouth.get()), "MouthSwallow");
}

TEST_F(DragTest, TheBandageSoundStopsSevenTenthsAfterTheDrop) {
    StartWith(PickBandage);
    DragUntilDropped(ScreenOf(CurrentPatient()->bandagePlace.get()));
    EXPECT_FALSE(ImageOn(CurrentPatient()->bandagePlace.get()));
    h.Up();
    // The two waits enclose the stop: no stop has come after 0.6 s, and one has by 0.8 s.
    h.Advance(0.6);
    EXPECT_EQ(Stops("bandage"), 0);
    h.Advance(0.2);
    EXPECT_EQ(Stops("bandage"), 1);
}

TEST_F(DragTest, TheCottonPieceStaysInTheEar) {
    StartWith(PickCotton);
    DragUntilDropped(ScreenOf(CurrentPatient()->ear.get()));
    game::Patient* p = CurrentPatient();
    // The drop hangs the piece under the ear, so from then on it moves with the ear.
    EXPECT_EQ(item->Parent(), p->ear.get());
    EXPECT_FALSE(p->ear->Child(0)->GetComponent<engine::Image>()->enabled());
    h.Up();
    h.Advance(2);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
    EXPECT_TRUE(item->activeSelf()) << "the level leaves the cotton in the ear";
}

// Covers three touches: the head, where nothing may happen, then the wound, then the same wound
// again. Success comes during the drag, before the finger is lifted, and unlike the drop items the
// needle stays enabled.
TEST_F(DragTest, TheNeedleIsDoneOnAShavedWoundOnlyAndOnlyOnce) {
    StartWith(PickNeedle);
    EXPECT_TRUE(level()->itemsProgressbar->activeSelf());
    // The pointer and its screen point are kept from the start because success renames the object,
    // after which this path would no longer lead to it.
    GameObject* wound = CurrentPatient()->gameObject()->FindChild("Body/ShawingHolder/ShawingWound");
    ASSERT_NE(wound, nullptr);
    const Vec2 woundAt = ScreenOf(wound);

    GrabAndMove(item, ScreenOf(CurrentPatient()->gameObject()->FindChild("Body/Head")));  // no wound there
    h.Up();
    h.Advance(1.2);
    EXPECT_EQ(level()->woundForSewing.get(), nullptr);
    EXPECT_EQ(level()->currentMissionItemIndex, 0);

    GrabAndMove(item, woundAt);
    EXPECT_EQ(wound->name, "ShawedWound");
    EXPECT_EQ(level()->woundForSewing.get(), wound);
    EXPECT_EQ(Plays("characterKuka"), 1);
    EXPECT_FALSE(Drag(item)->isHoldingItem);
    EXPECT_TRUE(Drag(item)->enabled()) << "the needle keeps its drag and goes home";
    h.Up();
    GrabAndMove(item, woundAt);  // a second touch does nothing
    h.Up();
    // Still one play after the second touch, so the renamed wound did not count again.
    EXPECT_EQ(Plays("characterKuka"), 1);
    h.Advance(0.7);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

}  // namespace
}  // namespace treattest
