// The skin and wound tools: the razor on shaving patches, the tick spray on ticks, the
// tweezers on thorns and the clamp on creatures. First in the small fixture level, whose
// patient gets the content's own tools and pieces; then in the real level scene.
#include <cmath>

#include "content/prefabs/SkinTools.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Physics2D.h"
#include "game/SmallLevelFixture.h"
#include "game/TreatmentPlay.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/PincetteItem.h"
#include "game/treatment/ShawingWound.h"
#include "game/treatment/ThornScrpt.h"

namespace treattest {
namespace {

using engine::GameObject;
using engine::Vec2;

// Where the pieces lie on the fixture's patient (local canvas units, y up).
constexpr Vec2 kToolRest{-400, -250};
// Thorns and creatures share these four spots, so each thorn lies under or over a creature. The
// index matters: spot k belongs to thing k in a tool's list, and the tests use it to work out
// which thing should have been picked.
const Vec2 kThingsAt[] = {{-210, 200}, {-70, 200}, {70, 200}, {210, 200}};
const Vec2 kPatchesAt[] = {{-230, -90}, {120, 160}};
// The order is that of the tick holder's children at the start, so a test that sprays from left to
// right finds the next tick as the first child left. Neighbours are 120 units apart, far enough
// for the spray to work on one at a time.
const Vec2 kTicksAt[] = {{-240, 210}, {-120, 210}, {0, 210}, {120, 210}, {240, 210}};
constexpr Vec2 kZoneAt{0, -300};
constexpr Vec2 kAwayAt{330, -60};  // skin where nothing lies

// Fixture for the skin tools. SetUp only stores how to furnish the patient; nothing exists until
// Start boots the level. A test then presses on the tool with Take, drags it with WorkAt or HoldAt
// while the finger stays down, and lifts it with h.Up. Sounds, the bar and the tool's animation
// state are read back after that.
struct SkinTest : SmallLevelTest {
    void SetUp() override {
        SmallLevelTest::SetUp();
        // This has to be in the options before BootLevel runs. The lambda captures nothing from
        // the test, so it can run again for a second boot in the same test.
        options.decoratePatient = [](GameObject* t, game::Patient& p) {
            const content::ToolRest rest{kToolRest, {0, 0}};  // the fixture's patient stands in the middle
            p.shawingItem = content::RazorTool(t, rest);
            p.tickRemovalBottle = content::TickSprayTool(t, rest);
            p.pincetteItem = content::TweezersTool(t, rest);
            p.clampItem = content::ClampTool(t, rest);

            for (Vec2 at : kPatchesAt) {
                // The holder's child is the wound itself, and ShavingPatch puts the fur on it as a
                // child that the tests find by the name Wound. The two images fade in opposite
                // directions during shaving.
                GameObject* wound = GameObject::CreateUI("ShawingWound", p.shawingHolder.get(), {70, 56});
                wound->SetAnchoredPosition(at);
                wound->AddComponent<engine::Image>()->sprite = engine::SpriteLibrary::Global().Find("Plain");
                content::ShavingPatch(wound, {112, 86});
            }
            for (Vec2 at : kTicksAt) content::Tick(p.tickRemoveHolder.get(), at);
            // The order of creation becomes the order of the tool's own list, which Things
            // returns, so these loops keep index k in step with kThingsAt[k].
            std::vector<GameObject*> thorns, creatures;
            for (Vec2 at : kThingsAt) thorns.push_back(content::Thorn(p.pinceteThornsHolder.get(), at));
            for (Vec2 at : kThingsAt) creatures.push_back(content::Creature(p.removeCreaturesHolder.get(), at));
            // Both zones have four slots, one for each thing, and lie on the same spot, so one
            // kZoneAt serves the tweezers and the clamp alike.
            GameObject* thornZone = content::DropZone("RemovedThorns", t, kZoneAt, 4, 66);
            GameObject* creatureZone = content::DropZone("RemovedCreatures", t, kZoneAt, 4, 90);
            // The wiring comes last because it needs both the finished list of things and the zone
            // with its slots.
            content::WireTool(p.pincetteItem.get(), thorns, thornZone);
            content::WireTool(p.clampItem.get(), creatures, creatureZone);
            p.removedThorns = thornZone;
            p.removedCreatures = creatureZone;
        };
    }

