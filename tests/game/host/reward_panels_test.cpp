// The reward-panel kit on a small fixture: the controller's canvas choice and state
// reports, the panels' bounce and delayed close button in real time (also while the game
// clock is paused), the panel buttons, and the 30 s cool-down of a rewarded offer.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/GameHarness.h"
#include "game/MenuFixture.h"
#include "game/host/Constant.h"
#include "game/host/GameReward.h"
#include "game/host/RewardCanvas.h"
#include "game/host/RewardController.h"
#include "game/host/RewardPanel.h"

using namespace engine;
using game::Constant;
using game::RewardCanvas;
using game::RewardController;
using game::RewardPanel;

namespace {

// "Rewards" with both canvases, each holding the background "RewardPanel" and the panels
// "StarPanel" (with its "CloseBtn") and "OtherPanel".
void BuildRewards(bool withLandscape) {
    // Both canvases get the same panel names, so a test can tell them apart only by path.
    // StarPanel carries state 2, the number the tests pass when they open it and the one expected
    // in the log as changeState2 when it is closed.
    GameObject::Create("Constant")->AddComponent<Constant>();
    GameObject* root = GameObject::Create("Rewards");
    root->AddComponent<RewardController>()->isPortrait = false;
    for (const char* name : {RewardController::kPortrait, RewardController::kLandscape}) {
        // Leaving this canvas out gives the controller a wanted canvas that does not exist, since
        // isPortrait is false. The name is wrapped in std::string so that the text is compared and
        // not the two pointers.
        if (!withLandscape && std::string(name) == RewardController::kLandscape) continue;
        GameObject* canvas = GameObject::CreateUI(name, root, {1280, 720});
        auto* rc = canvas->AddComponent<RewardCanvas>();
        GameObject::CreateUI(RewardCanvas::kBackground, canvas, {1280, 720});
        GameObject* star = GameObject::CreateUI("StarPanel", canvas, {500, 300});
        star->AddComponent<RewardPanel>()->panelState = 2;
        gametest::MakeButton(RewardPanel::kCloseButton, star);
        GameObject* other = GameObject::CreateUI("OtherPanel", canvas, {500, 300});
        gametest::MakeButton(RewardPanel::kCloseButton, other);
        other->AddComponent<RewardPanel>();
        rc->rewardPanels = {star, other};
    }
}

// Nothing is loaded by the fixture itself: each test has to call Boot first, which lets it choose
// whether the landscape canvas exists. Controller and Landscape look their objects up anew on each
// call, so they stay usable after a change of scene.
struct RewardPanelsTest : ::testing::Test {
    gametest::GameHarness h{1, {.test = false, .channel = "oppo", .reward = true}};
    void Boot(bool withLandscape = true) {
        // The flag is captured by value because the builder stays registered after this method has
        // returned.
        SceneManager::Register(
            "Rewards", [withLandscape](Scene&) { BuildRewards(withLandscape); }, 40);
        h.Boot("Rewards");
        h.Frame(2);
    }
    RewardController* Controller() { return RewardController::Instance.get(); }
    // FindAny is used because the tests also need canvases and panels that are switched off, for
    // instance to read activeSelf as false.
    GameObject* Landscape(const std::string& path = "") {
        return h.FindAny("Rewards/RewardCanvas_Landscape" + (path.empty() ? "" : "/" + path));
    }
    // Frames of real time with the game clock as it stands (paused or not).
    void RealFrames(double seconds) { h.Frame(int(seconds * 60 + 0.5)); }
};

TEST_F(RewardPanelsTest, TheControllerShowsTheCanvasThatFitsAndAsksAboutVideos) {
    Boot();
    ASSERT_TRUE(Controller());
    EXPECT_TRUE(Landscape()->activeSelf());
    EXPECT_FALSE(h.FindAny("Rewards/RewardCanvas_Portrait")->activeSelf());
    EXPECT_EQ(Controller()->currentCanvas.get(), Landscape()->GetComponent<RewardCanvas>());
    EXPECT_TRUE(Controller()->isReward);
    // The canvas hides its background and panels until asked.
    EXPECT_FALSE(Landscape("RewardPanel")->activeSelf());
    EXPECT_FALSE(Landscape("StarPanel")->activeSelf());
    h.Boot("MainScene");
    EXPECT_TRUE(Controller());  // it survives loads
}

// The message is logged during the boot and the log is not cleared, so a count that is still 1 at
// the end shows that neither the later request nor the ten frames reported the canvas again.
TEST_F(RewardPanelsTest, AMissingCanvasIsReportedOnceAndNothingBreaks) {
    Boot(false);
    EXPECT_EQ(h.LogCount("未找到指定 Canvas "), 1);
    EXPECT_FALSE(Controller()->currentCanvas);
    // Rewards are forced on so that the next call takes the route that shows a panel. With
    // isReward false it would only report the state and never need the canvas.
    Controller()->isReward = true;
    Controller()->ChangeThePanelState(2, "StarPanel");  // no canvas to show it on
    h.Frame(10);
    EXPECT_EQ(h.LogCount("未找到指定 Canvas "), 1);
}

// Covers the three outcomes in turn: an empty panel name is reported as changeState plus the
// number, a named panel is reported the same way while isReward is false, and with isReward true
// the panel is shown and no state is reported.
TEST_F(RewardPanelsTest, ChangeThePanelStateReportsOrShowsAPanel) {
    Boot();
    h.ClearLog();
    Controller()->ChangeThePanelState(4, "");
    EXPECT_TRUE(h.LogContains("changeState4"));
    Controller()->isReward = false;
    Controller()->ChangeThePanelState(3, "StarPanel");
    EXPECT_TRUE(h.LogContains("changeState3"));
    EXPECT_FALSE(Landscape("StarPanel")->activeSelf());

    Controller()->isReward = true;
    // The earlier calls left changeState4 and changeState3 in the log. Without clearing it, the
    // check below for no changeState of any number would fail.
    h.ClearLog();
    Controller()->ChangeThePanelState(2, "StarPanel");
    EXPECT_FALSE(h.LogContains("changeState"));
    EXPECT_TRUE(h.LogContains("openNativeIcon"));
    EXPECT_TRUE(Landscape("RewardPanel")->activeSelf());
    EXPECT_TRUE(Landscape("StarPanel")->activeSelf());
    EXPECT_FALSE(Landscape("OtherPanel")->activeSelf());
}

TEST_F(RewardPanelsTest, OnVivoTheMainMenuStateIsReportedInsteadOfAPanel) {
    Boot();
    // The channel changes after the boot, so this passes only if it is read when the state changes
    // and not remembered from start-up. State 1 is then reported although rewards are on, while
    // state 2 still opens the same panel.
    content::ConfigureHost({.test = false, .channel = "vivo", .reward = true});  // the host says vivo
    h.ClearLog();
    Controller()->ChangeThePanelState(1, "StarPanel");
    EXPECT_TRUE(h.LogContains("changeState1"));
    EXPECT_FALSE(Landscape("StarPanel")->activeSelf());
    Controller()->ChangeThePanelState(2, "StarPanel");
    EXPECT_TRUE(Landscape("StarPanel")->activeSelf());
}

TEST_F(RewardPanelsTest, PanelBounceAndDelayedCloseRunInRealTimeWhileTheClockIsPaused) {
    Boot();
    Time::timeScale = 0;
    GameObject* panel = Landscape("StarPanel");
    GameObject* close = Landscape("StarPanel/CloseBtn");
    // No frame runs between this call and the scale check, so the first step of the bounce has to
    // happen inside the call: 0.1 + 0.075 = 0.175.
    Controller()->ChangeThePanelState(2, "StarPanel");
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.175f);  // shown at 0.1 and the first step taken
    EXPECT_FALSE(close->activeSelf());
    RealFrames(0.5);
    EXPECT_NEAR(panel->localScale().x, 0.975f, 1e-4);  // up past 1.2, back just under 1
    // The checks close in on the three-second delay from both sides: 0.5 + 2.3 = 2.8 s leaves the
    // button hidden, and another 0.3 s makes 3.1 s, when it must be there.
    RealFrames(2.3);
    EXPECT_FALSE(close->activeSelf()) << "the close button waits three seconds";
    RealFrames(0.3);
    ASSERT_TRUE(close->activeSelf());
    RealFrames(0.5);
    // Half a second after the button was found active it has to have grown to full size. The scale
    // is held to a range, 1.0 up to but not including 1.15, and not to one exact value.
    EXPECT_GE(close->localScale().x, 1.0f);
    EXPECT_LT(close->localScale().x, 1.15f);
    // The time scale is a static of Time and not part of the fixture, so the test puts it back
    // itself.
    Time::timeScale = 1;
}

