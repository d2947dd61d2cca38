// Every pressable that is not a button answers in the frame the finger lands on it: a tap
// target squashes, a thing to carry lifts, and the press still reaches the object's own
// component. Checked on the real screens, on whichever such object the child can touch.
// (A germ of the mouth or the ear answers by itself: it is squashed, with its sound, on the
// press; the tools of the doctor room lean, see below.)
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../TreatmentPlay.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeGame.h"
#include "game/guidance/HintHand.h"
#include "game/guidance/PressFeedback.h"
#include "game/treatment/LevelManager.h"
#include "graphics/DrawList.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::PressFeedback;

// Where a finger lands on the object and reaches it (not a piece lying over it), if anywhere.
bool TouchPoint(const GameObject* obj, Vec2* at) {
    const game::ScreenBox box = game::HintHand::BoxOf(*obj);
    for (Vec2 p : {box.centre, box.centre + Vec2{0, box.size.y * 0.2f}, box.centre - Vec2{0, box.size.y * 0.2f}}) {
        if (p.x < 0 || p.x > 1280 || p.y < 0 || p.y > 720) continue;
        const engine::PointerHit hit = engine::RaycastPointer(p);
        if (hit.receiver == obj && hit.interactable) {
            *at = p;
            return true;
        }
    }
    return false;
}

// The first object answering presses that a finger can reach now, its scale at rest (the
// same two frames running, so no animation of its own is moving it).
struct Touchable {
    GameObject* obj = nullptr;
    Vec2 at;
    float pressedScale = 1;
};

Touchable FindTouchable(engine::testing::Harness& h, const std::function<bool(GameObject*)>& wanted) {
    Touchable found;
    std::vector<std::pair<engine::Handle<GameObject>, engine::Vec3>> last;
    h.RunUntil(
        [&] {
            std::vector<std::pair<engine::Handle<GameObject>, engine::Vec3>> now;
            for (PressFeedback* f : GameObject::FindObjectsOfType<PressFeedback>()) {
                GameObject* o = f->gameObject();
                if (!o->activeInHierarchy() || (wanted && !wanted(o))) continue;
                now.emplace_back(o, o->localScale());
                Vec2 at;
                for (const auto& [was, scale] : last)
                    if (was.get() == o && scale == o->localScale() && std::fabs(scale.x) > 0.2f && TouchPoint(o, &at)) {
                        found = {o, at, f->pressedScale};
                        return true;
                    }
            }
            last = std::move(now);
            return false;
        },
        12);
    return found;
}

// Presses the object and checks the answer in that same frame, then that it comes back to
// rest once the finger is up (unless its own game moves it on).
void ExpectAnswered(engine::testing::Harness& h, const Touchable& t, bool backToRest = true) {
    ASSERT_NE(t.obj, nullptr) << "nothing to touch";
    const engine::Vec3 before = t.obj->localScale();
    engine::Handle<GameObject> obj = t.obj;
    h.Down(t.at);
    h.Frame();
    EXPECT_EQ(engine::Input::pressedObject(), obj.get()) << "the press reached " << obj->name;
    ASSERT_TRUE(obj && obj->activeInHierarchy());
    // Both ways: a card's turn narrows it, but only the answer makes it lower too.
    for (float ratio : {obj->localScale().x / before.x, obj->localScale().y / before.y}) {
        if (t.pressedScale < 1) {
            EXPECT_LT(ratio, 0.95f) << obj->name << " squashes under the finger";
        } else {
            EXPECT_GT(ratio, 1.05f) << obj->name << " lifts under the finger";
        }
    }
    h.Up();
    h.Advance(PressFeedback::kMinSeconds + PressFeedback::kReturnSeconds + 0.1);
    if (backToRest && obj && obj->activeInHierarchy()) {
        EXPECT_NEAR(obj->localScale().x, before.x, 1e-4) << obj->name;
    }
}

