// The parent gate on the real main menu: chance taps never get through (and lock it for a
// minute), a grown-up's answer does, the setting switches it off (only through the gate), and every host call
// that leaves the game waits behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "game/GameHarness.h"
#include "game/host/Constant.h"
#include "game/host/ParentGate.h"
#include "game/state/MenuManager.h"
#include "game/text/Language.h"
#include "game/text/Texts.h"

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

TEST_F(ParentGateTest, MashingTheScreenNeverGetsThroughAndEndsInALockOut) {
    // A child mashing the screen for two minutes, with the gate opened again each time it
    // closes (the worst case: the child finds the button again at once).
    Random taps(2024);
    int openings = 0;
    for (int i = 0; i < 2400; ++i) {
        if (!Gate()->shown()) {
            ASSERT_TRUE(h.Press(kMoreGames));
            ++openings;
        }
        h.Press(Vec2{taps.Range(0.f, 1280.f), taps.Range(0.f, 720.f)});
        h.Advance(0.05);
    }
    EXPECT_EQ(h.LogCount("parent gate: passed"), 0);
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 0);
    // The taps did reach the keypad, and the third wrong answer locked the gate each time.
    EXPECT_GE(h.LogCount("parent gate: wrong answer"), 2 * ParentGate::kTries);
    EXPECT_GE(h.LogCount("parent gate: locked for 60 s"), 2);
    EXPECT_GT(h.LogCount("parent gate: locked, "), 0);  // reopened while locked
    EXPECT_GT(openings, 2);
    EXPECT_EQ(h.SceneName(), "MainScene");  // the veil kept every tap off the menu
}

// Random keypad taps, opening after opening, straight on the gate: how often do they pass?
TEST_F(ParentGateTest, RandomKeypadTapsPassAtMostOnceInAHundredThousandOpenings) {
    constexpr int kOpenings = 100000;
    Random taps(26);
    int passes = 0;
    long long tapsMade = 0;
    for (int n = 0; n < kOpenings; ++n) {
        // A lock-out is waited out (the clock jumps past it), so every opening is asked.
        if (Gate()->locked()) Time::unscaledTime += ParentGate::kLockSeconds + 1;
        bool passed = false;
        ParentGate::Guard("test", [&passed] { passed = true; });
        ASSERT_TRUE(Gate()->shown());
        while (Gate()->shown()) {
            Gate()->PressDigit(taps.Range(0, 10));
            ++tapsMade;
        }
        passes += passed;
        if (n % 1000 == 0) h.ClearLog();
    }
    std::printf("random keypad taps: %d of %d openings passed (%lld taps)\n", passes, kOpenings, tapsMade);
    RecordProperty("passes", passes);
    EXPECT_LE(passes, 1);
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

TEST_F(ParentGateTest, TheQuestionIsAProductOfSixToNineInTheLanguageShown) {
    std::set<int> factors;
    for (const char* lang : {"en", "zh", "fr", "ja", "ru"}) {
        PlayerPrefs::SetString("lang", lang);
        for (int i = 0; i < 20; ++i) {
            h.Press(kMoreGames);
            ASSERT_TRUE(Gate()->shown());
            const int a = Gate()->factorA(), b = Gate()->factorB();
            factors.insert(a);
            factors.insert(b);
            const std::string prompt = h.Find("ParentGate/Panel/Body/Prompt")->GetComponent<Text>()->text;
            EXPECT_EQ(prompt, game::TrFormat(game::TextId::GatePrompt, size_t(game::LanguageIndex(lang)),
                                             {std::to_string(a), std::to_string(b)}));
            h.Press("ParentGate/Panel/Body/CloseButton");
        }
    }
    EXPECT_EQ(factors, (std::set<int>{6, 7, 8, 9}));
    PlayerPrefs::SetString("lang", "en");
    h.Press(kMoreGames);
    EXPECT_EQ(h.Find("ParentGate/Panel/Body/Prompt")->GetComponent<Text>()->text,
              "Grown-ups: what is " + std::to_string(Gate()->factorA()) + "\u00A0×\u00A0" +
                  std::to_string(Gate()->factorB()) + "?");
}

TEST_F(ParentGateTest, AnswersAreCheckedDigitByDigitAndTheRowStartsAgainAfterAWrongOne) {
    h.Press(kMoreGames);
    // Two products answered, the third wrong: the row starts again.
    for (int i = 0; i < 2; ++i)
        for (const char c : std::to_string(Gate()->factorA() * Gate()->factorB()))
            h.Press("ParentGate/Panel/Body/Keypad/Key" + std::string(1, c));
    EXPECT_EQ(Gate()->answered(), 2);
    const std::string answer = std::to_string(Gate()->factorA() * Gate()->factorB());
    h.Press("ParentGate/Panel/Body/Keypad/Key" + std::string(1, answer[0]));
    h.Press("ParentGate/Panel/Body/Keypad/Key" + std::to_string((answer[1] - '0' + 1) % 10));
    EXPECT_EQ(Gate()->answered(), 0);
    EXPECT_EQ(ParentGate::wrongAnswers(), 1);
    EXPECT_TRUE(Gate()->shown());
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 0);
    Answer();
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 1);
}