// With both switches off the panel has to be at full scale as soon as the call returns, with no
// frame in between. The close button is given two frames, far less than its usual three seconds.
TEST_F(RewardPanelsTest, WithoutAnimationsPanelAndCloseButtonJustAppear) {
    Boot();
    Controller()->isShowAni = false;
    Controller()->isDelayShows = false;
    Controller()->ChangeThePanelState(2, "StarPanel");
    EXPECT_TRUE(Landscape("StarPanel")->activeSelf());
    EXPECT_FLOAT_EQ(Landscape("StarPanel")->localScale().x, 1.f);
    h.Frame(2);
    EXPECT_TRUE(Landscape("StarPanel/CloseBtn")->activeSelf());
    EXPECT_FLOAT_EQ(Landscape("StarPanel/CloseBtn")->localScale().x, 1.f);
}

TEST_F(RewardPanelsTest, APanelWithoutCloseButtonSaysSo) {
    Boot();
    GameObject* bare = GameObject::CreateUI("Bare", Landscape(), {100, 100});
    // The panel component is added while the object is off, and the object is switched on
    // afterwards. Expecting exactly one message means that adding and enabling together report the
    // missing button once.
    bare->SetActive(false);
    bare->AddComponent<RewardPanel>();
    bare->SetActive(true);
    EXPECT_EQ(h.LogCount("未找到指定对象，请添加后再试"), 1);
}

