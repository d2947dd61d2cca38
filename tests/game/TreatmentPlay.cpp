/*
 * Plays the treatment tools as a finger would: press a tool, carry it over its targets while held,
 * check the outcome and let go. The tool functions find their targets by name or in the tool's own
 * lists, turn them into screen points, and move there through WorkTo or the harness directly. The
 * RealLevelTest methods bring up the real level for them: OpenLevel comes first, since the others
 * reach the patient and the bar through the level manager.
 */
#include "TreatmentPlay.h"

#include <gtest/gtest.h>

#include "content/prefabs/SkinTools.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/PincetteItem.h"
#include "game/treatment/Plaster.h"
#include "game/treatment/Rendgen.h"
#include "game/treatment/ShawingWound.h"
#include "game/treatment/ThornScrpt.h"

namespace gametest {

using engine::GameObject;
using engine::Vec2;
using engine::testing::Harness;

namespace {

// Walks depth first, listing a parent before its children. The root itself is never matched, and
// an inactive child cuts off its whole branch.
void Collect(GameObject* root, const char* name, std::vector<GameObject*>& out) {
    for (const auto& child : root->Children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name == name) out.push_back(child.get());
        Collect(child.get(), name, out);
    }
}

const Vec2 kFinger{0, content::kAboveFinger};  // the finger, below the working point

}  // namespace

// The list is a snapshot taken before the caller acts, so renaming or hiding pieces during a loop
// over it does not disturb the loop. A null root gives an empty list.
std::vector<GameObject*> ActiveNamed(GameObject* root, const char* name) {
    std::vector<GameObject*> out;
    if (root) Collect(root, name, out);
    return out;
}

Vec2 ScreenOfPosition(const GameObject* obj) { return engine::ViewMapping::Current().ToScreen(obj->position().xy()); }

// Offsets run 0, 1, 0, 1 from the starting point, so ten frames end one unit to the right, while a
// single frame sends a move to the same point.
void Tremble(Harness& h, int frames) {
    const Vec2 p = h.pointer();
    for (int i = 0; i < frames; ++i) h.Move(p + Vec2{float(i % 2), 0});
}

// Aims the finger off the target by kFinger, so that the tool's working point, not the finger,
// lands on it.
void WorkTo(Harness& h, Vec2 target, double seconds) {
    h.MoveTo(target + kFinger, seconds);
    Tremble(h, 10);
}

void PullEverything(Harness& h, GameObject* tool) {
    auto* grip = tool->GetComponent<game::PincetteItem>();
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_NE(grip, nullptr);
    // The drop zone is found as the parent of the first removedThorns entry, so the tool needs at
    // least one.
    GameObject* zone = grip->removedThorns.empty() ? nullptr : grip->removedThorns[0]->Parent();
    ASSERT_NE(zone, nullptr);
    h.Down(h.ScreenPointOf(tool));
    // Searches afresh on each call, skipping things that are gone or already marked removed, so it
    // gives null once all are dealt with.
    auto next = [&]() -> GameObject* {
        for (const auto& thing : grip->thorns)
            if (thing && !thing->GetComponent<game::ThornScrpt>()->thornRemoved) return thing.get();
        return nullptr;
    };
    // On its way to one thing the tool may meet another first: it carries whatever it caught.
    for (int round = 0; round < 12 && next(); ++round) {
        if (!grip->holdingThorn) WorkTo(h, ScreenOfPosition(next()));
        ASSERT_TRUE(grip->holdingThorn) << "nothing picked up";
        WorkTo(h, h.ScreenPointOf(zone));
        EXPECT_FALSE(grip->holdingThorn) << "the drop zone took nothing";
    }
    EXPECT_EQ(next(), nullptr);
    h.Up();
}

void ShaveEveryPatch(Harness& h, GameObject* razor, const game::Patient& p) {
    h.Down(h.ScreenPointOf(razor));
    for (GameObject* patch : ActiveNamed(p.shawingHolder.get(), "Wound")) {
        auto* shaving = patch->GetComponent<game::ShawingWound>();
        WorkTo(h, ScreenOfPosition(patch));
        // Allows up to 120 further moves on the spot, so a patch that never finishes fails the
        // check instead of hanging the test.
        for (int i = 0; i < 120 && !shaving->Finished(); ++i) Tremble(h, 1);
        EXPECT_TRUE(shaving->Finished());
    }
    h.Up();
}

void SprayEveryTick(Harness& h, GameObject* spray, const game::Patient& p) {
    h.Down(h.ScreenPointOf(spray));
    // The spray may reach a tick beside the one it aims at: ticks go while the finger moves.
    std::vector<engine::Handle<GameObject>> ticks;
    // Held as handles because ticks are destroyed during the loop: a handle to a destroyed tick
    // tests false, where a raw pointer would dangle.
    for (GameObject* tick : ActiveNamed(p.tickRemoveHolder.get(), "Tick")) ticks.emplace_back(tick);
    for (const auto& tick : ticks) {
        if (!tick) continue;
        // The component can go together with its tick while being sprayed, so an empty handle
        // counts as finished below.
        engine::Handle<game::ShawingWound> spraying = tick->GetComponent<game::ShawingWound>();
        WorkTo(h, ScreenOfPosition(tick.get()));
        for (int i = 0; i < 120 && spraying && !spraying->Finished(); ++i) Tremble(h, 1);
        EXPECT_TRUE(!spraying || spraying->Finished());
    }
    h.Advance(0.35);  // a sprayed tick goes 0.3 s later
    for (const auto& tick : ticks) EXPECT_FALSE(tick) << "a tick is left";
    h.Up();
}