    // Boots the level and starts the patient's treatment with `tool` as its first mission.
    GameObject* Start(GameObject* (*pick)(game::Patient&)) {
        // The order counts: pieces must be shown and the missions set before the treatment starts.
        // The crane game is there as a second mission so that finishing the tool's mission can be
        // seen as the index going from 0 to 1. Each call boots a level anew, so pointers taken
        // before a second call must not be used after it.
        BootLevel();
        ShowAllPieces();
        GameObject* tool = pick(*CurrentPatient());
        SetMissions({tool, level()->craneGame.get()});
        StartTreatment();
        h.Advance(0.25);  // the tool's own start, 0.2 s after the mission's
        return tool;
    }

    // The patient's ailment hides the markers it does not keep; the tests want them all.
    void ShowAllPieces() {
        game::Patient* p = CurrentPatient();
        for (GameObject* m : {p->shawingHolder.get(), p->tickRemoveHolder.get(), p->pinceteThornsHolder.get(),
                              p->removeCreaturesHolder.get()})
            m->SetActive(true);
    }

    // The pointer that puts the tool's working point (30 px above the finger) on `local`.
    static Vec2 PointerFor(Vec2 local) { return ScreenOfLocal(local) + Vec2{0, 30}; }
    // The finger stays down after this, so the moves that follow drag the tool until h.Up.
    void Take(GameObject* tool) { h.Down(h.ScreenPointOf(tool)); }
    // A trembling finger keeps dragging, so the tool catches up with it.
    void Settle(int frames = 12) {
        // The start point is read once, so the finger swings between p and one pixel to its right
        // and never drifts. One move is one frame: the default 12 frames last 0.2 s, and a test
        // that needs a shorter or longer contact passes its own count.
        const Vec2 p = h.pointer();
        for (int i = 0; i < frames; ++i) h.Move(p + Vec2{float(i % 2), 0});
    }
    void WorkAt(Vec2 local, double seconds = 0.3) {
        h.MoveTo(PointerFor(local), seconds);
        Settle();
    }
    // Tool's working point on `local` and held there for `seconds`.
    void HoldAt(Vec2 local, double seconds) {
        WorkAt(local);
        // Rounding up keeps the hold from being shorter than asked. The settling inside WorkAt
        // comes on top, so the contact lasts somewhat longer than `seconds`.
        const int frames = int(std::ceil(seconds / engine::testing::Harness::kFrame));
        Settle(frames);
    }

    // Runs frames until the items bar has stopped rising (it steps every 0.02 s).
    void SettleBar() {
        // No fill equals -1, so the first look never counts as unchanged. The bar's step is a
        // little longer than a frame, so one equal reading can fall between two steps; five in a
        // row, about 0.08 s, cannot. After 3 s the wait gives up silently, and it is the test's
        // next check of the fill that fails.
        float last = -1;
        int still = 0;
        h.RunUntil(
            [&] {
                const float f = ItemsFill();
                still = f == last ? still + 1 : 0;
                last = f;
                return still >= 5;
            },
            3);
    }