TEST_F(RewardPanelsTest, PanelButtonsCloseReportAndPlayTheVideo) {
    Boot();
    auto* canvas = Landscape()->GetComponent<RewardCanvas>();
    auto* star = Landscape("StarPanel")->GetComponent<RewardPanel>();
    Controller()->ChangeThePanelState(2, "StarPanel");
    h.ClearLog();
    // Closing has to undo the whole display: the panel and the shared background go, the state is
    // reported again as changeState2, and the native icon that was opened with the panel is
    // closed.
    canvas->OnCloseBtnClick(star);
    EXPECT_FALSE(Landscape("StarPanel")->activeSelf());
    EXPECT_FALSE(Landscape("RewardPanel")->activeSelf());
    EXPECT_TRUE(h.LogContains("changeState2"));
    EXPECT_TRUE(h.LogContains("closeNativeIcon"));

    Controller()->ChangeThePanelState(2, "StarPanel");
    h.ClearLog();
    // The panel goes at once, but the claim may be logged only when the video has ended. That is
    // why the log is checked both before and after the clock moves on by 2.2 s.
    canvas->OnDoubleRewardBtnClick(star);
    EXPECT_FALSE(Landscape("StarPanel")->activeSelf());
    EXPECT_FALSE(h.LogContains("领取双倍奖励"));  // the desktop's video plays first
    h.Advance(2.2);
    const int claim = h.LogIndex("领取双倍奖励");
    // A missing claim line ends the test here, because the order check below compares against this
    // index and would mean nothing without it.
    ASSERT_GE(claim, 0);
    EXPECT_GT(h.LogIndex("222", claim), claim);
    EXPECT_FALSE(h.LogContains("111"));
}

TEST(AddStarsOfferTest, TheCloseButtonGrowsInAMomentAfterTheOfferAndTheWatchButtonBreathes) {
    gametest::GameHarness h;
    h.Boot("HospitalSelect");
    h.Frame(3);
    GameObject* offer = h.FindAny("Canvas/PopUps/AddStarsPanel");
    ASSERT_TRUE(offer);
    offer->SetActive(true);  // how the screen shows it
    GameObject* close = h.FindAny("Canvas/PopUps/AddStarsPanel/AnimationHolder/Body/CloseButton");
    GameObject* watch = h.FindAny("Canvas/PopUps/AddStarsPanel/AnimationHolder/Body/WatchButton");
    EXPECT_FALSE(close->activeSelf());
    // Taken as the baseline for the breathing. The test asks only that the scale has moved away
    // from it 1.9 s later and has not gone above 1.11, so the exact phase does not matter.
    const float startScale = watch->localScale().x;
    h.Advance(1.9);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_NE(watch->localScale().x, startScale);
    EXPECT_LE(watch->localScale().x, 1.11f);
    // The button is still hidden at 1.9 s and must be there at 1.9 + 0.5 = 2.4 s, so its delay has
    // to end between those two moments.
    h.Advance(0.5);
    EXPECT_TRUE(close->activeSelf());
}

// An offer whose button starts the cool-down.
struct CoolDownFixture {
    // These pointers own nothing. They are filled by the scene builder during Boot, so they must
    // not be read before it.
    Button* button = nullptr;
    GameObject* props = nullptr;
    game::GameReward* reward = nullptr;
};

TEST(GameRewardTest, TheOfferComesBackThirtySecondsAfterItsButtonWasPressed) {
    gametest::GameHarness h;
    // Static storage lets the builder use the fixture without capturing it, and keeps it alive for
    // as long as the scene stays registered.
    static CoolDownFixture f;
    SceneManager::Register(
        "CoolDown",
        [](Scene&) {
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr, {1280, 720});
            canvas->AddComponent<Canvas>();
            f.props = GameObject::CreateUI("Props", canvas, {300, 200});
            f.button = gametest::MakeButton("Watch", f.props);
            // The component sits on the canvas and not on Props, so hiding the offer does not
            // switch off the object that counts the cool-down.
            f.reward = canvas->AddComponent<game::GameReward>();
            f.reward->btns = {f.button};
            f.reward->RewardProps = f.props;
        },
        41);
    h.Boot("CoolDown");
    h.Frame(2);
    ASSERT_TRUE(h.Press("Canvas/Props/Watch"));
    EXPECT_FALSE(f.props->activeSelf());
    EXPECT_TRUE(f.reward->isShow);
    // Still hidden at 29.5 s and back at 29.5 + 0.6 = 30.1 s, which brackets the thirty seconds.
    h.Advance(29.5);
    EXPECT_FALSE(f.props->activeSelf());
    h.Advance(0.6);
    EXPECT_TRUE(f.props->activeSelf());
    EXPECT_FALSE(f.reward->isShow);
    EXPECT_EQ(f.reward->time, 0.f);
    // A second press starts a fresh cool-down.
    ASSERT_TRUE(h.Press("Canvas/Props/Watch"));
    // Ten seconds would be enough to bring the offer back if the time counted in the first round
    // were carried over, so this also checks the reset to zero.
    h.Advance(10);
    EXPECT_FALSE(f.props->activeSelf());
}

}  // namespace