void FindTheFracture(Harness& h, GameObject* plate) {
    auto* rendgen = plate->GetComponent<game::Rendgen>();
    GameObject* fracture = plate->FindChild("Bones/BonesImage");
    ASSERT_TRUE(rendgen && fracture);
    h.Down(h.ScreenPointOf(plate));
    // The plate's centre follows the finger; its window's middle is what has to cover the break.
    const Vec2 window = h.ScreenPointOf(plate->FindChild("Window")) - h.ScreenPointOf(plate);
    // If the window's middle lies at (0, -50) from the plate's centre and the break is at (700,
    // 400), the centre has to go to (700, 450).
    const Vec2 onto = ScreenOfPosition(fracture) - window;
    h.MoveTo(onto + Vec2{0, -160}, 0.3);
    // Starts 160 short of the spot and creeps on by 5 a move. Forty moves cover 200, so the sweep
    // can run up to 40 past it before giving up.
    for (int i = 0; i < 40 && !rendgen->brokenBoneFound; ++i) h.Move(h.pointer() + Vec2{0, 5});
    EXPECT_TRUE(rendgen->brokenBoneFound);
    h.Up();
}

void StickPlasters(Harness& h, const game::LevelManager& lm, const game::Patient& p) {
    GameObject* tray = lm.plastersScrollRect->FindChild("Content");
    ASSERT_NE(tray, nullptr);
    int k = 0;
    for (GameObject* wound : ActiveNamed(p.gameObject(), "ShawedWound")) {
        // Takes the plasters in turn and wraps round: with three in the tray, five wounds use 0,
        // 1, 2, 0, 1. The tray must not be empty.
        h.Down(h.ScreenPointOf(tray->Child(k++ % tray->ChildCount())));
        h.MoveTo(ScreenOfPosition(wound), 0.3);
        // The plaster stays held until the wound's name changes, for at most a second; that change
        // is the sign that it has stuck.
        h.RunUntil([&] { return wound->name != "ShawedWound"; }, 1);
        EXPECT_EQ(wound->name, "WoundFixed");
        h.Up();
    }
}

// Checks only that the tray exists; whether the food was accepted is for the caller to test.
void Feed(Harness& h, const game::LevelManager& lm, const game::Patient& p, int pieces) {
    GameObject* tray = lm.foodScrollRect->FindChild("Content");
    ASSERT_NE(tray, nullptr);
    for (int k = 0; k < pieces; ++k) {
        h.Down(h.ScreenPointOf(tray->Child(k % tray->ChildCount())));
        h.MoveTo(ScreenOfPosition(p.mouth.get()), 0.3);
        h.Advance(0.25);
        h.Up();
        h.Advance(0.1);
    }
}

// The globals are set after MainScene is up and before LevelScene is requested, so the level is
// built with them in place.
void RealLevelTest::OpenLevel() {
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 6));
    game::GlobalVariables::selectedHospital = 1;
    game::GlobalVariables::lastPlayedGame = 0;  // so the draw gives ailment 1
    engine::SceneManager::LoadScene("LevelScene");
    ASSERT_TRUE(h.RunUntilScene("LevelScene", 1));
    h.Advance(1.0);  // the curtain lifts
    ASSERT_NE(Current(), nullptr);
}

void RealLevelTest::OpenPatient() {
    ASSERT_TRUE(h.Press("Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient"));
    h.Advance(1.0);  // the first mission is up and the paw wipe has gone
}

// Needs an open level, as the patient is used without a null check.
void RealLevelTest::GiveMissions(const std::vector<GameObject*>& missions) {
    game::Patient* p = Current();
    p->characterMissionItems.clear();
    for (GameObject* m : missions) p->characterMissionItems.emplace_back(m);
    // ActiveNamed skips inactive branches, so ShaveEveryPatch would find no patches under a hidden
    // holder.
    p->shawingHolder->SetActive(true);
}

game::LevelManager* RealLevelTest::Level() { return game::LevelManager::levelManager.get(); }

// Gives null while there is no level manager or it has no patient.
game::Patient* RealLevelTest::Current() {
    game::LevelManager* lm = Level();
    return lm && lm->patient ? lm->patient->GetComponent<game::Patient>() : nullptr;
}

float RealLevelTest::ItemsFill() const {
    return Level()->itemsProgressbar->Child(0)->GetComponent<engine::Image>()->fillAmount;
}

// Waits until the fill has stopped moving: a value must be followed by five equal readings, and
// any change starts the count again. Starting from -1 keeps the first reading from counting as a
// repeat. After 3 s it returns without failing, even if the bar still moves.
void RealLevelTest::SettleBar() {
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

}  // namespace gametest