    // Null for a tool without this component, such as the razor or the spray, so Grip and Things
    // are for the tweezers and the clamp.
    static game::PincetteItem* Grip(GameObject* tool) { return tool->GetComponent<game::PincetteItem>(); }
    std::vector<GameObject*> Things(GameObject* tool) const {
        std::vector<GameObject*> out;
        for (const auto& t : Grip(tool)->thorns) out.push_back(t.get());
        return out;
    }
    static Vec2 ScreenOf(const GameObject* obj) {
        const engine::Vec3 p = obj->position();
        // World units to screen pixels: 72 pixels a unit, the origin at (640, 360), and y turned
        // over because the screen counts downwards. The position (1, 2) gives (712, 216).
        return {640 + p.x * 72, 360 - p.y * 72};
    }
    static bool Playing(const GameObject* tool) {
        // The particles sit on the tool's first child, which must exist. A child without a
        // particle system counts as not playing.
        auto* p = tool->Child(0)->GetComponent<engine::ParticleSystem>();
        return p && p->isPlaying();
    }
};

// Plain functions rather than objects, because the tools do not exist yet when the test parameters
// are made; Start calls the function once the level is up.
GameObject* PickTweezers(game::Patient& p) { return p.pincetteItem.get(); }
GameObject* PickClamp(game::Patient& p) { return p.clampItem.get(); }
GameObject* PickRazor(game::Patient& p) { return p.shawingItem.get(); }
GameObject* PickSpray(game::Patient& p) { return p.tickRemovalBottle.get(); }

// ------------------------------------------------------------------ tweezers and clamp

struct GripCase {
    const char* name;
    GameObject* (*pick)(game::Patient&);
    const char* pickSound;
};

// Runs one test body for both gripping tools, which share the PincetteItem component and differ
// here in the things they take and the sound they play.
class GripFill : public SkinTest, public ::testing::WithParamInterface<GripCase> {};

// Thorns fill 0.25, 0.25, 0.25 and then ask for a whole bar; creatures 0.25 each. From an
// empty bar both end the mission with the fourth thing.
TEST_P(GripFill, EachThingInTheDropZoneFillsItsShare) {
    const GripCase& c = GetParam();
    GameObject* tool = Start(c.pick);
    const auto things = Things(tool);
    game::PincetteItem* grip = Grip(tool);
    // The readings are multiples of 0.02, so a share of 0.25 shows as 0.26 and three of them as
    // 0.78. The full bar is read at 0.98, not at 1.
    const float expected[] = {0.26f, 0.52f, 0.78f, 0.98f};
    Take(tool);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        WorkAt(kThingsAt[k]);
        ASSERT_TRUE(grip->holdingThorn);
        EXPECT_EQ(grip->Carried(), things[size_t(k)]);
        EXPECT_EQ(StateOf(tool->Child(0)), "PincetteGrab");
        // The finger is still down here: reaching the zone is enough to drop the thing, so all
        // four go in one long drag without a second Take.
        WorkAt(kZoneAt);
        SettleBar();
        EXPECT_FALSE(grip->holdingThorn);
        EXPECT_EQ(StateOf(tool->Child(0)), "PincetteRelease");
        EXPECT_EQ(grip->ThornsRemoved(), k + 1);
        // Slots are filled in the order of delivery. The thing becomes the slot's child and lies
        // exactly on it, which is why it disappears with the zone later.
        GameObject* slot = grip->removedThorns[size_t(k)].get();
        EXPECT_EQ(things[size_t(k)]->Parent(), slot);
        EXPECT_LT(Vec2::Distance(ScreenOf(things[size_t(k)]), ScreenOf(slot)), 0.01f);
        EXPECT_TRUE(things[size_t(k)]->GetComponent<game::ThornScrpt>()->thornRemoved);
        EXPECT_NEAR(ItemsFill(), expected[k], 1e-3f);
    }
    EXPECT_EQ(Plays(c.pickSound), 4);
    // The bar is hidden as soon as the mission is complete, before the finger lifts; its fill can
    // still be read while it is hidden.
    EXPECT_FALSE(level()->itemsProgressbar->activeSelf());
    h.Up();
    // The next mission does not start at once, so the index is read after a wait of 1.6 s.
    h.Advance(1.6);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
    EXPECT_FALSE(grip->removedThorns[0]->Parent()->activeSelf()) << "the drop zone goes with the mission";
}

INSTANTIATE_TEST_SUITE_P(Tools, GripFill,
                         ::testing::Values(GripCase{"Tweezers", PickTweezers, "thornPull"},
                                           GripCase{"Clamp", PickClamp, "snakeCought"}),
                         [](const ::testing::TestParamInfo<GripCase>& param) { return std::string(param.param.name); });

TEST_F(SkinTest, CarryingOneThornTheToolPassesOverTheOthers) {
    GameObject* tool = Start(PickTweezers);
    const auto things = Things(tool);
    Take(tool);
    WorkAt(kThingsAt[0]);
    ASSERT_EQ(Grip(tool)->Carried(), things[0]);
    // Each stop still includes the 0.2 s of settling, so the loaded tool really rests on the other
    // thorns and does not just fly past them.
    for (int k = 1; k < 4; ++k) WorkAt(kThingsAt[k], 0.15);
    EXPECT_EQ(Grip(tool)->Carried(), things[0]);
    EXPECT_EQ(Grip(tool)->pickedObjectHolder->ChildCount(), 1);
    EXPECT_EQ(Plays("thornPull"), 1);
    for (int k = 1; k < 4; ++k)
        EXPECT_NEAR(Vec2::Distance(ScreenOf(things[size_t(k)]), ScreenOfLocal(kThingsAt[k])), 0, 0.01f);
}

TEST_F(SkinTest, ReleasedAwayFromTheZoneTheThornGlidesHomeAndTheToolRestsItsGrip) {
    GameObject* tool = Start(PickTweezers);
    GameObject* thorn = Things(tool)[1];
    Take(tool);
    WorkAt(kThingsAt[1]);
    WorkAt(kAwayAt);
    ASSERT_EQ(Grip(tool)->Carried(), thorn);
    h.Up();  // the finger lifts away from the drop zone
    EXPECT_FALSE(Grip(tool)->holdingThorn);
    // The thorn goes to the tool's parent, not back to its own holder. That frees it from the
    // tool's movement while it glides home.
    EXPECT_EQ(thorn->Parent(), tool->Parent());
    EXPECT_EQ(StateOf(tool->Child(0)), "PincetteRelease");
    auto* box = tool->GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(box->enabled());
    // The tool's collider is off for a while after a release, so that it cannot grab the same
    // thorn again at once. The two checks place its return between 0.1 and 0.25 s.
    h.Advance(0.1);
    EXPECT_FALSE(box->enabled());
    h.Advance(0.15);
    EXPECT_TRUE(box->enabled());
    h.Advance(1);
    EXPECT_LT(Vec2::Distance(ScreenOf(thorn), ScreenOfLocal(kThingsAt[1])), 0.01f);
    EXPECT_FALSE(thorn->GetComponent<game::ThornScrpt>()->thornRemoved);
    EXPECT_EQ(ItemsFill(), 0.f);

    // Back home it can be pulled again.
    Take(tool);
    WorkAt(kThingsAt[1]);
    EXPECT_EQ(Grip(tool)->Carried(), thorn);
}

TEST_F(SkinTest, JustAfterLettingGoTheToolPicksNothingEvenOverAThorn) {
    GameObject* tool = Start(PickTweezers);
    const auto things = Things(tool);
    Take(tool);
    WorkAt(kThingsAt[0]);
    h.MoveTo(PointerFor(kThingsAt[1]), 0.1);
    game::PincetteItem* grip = Grip(tool);
    ASSERT_EQ(grip->Carried(), things[0]);
    // Called directly because lifting the finger would also end the drag, and the tool would leave
    // the second thorn. Here it stays in the hand and on the thorn, so the resting grip alone
    // explains why nothing is picked.
    grip->DropItem();  // let go right over the second thorn
    Settle(6);         // 0.1 s: the grip is still resting
    EXPECT_FALSE(grip->holdingThorn);
    Settle(12);  // the grip is back: touching the thorn again picks it up
    EXPECT_EQ(grip->Carried(), things[1]);
}

TEST_F(SkinTest, AToolOutOfTheHandPicksNothingUp) {
    GameObject* tool = Start(PickTweezers);
    tool->GetComponent<game::ItemDragScritp>()->returnToStartPosition = false;  // so that it stays put
    const engine::Vec3 onThorn = Things(tool)[0]->position();
    tool->SetPosition(onThorn);
    // The tool lies on the thorn for 0.2 s with no finger on it, so contact without a drag must
    // not count.
    h.Advance(0.2);
    EXPECT_FALSE(Grip(tool)->holdingThorn);
    Take(tool);  // in the hand, the same contact picks it up
    WorkAt(kThingsAt[0]);
    EXPECT_TRUE(Grip(tool)->holdingThorn);
}

TEST_F(SkinTest, PausingOrResumingWhileCarryingLetsGo) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "resume");
        GameObject* tool = Start(PickTweezers);
        GameObject* thorn = Things(tool)[0];
        Take(tool);
        WorkAt(kThingsAt[0]);
        WorkAt(kAwayAt);
        ASSERT_TRUE(Grip(tool)->holdingThorn);
        // The application only resumes after a pause (which lets go already), so the
        // resume is told to the tool directly.
        if (pause)
            h.Pause();
        else
            Grip(tool)->OnApplicationPause(false);
        EXPECT_FALSE(Grip(tool)->holdingThorn);
        EXPECT_EQ(thorn->Parent(), tool->Parent());
        EXPECT_TRUE(thorn->GetComponent<game::ThornScrpt>()->IsReturning());
        if (pause) h.Resume();
        h.Up();
        h.Advance(1);
        EXPECT_LT(Vec2::Distance(ScreenOf(thorn), ScreenOfLocal(kThingsAt[0])), 0.01f);
        h.Advance(0.5);
    }
}

