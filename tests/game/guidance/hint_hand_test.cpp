// The hint hand on the real screens: it waits four quiet seconds, points at the next useful
// thing (the centred hospital's play button or, when locked, the star counter; the patient
// at the reception; the lit item and its place in the doctor room; the button that goes on
// in a pop-up), hides at the next touch, stays away while the paw wipe passes, and never
// takes a touch itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../GameHarness.h"
#include "engine/core/Clock.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/guidance/HintHand.h"
#include "game/state/GlobalVariables.h"
#include "game/treatment/LevelManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::HintHand;

constexpr const char* kPatientAtReception = "Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient";

class HintHandTest : public ::testing::Test {
protected:
    gametest::GameHarness h;

    HintHand* Hint() const {
        GameObject* root = h.FindAny("HintHand");
        return root ? root->GetComponent<HintHand>() : nullptr;
    }
    GameObject* Hand() const { return h.FindAny("HintHand/Hand"); }
    // Waits without a touch; true when the hand came up within `seconds`.
    bool ShowsWithin(double seconds) {
        return h.RunUntil([this] { return Hint() && Hint()->IsShowing(); }, seconds);
    }
    void ExpectPointsAt(const std::string& rule, const GameObject* target, const GameObject* dragTo = nullptr) {
        ASSERT_NE(Hint(), nullptr);
        ASSERT_TRUE(Hint()->IsShowing());
        EXPECT_EQ(Hint()->ShownRule(), rule);
        EXPECT_EQ(Hint()->Shown().target.get(), target);
        EXPECT_EQ(Hint()->Shown().dragTo.get(), dragTo);
        ASSERT_NE(Hand(), nullptr);
        EXPECT_TRUE(Hand()->activeInHierarchy());
    }
    void OpenLevel() {
        h.BootFresh();
        ASSERT_TRUE(h.RunUntilScene("MainScene", 6));
        game::GlobalVariables::selectedHospital = 1;
        engine::SceneManager::LoadScene("LevelScene");
        ASSERT_TRUE(h.RunUntilScene("LevelScene", 1));
    }
};

// The menu: the big play button; while the day's reward panel is in, its collect button.
TEST_F(HintHandTest, MainMenuPointsAtPlayOrAtTheDaysReward) {
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 6));
    ASSERT_TRUE(ShowsWithin(HintHand::kIdleSeconds + 3));
    ExpectPointsAt("play", h.Find("Canvas/Menu/PlayButton"));

    // Back the next calendar day: the calendar slides in.
    engine::PlayerPrefs::SetString("VremeQuit", "2026-12-23 10:00:00");
    engine::PlayerPrefs::SetInt("LevelReward", 2);
    engine::LocalClock::Global().Set(*engine::DateTime::Parse("2026-12-24 10:00:00"));
    engine::SceneManager::LoadScene("MainScene");
    h.Frame(2);
    ASSERT_TRUE(ShowsWithin(HintHand::kIdleSeconds + 3));
    ExpectPointsAt("daily", h.Find("Canvas/DailyReward/AnimationHolder/Body/CollectButton"));
}

TEST_F(HintHandTest, HospitalListPointsAtThePlayButtonThenAtTheStarsALockedOneWants) {
    h.Boot("HospitalSelect");
    h.Frame();
    ASSERT_NE(Hint(), nullptr);
    h.Advance(HintHand::kIdleSeconds - 0.5);
    EXPECT_FALSE(Hint()->IsShowing()) << "too early";
    ASSERT_TRUE(ShowsWithin(2.0));
    ExpectPointsAt("hospital", h.Find("Canvas/Menu/Scroller/Worlds/Hospital1/PlayButton"));

    // The next touch hides it at once, and the wait starts again.
    ASSERT_TRUE(h.Press("Canvas/Menu/ForwardButton"));
    EXPECT_FALSE(Hint()->IsShowing());
    EXPECT_FALSE(Hand()->activeInHierarchy());
    h.Advance(HintHand::kIdleSeconds - 0.5);
    EXPECT_FALSE(Hint()->IsShowing());
    ASSERT_TRUE(ShowsWithin(2.0));
    // Hospital 2 is locked on a fresh save: the hand shows the star counter.
    ExpectPointsAt("hospital", h.Find("Canvas/StarsHolder"));
}

