/*
 * Drives the shipped treatment level from a test, by real scene loads and finger input as well as
 * by direct calls on the level. SetUp installs the recording audio backend and BootLevel brings
 * the game to a patient waiting at the reception; after that come the missions, the start of the
 * treatment and the item gestures or the finishing call. Patients are looked up through the level
 * on each call, so the answers follow a swap of patients. Grab leaves the held item and its tip
 * offset in the fixture, where MoveHeldTo needs them.
 */
#include "LevelFixture.h"

#include "TreatmentPlay.h"
#include "engine/platform/Services.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/Ailments.h"
#include "game/treatment/ItemDragScritp.h"

namespace treattest {

using engine::GameObject;
using engine::Vec2;

void LevelTest::SetUp() {
    // The plain pointer is taken before the move: the services own the recorder afterwards, and
    // the fixture only borrows it.
    auto rec = std::make_unique<gametest::RecordingAudio>();
    audio = rec.get();
    engine::Services::SetAudio(std::move(rec));
}

void LevelTest::BootLevel(int hospital) {
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 6));
    // Chosen before the load, so the level already sees this hospital while it is being built and
    // started.
    game::GlobalVariables::selectedHospital = hospital;
    engine::SceneManager::LoadScene("LevelScene");
    ASSERT_TRUE(h.RunUntilScene("LevelScene", 1));
    h.Advance(1.0);  // the curtain lifts
    ASSERT_NE(CurrentPatient(), nullptr);
}

game::Patient* LevelTest::CurrentPatient() const {
    game::LevelManager* lm = level();
    return lm && lm->patient ? lm->patient->GetComponent<game::Patient>() : nullptr;
}

game::Patient* LevelTest::NextPatient() const {
    game::LevelManager* lm = level();
    return lm && lm->nextPatient ? lm->nextPatient->GetComponent<game::Patient>() : nullptr;
}

void LevelTest::SetMissions(const std::vector<GameObject*>& missions) {
    game::Patient* p = CurrentPatient();
    ASSERT_NE(p, nullptr);
    p->characterMissionItems.clear();
    for (GameObject* m : missions) p->characterMissionItems.emplace_back(m);
    for (auto field : game::AilmentMarkers())
        if (p->*field) (p->*field)->SetActive(true);
}

void LevelTest::StartTreatment() {
    level()->SetCurrentLevel();
    h.Advance(1.0);  // the paw wipe (0.95 s, which takes every touch) has passed; the mission is up
}

FakeMissionGame* LevelTest::StandInFor(GameObject* mission) {
    if (!mission) return nullptr;
    if (auto* fake = mission->GetComponent<FakeMissionGame>()) return fake;
    // The games are found by their MissionGame interface, but Destroy takes a component, hence the
    // cast across.
    for (game::MissionGame* real : mission->GetComponents<game::MissionGame>())
        if (auto* component = dynamic_cast<engine::Component*>(real)) GameObject::Destroy(component);
    h.Frame();  // the real game goes at the end of the frame
    return mission->AddComponent<FakeMissionGame>();
}

void LevelTest::CureCurrentPatient() {
    game::Patient* p = CurrentPatient();
    StandInFor(p->shawingItem.get());
    SetMissions({p->shawingItem.get()});
    StartTreatment();
    level()->FinishedUsingItem();
    h.Advance(1.0);  // the hand is up at 0.5 s, the paw wipe over it has gone at 0.95 s
}

bool LevelTest::WaitForReception(double maxSeconds) {
    return h.RunUntil([&] { return !level()->InTreatment(); }, maxSeconds);
}

void LevelTest::Grab(GameObject* item) {
    auto* drag = item->GetComponent<game::ItemDragScritp>();
    heldTip_ = drag ? drag->offsetVector.xy() : Vec2{};
    held_ = item;
    h.Down(h.ScreenPointOf(item));
}

void LevelTest::GrabAndMove(GameObject* item, Vec2 to, double seconds) {
    Grab(item);
    MoveHeldTo(to, seconds);
}

void LevelTest::MoveHeldTo(Vec2 to, double seconds) {
    // The finger goes where the tip ends up on the target: with a tip at (0, -60) and a target of
    // (400, 300) it moves to (400, 360).
    h.MoveTo(to - heldTip_, seconds);
    // A held item eases after the finger and moves only when the finger does: the finger
    // trembles a pixel until the item has caught up (a real finger is never quite still).
    GameObject* item = held_.get();
    const Vec2 finger = h.pointer();
    // At most 30 moves, alternating between 0 and 1 pixel to the right, until the tip is within
    // half a pixel.
    for (int i = 0; i < 30 && item && Vec2::Distance(gametest::ScreenOfPosition(item), to) > 0.5f; ++i)
        h.Move(finger + Vec2{float(i % 2), 0});
    if (h.pointer() != finger) h.Move(finger);
}

int LevelTest::Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& e : audio->events)
        if (e == "play:" + clip || e == "play-muted:" + clip) ++n;
    return n;
}

int LevelTest::Stops(const std::string& clip) const {
    int n = 0;
    for (const auto& e : audio->events)
        if (e == "stop:" + clip) ++n;
    return n;
}

bool LevelTest::Interactable(const GameObject* buttonObject) {
    auto* b = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

std::string LevelTest::StateOf(const GameObject* animated) {
    auto* a = animated ? animated->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentStateName() : std::string();
}

FakeMissionGame* LevelTest::Game(const GameObject* obj) { return obj ? obj->GetComponent<FakeMissionGame>() : nullptr; }

GameObject* LevelTest::HandButton(const game::Patient* p) {
    return p && p->highfiveHand ? p->highfiveHand->FindChild("Hand/HandButton") : nullptr;
}

// "injury_7" gives 7; a name without the prefix at its very start gives -1.
int LevelTest::InjuryOf(const game::Patient* p) {
    auto* img = p && p->injuryImage ? p->injuryImage->GetComponent<engine::Image>() : nullptr;
    const std::string prefix = "injury_";
    if (!img || !img->sprite || img->sprite->name.rfind(prefix, 0) != 0) return -1;
    return std::stoi(img->sprite->name.substr(prefix.size()));
}

// The fill is the bar's first child; -1 tells a missing bar from an empty one, which gives 0.
float LevelTest::ItemsFill() const {
    GameObject* bar = level()->itemsProgressbar.get();
    auto* img = bar && bar->ChildCount() ? bar->Child(0)->GetComponent<engine::Image>() : nullptr;
    return img ? img->fillAmount : -1.f;
}

}  // namespace treattest