TEST_F(SkinTest, AThornCaughtOnItsWayHomeStaysWithTheTool) {
    GameObject* tool = Start(PickTweezers);
    GameObject* thorn = Things(tool)[0];
    auto* way = thorn->GetComponent<game::ThornScrpt>();
    way->movingSpeed = 2;  // a slow way home, so that the tool can meet it
    Take(tool);
    WorkAt(kThingsAt[0]);
    WorkAt(kAwayAt);
    h.Up();
    ASSERT_TRUE(way->IsReturning());
    h.Advance(0.3);
    // The tool glides home by itself; put its tips on the thorn where it is now.
    Take(tool);
    // The finger goes 30 pixels below the thorn on the screen, since the tool works that far above
    // it. The target is read once while the thorn is still moving, so the tool meets it near that
    // place and the settling gives the contact time to happen.
    h.MoveTo(ScreenOf(thorn) + Vec2{0, 30}, 0.1);
    Settle(20);
    ASSERT_EQ(Grip(tool)->Carried(), thorn);
    EXPECT_FALSE(way->IsReturning());
    const Vec2 carriedAt = ScreenOf(thorn);
    Settle(20);
    // Two pixels leave room for the one-pixel tremble of the finger. A thorn still gliding home
    // would pull away from the tool during these 20 frames.
    EXPECT_LT(Vec2::Distance(ScreenOf(thorn), carriedAt), 2.f);  // goes where the tool goes, nowhere else
}