TEST_F(HintHandTest, ReceptionThenDoctorRoomAndNeverDuringTheWipe) {
    OpenLevel();
    ASSERT_TRUE(ShowsWithin(HintHand::kIdleSeconds + 3));
    game::LevelManager* level = game::LevelManager::levelManager.get();
    ASSERT_NE(level, nullptr);
    ExpectPointsAt("reception", h.Find(kPatientAtReception));

    ASSERT_TRUE(h.Press(kPatientAtReception));
    EXPECT_FALSE(Hint()->IsShowing());
    // While the paw wipe crosses the screen the hand stays away, however long it takes.
    GameObject* wipe = h.FindAny("Canvas/TransitionAnimation/Wipe");
    ASSERT_NE(wipe, nullptr);
    bool shownDuringWipe = false;
    for (int i = 0; i < 120; ++i) {
        h.Frame();
        if (Hint()->IsShowing() && wipe->activeInHierarchy()) {
            const game::ScreenBox box = HintHand::BoxOf(*wipe, {});
            if (box.centre.x + box.size.x / 2 > 0 && box.centre.x - box.size.x / 2 < 1280) shownDuringWipe = true;
        }
    }
    EXPECT_FALSE(shownDuringWipe);

    ASSERT_TRUE(ShowsWithin(HintHand::kIdleSeconds + 3));
    const int i = level->currentMissionItemIndex;
    ASSERT_LT(size_t(i), level->missionItems.size());
    EXPECT_EQ(Hint()->ShownRule(), "doctor");
    EXPECT_EQ(Hint()->Shown().target.get(), level->missionItems[size_t(i)].get());
    EXPECT_NE(Hint()->Shown().dragTo.get(), nullptr) << "an item is shown with its drag path";
    EXPECT_TRUE(h.Find("HintHand/PathDot0") != nullptr);
}

TEST_F(HintHandTest, AnOpenPopUpIsPointedAtItsWayOnAndNothingBelowIt) {
    OpenLevel();
    h.Advance(1.0);
    ASSERT_TRUE(h.Press("Canvas/SettingsButton"));
    ASSERT_TRUE(ShowsWithin(HintHand::kIdleSeconds + 3));
    ExpectPointsAt("popup", h.Find("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/CloseButton"));
}

TEST_F(HintHandTest, TheHandTakesNoTouch) {
    h.Boot("HospitalSelect");
    ASSERT_TRUE(ShowsWithin(HintHand::kIdleSeconds + 1));
    for (auto* image : h.FindAny("HintHand")->GetComponentsInChildren<engine::Image>(true))
        EXPECT_FALSE(image->raycastTarget) << image->gameObject()->name;
    // A press where the hand is still reaches the screen below (the play button's corner).
    const Vec2 tip = HintHand::PoseFor(HintHand::BoxOf(*Hint()->Shown().target.get())).tip;
    h.Press(tip);
    EXPECT_EQ(h.SceneName(), "HospitalSelect");
    EXPECT_TRUE(h.RunUntil([this] { return h.SceneName() != "HospitalSelect"; }, 3))
        << "the play button took the press";
}

// A touch on nothing that takes presses gets a soft ripple; a button press gets none (the
// button answers itself).
TEST_F(HintHandTest, ATouchOnNothingRipplesSoftly) {
    h.Boot("HospitalSelect");
    h.Frame();
    h.Down(Vec2{640, 700});
    h.Frame();
    EXPECT_TRUE(Hint()->RippleShowing());
    h.Up();
    h.Advance(HintHand::kRippleSeconds + 0.1);
    EXPECT_FALSE(Hint()->RippleShowing());
    ASSERT_TRUE(h.Down("Canvas/Menu/ForwardButton"));
    h.Frame();
    EXPECT_FALSE(Hint()->RippleShowing());
    h.Up();
}

// The hand sits beside its target and on screen, wherever the target is.
TEST(HintHandPose, BesideTheTargetAndOnScreen) {
    const struct {
        Vec2 centre, size;
    } cases[] = {{{640, 360}, {112, 112}}, {{1230, 680}, {100, 100}}, {{40, 40}, {100, 100}},
                 {{1230, 40}, {100, 100}}, {{40, 680}, {100, 100}},   {{640, 360}, {560, 520}}};
    for (const auto& c : cases) {
        const HintHand::Pose pose = HintHand::PoseFor({c.centre, c.size});
        // The hand's middle lies 75 px from the tip, away from the target's middle.
        const Vec2 away = pose.tip - c.centre;
        EXPECT_GT(away.Length(), 20.f) << c.centre.x << "," << c.centre.y;
        EXPECT_GE(pose.tip.x, 0.f);
        EXPECT_LE(pose.tip.x, 1280.f);
        EXPECT_GE(pose.tip.y, 0.f);
        EXPECT_LE(pose.tip.y, 720.f);
        EXPECT_LE(std::abs(pose.tip.x - c.centre.x), c.size.x / 2) << "the tip touches the target";
        EXPECT_LE(std::abs(pose.tip.y - c.centre.y), c.size.y / 2);
    }
    // Near the bottom right corner the hand turns so that it stays on screen.
    EXPECT_NE(HintHand::PoseFor({{1230, 680}, {100, 100}}).rotation, 0.f);
    EXPECT_EQ(HintHand::PoseFor({{640, 360}, {112, 112}}).rotation, 0.f);
}

}  // namespace
