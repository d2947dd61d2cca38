// The parent gate on the real main menu: chance taps never get through, a grown-up's
// answer does, the setting switches it off (only through the gate), and every host call
// that leaves the game waits behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Services.h"
#include "game/GameHarness.h"
#include "game/host/Constant.h"
#include "game/host/ParentGate.h"

using namespace engine;
using game::Constant;
using game::ParentGate;

namespace {

constexpr const char* kMoreGames = "Canvas/Menu/OfferCorner/MoreGamesButton";
constexpr const char* kMoreGamesOpened = "host: the more-games page";

struct ParentGateTest : ::testing::Test {
    gametest::GameHarness h{7, {.test = false, .channel = "oppo", .age = 12}};
    void SetUp() override {
        h.Boot("MainScene");
        h.Frame(2);
    }
    ParentGate* Gate() { return ParentGate::instance.get(); }
    // A grown-up reads the question and taps its digits.
    void Answer() { ASSERT_TRUE(h.AnswerParentGate()); }
};

TEST_F(ParentGateTest, RandomTapsNeverGetThrough) {
    // A child mashing the screen for two minutes, with the gate opened again each time it
    // closes (the worst case: the child finds the button again at once).
    Random taps(2024);
    int openings = 0;
    for (int i = 0; i < 1200; ++i) {
        if (!Gate()->shown()) {
            ASSERT_TRUE(h.Press(kMoreGames));
            ++openings;
        }
        h.Press(Vec2{taps.Range(0.f, 1280.f), taps.Range(0.f, 720.f)});
        h.Advance(0.05);
    }
    EXPECT_EQ(h.LogCount("parent gate: passed"), 0);
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 0);
    // The taps did reach the keypad: many wrong answers, many closings.
    EXPECT_GT(h.LogCount("parent gate: wrong answer"), 100);
    EXPECT_GT(openings, 30);
    EXPECT_EQ(h.SceneName(), "MainScene");  // the veil kept every tap off the menu
}

TEST_F(ParentGateTest, AGrownUpsAnswerGetsThroughAtOnce) {
    ASSERT_TRUE(h.Press(kMoreGames));
    ASSERT_TRUE(Gate()->shown());
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 0);
    Answer();
    EXPECT_FALSE(Gate()->shown());
    EXPECT_EQ(h.LogCount("parent gate: passed"), 1);
    EXPECT_EQ(std::count(h.Log().begin(), h.Log().end(), "moreGame"), 1);
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 1);
}

TEST_F(ParentGateTest, TheQuestionIsWrittenInTheSavedLanguage) {
    EXPECT_EQ(ParentGate::WrittenQuestion({7, 2, 5, 0}, true), "seven, two, five, zero");
    EXPECT_EQ(ParentGate::WrittenQuestion({7, 2, 5, 0}, false), "七、二、五、零");
    h.Press(kMoreGames);
    const std::string prompt = h.Find("ParentGate/Panel/Body/Prompt")->GetComponent<Text>()->text;
    EXPECT_NE(prompt.find(ParentGate::WrittenQuestion(Gate()->question(), false)), std::string::npos) << prompt;
}

TEST_F(ParentGateTest, ThreeWrongAnswersCloseTheGateWithoutActing) {
    h.Press(kMoreGames);
    for (int i = 0; i < ParentGate::kTries; ++i) {
        ASSERT_TRUE(Gate()->shown());
        const int wrong = (Gate()->question()[0] + 1) % 10;
        h.Press("ParentGate/Panel/Body/Keypad/Key" + std::to_string(wrong));
    }
    EXPECT_FALSE(Gate()->shown());
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 0);
    // A fresh opening starts over with three tries.
    h.Press(kMoreGames);
    EXPECT_EQ(Gate()->wrongAnswers(), 0);
    Answer();
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 1);
}

TEST_F(ParentGateTest, TheCloseButtonOrTheBackKeyDropsTheRequest) {
    h.Press(kMoreGames);
    h.Press("ParentGate/Panel/Body/CloseButton");
    EXPECT_FALSE(Gate()->shown());
    h.Press(kMoreGames);
    h.BackKey();
    EXPECT_FALSE(Gate()->shown());
    h.Advance(1);
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 0);
    EXPECT_EQ(h.LogCount("parent gate: closed"), 2);
}

TEST_F(ParentGateTest, EveryWayOutWaitsAtTheGate) {
    Constant* c = Constant::instance.get();
    ASSERT_TRUE(c);
    struct Way {
        const char* what;
        std::function<void()> call;
        const char* hostLine;
    };
    const Way ways[] = {
        {"moreGame", [c] { c->moreGame(); }, "host: the more-games page"},
        {"clickYS", [c] { c->clickYS(); }, "host: the privacy page"},
        {"clickAge", [c] { c->clickAge(); }, "host: the age notice"},
        {"openStorePage", [c] { c->openStorePage("market://details?id=vet"); }, "host: would open market://"},
    };
    for (const auto& w : ways) {
        h.ClearLog();
        w.call();
        EXPECT_TRUE(Gate()->shown()) << w.what;
        EXPECT_FALSE(h.LogContains(w.hostLine)) << w.what;
        Answer();
        EXPECT_EQ(h.LogCount(w.hostLine), 1) << w.what;
    }
    // Rewarded videos keep their own flow: no gate.
    h.ClearLog();
    c->openVideo([] {});
    EXPECT_FALSE(Gate()->shown());
}

TEST_F(ParentGateTest, SwitchedOffTheWaysOutGoAtOnceAndOnlyAGrownUpSwitchesItOff) {
    const std::string row = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ChannelRow/ParentGateButton";
    h.Press("Canvas/Menu/SettingsButton");
    h.Advance(1.5);
    ASSERT_TRUE(h.Find(row));
    EXPECT_EQ(h.Find(row + "/Icon")->GetComponent<Image>()->sprite->name, "icon_lock");

    h.Press(row);  // switching off is asked at the gate
    EXPECT_TRUE(Gate()->shown());
    EXPECT_TRUE(ParentGate::Enabled());
    Answer();
    EXPECT_FALSE(ParentGate::Enabled());
    EXPECT_EQ(PlayerPrefs::GetInt(ParentGate::kSettingKey, 1), 0);
    EXPECT_EQ(h.Find(row + "/Icon")->GetComponent<Image>()->sprite->name, "icon_lock_open");

    Constant::instance->moreGame();
    EXPECT_FALSE(Gate()->shown());
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 1);

    h.Press(row);  // switching on needs no answer
    EXPECT_FALSE(Gate()->shown());
    EXPECT_TRUE(ParentGate::Enabled());
}

TEST_F(ParentGateTest, TheGateOutlivesASceneLoadAndTheRequestStillNeedsTheAnswer) {
    h.Press(kMoreGames);
    h.Boot("HospitalSelect");
    h.Frame(2);
    ASSERT_TRUE(Gate());
    EXPECT_TRUE(Gate()->shown());
    Answer();
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 1);
}

TEST(ParentGateWithoutScreenTest, NoGateToAskWithMeansNothingLeavesTheGame) {
    gametest::GameHarness h(1, {.test = false, .channel = "oppo"});
    bool ran = false;
    ParentGate::Guard("anything", [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(h.LogContains("the request is dropped"));
}

}  // namespace