TEST_F(SkinTest, AThingInTheDropZoneIsNeverPickedAgain) {
    GameObject* tool = Start(PickClamp);
    GameObject* creature = Things(tool)[0];
    Take(tool);
    WorkAt(kThingsAt[0]);
    WorkAt(kZoneAt);
    ASSERT_EQ(creature->Parent(), Grip(tool)->removedThorns[0].get());
    // Away and back over the filled slot.
    WorkAt(kAwayAt);
    // The tool is empty and its grip has had time to return, so the creature is left alone because
    // it was delivered, not because the tool is resting.
    h.MoveTo(ScreenOf(creature) + Vec2{0, 30}, 0.2);
    Settle();
    EXPECT_FALSE(Grip(tool)->holdingThorn);
    EXPECT_EQ(creature->Parent(), Grip(tool)->removedThorns[0].get());
    EXPECT_EQ(Plays("snakeCought"), 1);
}

TEST_F(SkinTest, TheTweezersLeaveCreaturesAndTheClampLeavesThorns) {
    // Start is not used here, because the clamp has to be rewired after the boot and before the
    // treatment starts.
    BootLevel();
    ShowAllPieces();
    game::Patient* p = CurrentPatient();
    p->removeCreaturesHolder->SetActive(false);
    // Only thorns on the patient, and they are the clamp's things now.
    GameObject* clamp = p->clampItem.get();
    // With the thorns in the clamp's own list, it cannot refuse them merely for being unlisted;
    // what is left is the kind of thing they are.
    content::WireTool(clamp, Things(p->pincetteItem.get()), p->removedCreatures.get());
    SetMissions({clamp, level()->craneGame.get()});
    StartTreatment();
    h.Advance(0.25);
    Take(clamp);
    WorkAt(kThingsAt[0]);
    EXPECT_FALSE(Grip(clamp)->holdingThorn);
    EXPECT_EQ(Plays("thornPull") + Plays("snakeCought"), 0);
}

TEST_F(SkinTest, TheToolsStartEmptyWithTheirThingsBackOnThePatient) {
    GameObject* tool = Start(PickTweezers);
    game::PincetteItem* grip = Grip(tool);
    EXPECT_TRUE(level()->itemsProgressbar->activeSelf());
    EXPECT_FALSE(grip->holdingThorn);
    EXPECT_EQ(grip->ThornsRemoved(), 0);
    GameObject* thorn = Things(tool)[3];
    auto* t = thorn->GetComponent<game::ThornScrpt>();
    EXPECT_FALSE(t->thornRemoved);
    // The thorn's remembered home must be where it lies now, because a dropped thorn glides back
    // to that position.
    EXPECT_LT(Vec2::Distance(t->StartingPosition().xy(), thorn->position().xy()), 1e-4f);
    EXPECT_TRUE(CurrentPatient()->removedThorns->activeInHierarchy());
}

// ------------------------------------------------------------------ razor and spray