struct ArcadeCase {
    const char* scene;
    bool lift;
};

class ArcadePressTest : public ::testing::TestWithParam<ArcadeCase> {
protected:
    gametest::GameHarness h;
};

TEST_P(ArcadePressTest, APieceAnswersThePressInItsFrame) {
    h.Boot(GetParam().scene);
    h.Advance(game::ArcadeGame::kStartDelay + 0.1);
    const Touchable t = FindTouchable(h, {});
    ASSERT_NE(t.obj, nullptr);
    EXPECT_EQ(t.pressedScale > 1, GetParam().lift);
    // A card turns and a mole is whacked on the press: their own animations go on after.
    ExpectAnswered(h, t, GetParam().lift);
}

INSTANTIATE_TEST_SUITE_P(EveryArcadeGame, ArcadePressTest,
                         ::testing::Values(ArcadeCase{"MemoryGame", false}, ArcadeCase{"WhackAMole", false},
                                           ArcadeCase{"MatchIt", true}, ArcadeCase{"SplitIt", true}),
                         [](const auto& param) { return std::string(param.param.scene); });

struct LevelCase {
    const char* name;
    // The mission that brings the pressable up (the pressable is it or one of its pieces).
    engine::Handle<GameObject> game::LevelManager::*mission;
    bool lift;
};

class LevelPressTest : public gametest::RealLevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelPressTest, ThePressableOfTheMissionAnswersInItsFrame) {
    const LevelCase& c = GetParam();
    OpenLevel();
    GameObject* mission = (Level()->*c.mission).get();
    GiveMissions({mission});
    OpenPatient();
    const Touchable t = FindTouchable(h, [&](GameObject* o) { return o == mission || o->IsChildOf(mission); });
    ASSERT_NE(t.obj, nullptr) << c.name;
    EXPECT_EQ(t.pressedScale > 1, c.lift) << t.obj->name;
    ExpectAnswered(h, t, c.lift);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LevelPressTest,
                         ::testing::Values(LevelCase{"PlasterTray", &game::LevelManager::plastersScrollRect, false},
                                           LevelCase{"Bone", &game::LevelManager::bonesPuzzleGame, true},
                                           LevelCase{"Potion", &game::LevelManager::magicPotionGame, true},
                                           LevelCase{"TeethTool", &game::LevelManager::teethGame, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The tools of the doctor room answer with their own held look: in the press frame the
// tool leans and the place it belongs to glows. (Scaling them would move what they carry
// and where they touch.)
class LevelTouchTest : public gametest::RealLevelTest {};

TEST_F(LevelTouchTest, ADoctorRoomToolLeansInThePressFrame) {
    OpenLevel();
    OpenPatient();  // the first patient's tweezers
    const int i = Level()->currentMissionItemIndex;
    ASSERT_LT(size_t(i), Level()->missionItems.size());
    GameObject* tool = Level()->missionItems[size_t(i)].get();
    ASSERT_NE(tool, nullptr);
    h.Advance(0.3);
    const float before = tool->localRotation();
    h.Down(game::HintHand::BoxOf(*tool).centre);
    h.Frame();
    EXPECT_EQ(engine::Input::pressedObject(), tool);
    EXPECT_GT(std::fabs(tool->localRotation() - before), 0.5f) << tool->name;
    h.Up();
}

// The patient at the reception is a button as big as the patient: it shrinks on the press.
TEST_F(LevelTouchTest, ThePatientAtTheReceptionAnswersThePress) {
    OpenLevel();
    h.Advance(1.5);  // the patient has walked in
    GameObject* slot = h.Find("Canvas/PatientsMenu/PatientsHolder/PatientSlot");
    ASSERT_NE(slot, nullptr);
    const float before = slot->localScale().x;
    ASSERT_TRUE(h.Down("Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient"));
    h.Frame();
    EXPECT_LT(slot->localScale().x, before * 0.99f);
    h.Up();
}

}  // namespace