// No product of 6..9 starts with a 1: pressing it is always a wrong answer.
TEST_F(ParentGateTest, ThreeWrongAnswersLockTheGateForAMinuteAcrossReopenings) {
    const std::string wrongKey = "ParentGate/Panel/Body/Keypad/Key1";
    h.Press(kMoreGames);
    h.Press(wrongKey);
    h.Press(wrongKey);
    // Closing and reopening does not start the count afresh.
    h.Press("ParentGate/Panel/Body/CloseButton");
    h.Press(kMoreGames);
    EXPECT_EQ(ParentGate::wrongAnswers(), 2);
    h.Press(wrongKey);
    EXPECT_FALSE(Gate()->shown());
    EXPECT_EQ(h.LogCount("parent gate: locked for 60 s"), 1);

    // Reopened while locked: only the wait is shown, and the keypad is gone.
    h.Advance(20);
    h.Press(kMoreGames);
    ASSERT_TRUE(Gate()->shown());
    EXPECT_TRUE(Gate()->locked());
    EXPECT_FALSE(Gate()->keypad->activeInHierarchy());
    EXPECT_TRUE(Gate()->waitPicture->activeInHierarchy());
    const std::string prompt = h.Find("ParentGate/Panel/Body/Prompt")->GetComponent<Text>()->text;
    EXPECT_NE(prompt.find("40"), std::string::npos) << prompt;
    Gate()->PressDigit(5);  // a tap that still reaches the keypad does nothing
    EXPECT_TRUE(Gate()->entry().empty());
    // Leaving the screen does not end the lock-out either.
    h.Press("ParentGate/Panel/Body/CloseButton");
    h.Boot("HospitalSelect");
    h.Frame(2);
    Constant::instance->moreGame();
    EXPECT_TRUE(Gate()->locked());
    // Kept open, the gate asks once the minute is over, and a grown-up gets through.
    h.Advance(41);
    EXPECT_FALSE(Gate()->locked());
    ASSERT_TRUE(Gate()->shown());
    EXPECT_TRUE(Gate()->keypad->activeInHierarchy());
    Answer();
    EXPECT_EQ(h.LogCount(kMoreGamesOpened), 1);
}

TEST_F(ParentGateTest, ALockOutOutlivesAStartOfTheGameAgain) {
    for (int i = 0; i < ParentGate::kTries; ++i) {
        h.Press(kMoreGames);
        h.Press("ParentGate/Panel/Body/Keypad/Key1");  // no product of 6..9 starts with a 1
        h.Press("ParentGate/Panel/Body/CloseButton");
    }
    h.Advance(15);
    // The game is closed and started again with the same save, 15 s into the minute.
    GameObject::Destroy(Gate()->gameObject());
    h.Frame();
    ParentGate::ResetStatics();
    h.Boot("MainScene");
    h.Frame(2);
    ASSERT_TRUE(Gate());
    h.Press(kMoreGames);
    EXPECT_TRUE(Gate()->locked());
    EXPECT_EQ(Gate()->lockSecondsLeft(), 45);
    h.Advance(46);
    EXPECT_FALSE(Gate()->locked());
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

TEST_F(ParentGateTest, TheBackKeyOnTheGateLeavesThePopUpUnderItOpen) {
    const std::string row = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ChannelRow/";
    h.Press("Canvas/Menu/SettingsButton");
    h.Advance(1.5);  // fully open: a back key would close it
    h.Press(row + "ParentGateButton");
    ASSERT_TRUE(Gate()->shown());
    h.BackKey();
    h.Advance(1.5);
    EXPECT_FALSE(Gate()->shown());
    EXPECT_TRUE(h.Menus()->popupOpened);
    EXPECT_TRUE(h.Find("Canvas/PopUps/PopUpSettings")->activeInHierarchy());
    // The next back key is the pop-up's.
    h.BackKey();
    h.Advance(1.5);
    EXPECT_FALSE(h.Menus()->popupOpened);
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