TEST_F(SkinTest, TwoShavedPatchesFillTheBarAndTheSoundStopsTheMomentAPatchIsClean) {
    GameObject* razor = Start(PickRazor);
    game::Patient* p = CurrentPatient();
    GameObject* revealed = p->shawingHolder->Child(0);  // the wound under the fur
    GameObject* wound = revealed->FindChild("Wound");
    auto* shaving = wound->GetComponent<game::ShawingWound>();
    auto* skin = revealed->GetComponent<engine::Image>();
    auto* fur = wound->GetComponent<engine::Image>();
    EXPECT_EQ(skin->color.a, 0.f);

    Take(razor);
    WorkAt(kPatchesAt[0]);
    EXPECT_EQ(Plays("shaving"), 1);
    EXPECT_TRUE(Playing(razor));
    // The finger keeps still during this wait, so shaving goes on by contact time alone and needs
    // no movement.
    h.Advance(0.5);
    EXPECT_GT(shaving->percentageShawed, 0.3f);
    EXPECT_LT(shaving->percentageShawed, 1.f);
    EXPECT_GT(skin->color.a, 0.2f);
    EXPECT_EQ(Stops("shaving"), 0);

    h.RunUntil([&] { return shaving->Finished(); }, 2);
    EXPECT_EQ(Stops("shaving"), 1);  // clean while the razor is still on it
    EXPECT_FALSE(Playing(razor));
    // The level has one sparkle effect, which is moved to the patch just finished; hence the check
    // of its position as well as of its playing.
    auto* sparkle = level()->sparcleParticle->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_NEAR(Vec2::Distance(level()->sparcleParticle->position().xy(), wound->position().xy()), 0, 1e-4f);
    SettleBar();
    // Two patches share the bar, so one is worth half of it.
    EXPECT_NEAR(ItemsFill(), 0.5f, 1e-3f);
    EXPECT_NEAR(skin->color.a, 1.f, 0.021f);
    EXPECT_NEAR(fur->color.a, 0.f, 0.021f);
    EXPECT_GE(shaving->percentageShawed, 1.f);
    EXPECT_LT(shaving->percentageShawed, 1.03f);  // no more contact time once clean
    EXPECT_EQ(Plays("shaving"), 1);

    WorkAt(kPatchesAt[1]);
    auto* second = p->shawingHolder->Child(1)->FindChild("Wound")->GetComponent<game::ShawingWound>();
    const int stops = Stops("shaving");  // (leaving the first patch stopped it too)
    // Goes frame by frame for up to 90 frames, 1.5 s, and stops as soon as the patch is clean, so
    // that the count of stops is read right at the finish.
    for (int i = 0; i < 90 && !second->Finished(); ++i) Settle(1);
    ASSERT_TRUE(second->Finished());
    EXPECT_EQ(Stops("shaving"), stops + 1);
    SettleBar();
    EXPECT_GE(ItemsFill(), 0.97f);
    h.Up();
    h.Advance(1.6);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

TEST_F(SkinTest, FiveTicksFillTheBarAndEachGoesAMomentAfterItIsSprayedAway) {
    GameObject* spray = Start(PickSpray);
    GameObject* holder = CurrentPatient()->tickRemoveHolder.get();
    ASSERT_EQ(holder->ChildCount(), 5);
    Take(spray);
    for (int k = 0; k < 5; ++k) {
        // The handle turns empty when the tick is destroyed, which is how the wait below sees it
        // go; a raw pointer would dangle. The first child is always the next tick, since those
        // before it are gone by then.
        engine::Handle<GameObject> tick = holder->Child(0);
        auto* w = tick->GetComponent<game::ShawingWound>();
        WorkAt(kTicksAt[k], 0.2);
        EXPECT_TRUE(Playing(spray));
        ASSERT_TRUE(h.RunUntil([&] { return w->Finished(); }, 2));
        const double finished = engine::Time::time;
        EXPECT_EQ(Plays("tickRemove"), k + 1);
        ASSERT_TRUE(h.RunUntil([&] { return !tick; }, 1));
        EXPECT_NEAR(engine::Time::time - finished, 0.3, 0.04) << k;
        // No SettleBar is needed, as the 0.3 s before the tick goes gives the bar time to rise.
        // The fifth tick is left out because the full bar stops just short of 1; it is checked
        // after the loop.
        if (k < 4) {
            EXPECT_NEAR(ItemsFill(), 0.2f * float(k + 1), 1e-3f);
        }
    }
    EXPECT_GE(ItemsFill(), 0.97f);
    EXPECT_FALSE(Playing(spray));
    h.Up();
    h.Advance(1.6);
    EXPECT_EQ(level()->currentMissionItemIndex, 1);
}

TEST_F(SkinTest, TwoTicksSprayedAwayTogetherBothCount) {
    GameObject* spray = Start(PickSpray);
    GameObject* holder = CurrentPatient()->tickRemoveHolder.get();
    engine::Handle<GameObject> first = holder->Child(0), second = holder->Child(1);
    // Thirty pixels are 30 / 72, about 0.42 world units. The spray is then aimed 15 to the right
    // of the first tick, halfway between the two, and reaches both.
    second->SetPosition(first->position() + engine::Vec3{30 / 72.f, 0, 0});  // side by side
    Take(spray);
    WorkAt(kTicksAt[0] + Vec2{15, 0}, 0.2);
    ASSERT_TRUE(h.RunUntil([&] { return !first && !second; }, 2));
    SettleBar();
    // Two shares of 0.2: the second tick must add to the bar although it finishes while the first
    // one's share may still be rising.
    EXPECT_NEAR(ItemsFill(), 0.4f, 1e-3f);
    EXPECT_EQ(Plays("tickRemove"), 2);
}

TEST_F(SkinTest, TheSprayMistLingersAFractionOfASecondAfterItLeavesATick) {
    GameObject* spray = Start(PickSpray);
    auto* w = CurrentPatient()->tickRemoveHolder->Child(0)->GetComponent<game::ShawingWound>();
    Take(spray);
    WorkAt(kTicksAt[0], 0.2);
    ASSERT_TRUE(Playing(spray));
    ASSERT_FALSE(w->Finished());
    const int stops = Stops("spray");
    h.MoveTo(PointerFor(kAwayAt), 0.05);                                   // off the tick, quickly
    // The end of the sound marks the end of the contact, and the mist is timed from there: still
    // playing after 0.2 s, gone by 0.35 s.
    ASSERT_TRUE(h.RunUntil([&] { return Stops("spray") > stops; }, 0.3));  // the contact has ended
    h.Advance(0.2);
    EXPECT_TRUE(Playing(spray));
    h.Advance(0.15);
    EXPECT_FALSE(Playing(spray));
    // The tick keeps what it had and waits for more.
    const float had = w->percentageShawed;
    h.Advance(0.5);
    EXPECT_FLOAT_EQ(w->percentageShawed, had);
}

TEST_F(SkinTest, TheRazorDoesNothingToTicksNorTheSprayToPatches) {
    GameObject* razor = Start(PickRazor);
    game::Patient* p = CurrentPatient();
    auto* tick = p->tickRemoveHolder->Child(0)->GetComponent<game::ShawingWound>();
    Take(razor);
    HoldAt(kTicksAt[0], 0.5);
    EXPECT_FLOAT_EQ(tick->percentageShawed, 0);
    EXPECT_EQ(Plays("shaving") + Plays("spray"), 0);
    EXPECT_EQ(ItemsFill(), 0.f);

    // The spray is not a mission in this test, so it is switched on by hand. The patch was not
    // touched by the razor before, so its zero still speaks for the spray.
    GameObject* spray = p->tickRemovalBottle.get();
    h.Up();
    razor->SetActive(false);  // (gliding home it would pass over a patch, and shave it)
    spray->SetActive(true);
    auto* patch = p->shawingHolder->Child(0)->FindChild("Wound")->GetComponent<game::ShawingWound>();
    Take(spray);
    HoldAt(kPatchesAt[0], 0.5);
    EXPECT_FLOAT_EQ(patch->percentageShawed, 0);
    EXPECT_EQ(Plays("spray"), 0);
}

}  // namespace

