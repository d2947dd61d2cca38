// The exit button of the main menu's settings on the desktop and in the browser: the host
// asks first, "stay" is the default answer, and only "leave" closes the game.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "game/GameHarness.h"
#include "game/host/ExitQuestion.h"
#include "game/state/MenuManager.h"

using game::ExitQuestion;

namespace {

constexpr const char* kExit = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ChannelRow/ExitButton";
constexpr const char* kStay = "ExitQuestion/Panel/Body/StayButton";
constexpr const char* kLeave = "ExitQuestion/Panel/Body/LeaveButton";

struct ExitQuestionTest : ::testing::Test {
    // The desktop answering as itself, as a run without host options does.
    gametest::GameHarness h{3, {.deviceLocales = std::vector<std::string>{"de_DE"}}};
    void SetUp() override {
        h.BootFresh();
        ASSERT_TRUE(h.RunUntilScene("MainScene", 5));
        h.Frame(2);
        h.Press("Canvas/Menu/SettingsButton");
        h.Advance(1.5);  // fully open
    }
    bool Asking() { return ExitQuestion::Showing(); }
    bool Quitting() { return h.runtime().QuitRequested(); }
};

TEST_F(ExitQuestionTest, ExitAsksAndOnlyLeaveCloses) {
    h.Press(kExit);
    ASSERT_TRUE(Asking());
    EXPECT_FALSE(Quitting());
    // The question is in the device's language, the stay button the bigger one.
    EXPECT_EQ(h.Find("ExitQuestion/Panel/Body/Question")->GetComponent<engine::Text>()->text, "Spiel verlassen?");
    EXPECT_GT(h.Find(kStay)->sizeDelta().x, h.Find(kLeave)->sizeDelta().x);
    h.Press(kStay);
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(Quitting());
    EXPECT_TRUE(h.Menus()->popupOpened);  // back in the settings, as before

    h.Press(kExit);
    ASSERT_TRUE(Asking());
    h.Press(kLeave);
    EXPECT_TRUE(Quitting());
    EXPECT_EQ(h.LogCount("host: asking before the game closes"), 2);
}

// The exit button sits at another place of its row on each channel; a second tap on it,
// wherever it is, never answers "leave".
TEST(ExitQuestionDoubleTap, ASecondTapOnExitNeverLeaves) {
    const content::HostAnswers hosts[] = {
        {.deviceLocales = std::vector<std::string>{"en"}},  // language, gate, exit
        {.channel = "oppo", .age = 12},                     // privacy, service, language, gate, exit
        {.channel = "hw", .age = 12},                       // privacy, switch, language, gate, exit
    };
    for (const auto& host : hosts) {
        gametest::GameHarness h(3, host);
        h.Boot("MainScene");
        h.Frame(2);
        h.Press("Canvas/Menu/SettingsButton");
        h.Advance(1.5);
        ASSERT_TRUE(h.Press(kExit));
        ASSERT_TRUE(ExitQuestion::Showing());
        h.Press(kExit);
        h.Advance(0.5);
        EXPECT_FALSE(h.runtime().QuitRequested()) << host.channel.value_or("device");
    }
}

TEST_F(ExitQuestionTest, BackAndReturnAnswerStayAndLeaveTheSettingsOpen) {
    for (engine::Key key : {engine::Key::Back, engine::Key::Return}) {
        h.Press(kExit);
        ASSERT_TRUE(Asking());
        engine::Input::Of(h.runtime()).FeedKey(key, true);
        h.Frame();
        engine::Input::Of(h.runtime()).FeedKey(key, false);
        h.Advance(1.5);
        EXPECT_FALSE(Asking());
        EXPECT_FALSE(Quitting());
        EXPECT_TRUE(h.Menus()->popupOpened) << "the key closed the settings under the question";
    }
}

TEST(ExitQuestionTestMode, TestModeStillQuitsAtOnce) {
    gametest::GameHarness h;  // test mode, as the host's test answers stand
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 5));
    h.Frame(2);
    h.Press("Canvas/Menu/SettingsButton");
    h.Advance(1.5);
    h.Press(kExit);
    EXPECT_FALSE(ExitQuestion::Showing());
    EXPECT_TRUE(h.runtime().QuitRequested());
}

}  // namespace