// ------------------------------------------------------------------ the real level

namespace {

using engine::GameObject;
using engine::Vec2;

using RealSkinTest = gametest::RealLevelTest;

TEST_F(RealSkinTest, TheThornsAndTicksOfAPatientFillTheBarAsTheyGo) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    game::Patient* p = Current();
    GameObject* tweezers = p->pincetteItem.get();
    ASSERT_EQ(Level()->missionItems[0].get(), tweezers);
    auto* grip = tweezers->GetComponent<game::PincetteItem>();
    ASSERT_EQ(grip->thorns.size(), 4u);
    GameObject* zone = p->removedThorns.get();
    EXPECT_TRUE(zone->activeInHierarchy());
    EXPECT_TRUE(Level()->itemsProgressbar->activeInHierarchy());

    h.Down(h.ScreenPointOf(tweezers));
    const float expected[] = {0.26f, 0.52f, 0.78f};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        GameObject* next = nullptr;
        // Looks for the first thorn not yet delivered instead of using index k, because the tool
        // may have caught another thorn on its way and the order of delivery then differs from the
        // list.
        for (const auto& t : grip->thorns)
            if (!next && !t->GetComponent<game::ThornScrpt>()->thornRemoved) next = t.get();
        ASSERT_NE(next, nullptr);
        gametest::WorkTo(h, gametest::ScreenOfPosition(next));
        GameObject* thorn = grip->Carried();  // the one aimed at, or one met on the way there
        ASSERT_NE(thorn, nullptr);
        if (k == 0) {
            // The application goes to the background with the thorn in the tweezers, away
            // from the dish: it is let go and glides home; the child takes the tweezers again.
            gametest::WorkTo(h, {900, 200});
            h.Pause();
            h.Resume();
            EXPECT_FALSE(grip->holdingThorn);
            EXPECT_TRUE(thorn->GetComponent<game::ThornScrpt>()->IsReturning());
            h.Up();
            h.Advance(1.0);
            EXPECT_FALSE(thorn->GetComponent<game::ThornScrpt>()->IsReturning());
            h.Down(h.ScreenPointOf(tweezers));
            gametest::WorkTo(h, gametest::ScreenOfPosition(thorn));
            ASSERT_EQ(grip->Carried(), thorn);
        }
        gametest::WorkTo(h, h.ScreenPointOf(zone));
        SettleBar();
        // The slot follows the number of thorns delivered so far, not the thorn's own place in the
        // list.
        EXPECT_EQ(thorn->Parent(), grip->removedThorns[size_t(k)].get());
        if (k < 3) {
            EXPECT_NEAR(ItemsFill(), expected[k], 1e-3f);
        }
    }
    EXPECT_GE(ItemsFill(), 0.97f);
    h.Up();
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 1; }, 3));
    EXPECT_FALSE(zone->activeInHierarchy());
    EXPECT_FALSE(tweezers->activeInHierarchy());

    // The tick spray: five ticks, a fifth of the bar each; each goes 0.3 s after it is sprayed away.
    GameObject* spray = p->tickRemovalBottle.get();
    // The spray becomes active when its mission starts; the further 0.4 s lets the tool's own
    // delayed start pass before the finger takes it.
    ASSERT_TRUE(h.RunUntil([&] { return spray->activeInHierarchy(); }, 1));
    h.Advance(0.4);
    // Collected before spraying, as handles, because the ticks are destroyed one after another and
    // the loop has to notice one that went together with its neighbour.
    std::vector<engine::Handle<GameObject>> ticks;
    for (GameObject* t : gametest::ActiveNamed(p->tickRemoveHolder.get(), "Tick")) ticks.emplace_back(t);
    ASSERT_EQ(ticks.size(), 5u);
    h.Down(h.ScreenPointOf(spray));
    for (size_t k = 0; k < ticks.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(ticks[k]) << "sprayed away with another";
        auto* w = ticks[k]->GetComponent<game::ShawingWound>();
        gametest::WorkTo(h, gametest::ScreenOfPosition(ticks[k].get()));
        ASSERT_TRUE(h.RunUntil([&] { return w->Finished(); }, 2));
        const double finished = engine::Time::time;
        ASSERT_TRUE(h.RunUntil([&] { return !ticks[k]; }, 1));
        EXPECT_NEAR(engine::Time::time - finished, 0.3, 0.04);
        SettleBar();
        if (k < 4) {
            EXPECT_NEAR(ItemsFill(), 0.2f * float(k + 1), 1e-3f);
        }
    }
    EXPECT_GE(ItemsFill(), 0.97f);
    h.Up();
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 2; }, 3));
    EXPECT_EQ(Level()->missionItems[2]->name, "Creme");
}

TEST_F(RealSkinTest, TheRazorShavesBothPatchesOffTheWoundsItUncovers) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    game::Patient* p = Current();
    // The missions are replaced before the patient is opened, so the razor comes first. The cotton
    // follows it, which lets the index move on to 1 when both patches are done.
    GiveMissions({p->shawingItem.get(), p->alcoholCotonItem.get()});
    // These pointers are still used after the shaving: a finished patch only fades and stays in
    // the scene, unlike a tick, which is destroyed.
    const auto patches = gametest::ActiveNamed(p->shawingHolder.get(), "Wound");
    ASSERT_EQ(patches.size(), 2u);
    for (GameObject* patch : patches) {
        EXPECT_EQ(patch->Parent()->name, "ShawingWound") << "each patch lies on a wound the needle sews later";
        EXPECT_EQ(patch->Parent()->GetComponent<engine::Image>()->color.a, 0.f);
    }
    ASSERT_NO_FATAL_FAILURE(OpenPatient());
    gametest::ShaveEveryPatch(h, p->shawingItem.get(), *p);
    SettleBar();
    EXPECT_GE(ItemsFill(), 0.97f);
    for (GameObject* patch : patches) {
        EXPECT_NEAR(patch->Parent()->GetComponent<engine::Image>()->color.a, 1.f, 0.021f) << "the wound shows";
        EXPECT_NEAR(patch->GetComponent<engine::Image>()->color.a, 0.f, 0.021f) << "the fur is gone";
    }
    ASSERT_TRUE(h.RunUntil([&] { return Level()->currentMissionItemIndex == 1; }, 3));
}

}  // namespace
}  // namespace treattest
