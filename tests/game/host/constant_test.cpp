// Constant and the desktop host: test answers, host answers, logs, videos and tips.
#include "game/host/Constant.h"

#include "engine/graphics/Canvas.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/host/DesktopHost.h"
#include "game/host/HostOverlay.h"
#include "game/host/ParentGate.h"

using namespace engine;
using game::Constant;
using game::DesktopHost;
using game::DesktopHostConfig;
using game::HostOverlay;

namespace {

// Stands for the reward node of the channel features: takes the host's message.
struct RewardNodeProbe : Behaviour<RewardNodeProbe> {
    int rewards = 0;
    // Answers true for RewardSuccess alone and does not fire the reward event, so a test can tell
    // a payment handed to this node from one made through the callback.
    bool OnMessage(std::string_view message, std::string_view) override {
        if (message != "RewardSuccess") return false;
        ++rewards;
        return true;
    }
};

// A host that notes every call it gets.
struct RecordingHost final : game::HostBridge {
    std::vector<std::string> calls;
    // In each method that returns a value, the comma notes the call first and then yields the
    // answer. The names go in as they arrive, so the list also keeps the order of the calls.
    int getStatus() override { return calls.push_back("getStatus"), 0; }
    bool getAdProj() override { return calls.push_back("getAdProj"), true; }
    bool getReward() override { return calls.push_back("getReward"), true; }
    std::string getChannel() override { return calls.push_back("getChannel"), "xiaomi"; }
    int getAge() override { return calls.push_back("getAge"), 8; }
    int getPlan() override { return calls.push_back("getPlan"), 0; }
    void exit() override { calls.push_back("exit"); }
    void moreGame() override { calls.push_back("moreGame"); }
    void clickYS() override { calls.push_back("clickYS"); }
    void clickAge() override { calls.push_back("clickAge"); }
    void showTip(const std::string& s) override { calls.push_back("showTip " + s); }
    void changeState(int num) override { calls.push_back("changeState " + std::to_string(num)); }
    void openVideo() override { calls.push_back("openVideo"); }
    void wuchu() override { calls.push_back("wuchu"); }
    void openNativeIcon() override { calls.push_back("openNativeIcon"); }
    void closeNativeIcon() override { calls.push_back("closeNativeIcon"); }
    void openURL(const std::string& url) override { calls.push_back("openURL " + url); }
};

// Tests start from a Constant in test mode with no host attached. Turning isTest off gives the
// answers without a host, and attaching one gives the host's. The host and the defaults are static
// members of Constant, so they reach a Constant created later in the test too.
struct ConstantTest : gametest::GameTest {
    void SetUp() override {
        // What Constant hands the host is checked here; the parent gate has its own tests.
        engine::PlayerPrefs::SetInt(game::ParentGate::kSettingKey, 0);
        // Two scenes are needed: Host brings a Constant with it, while Other has none, so loading
        // Other shows what is left once the Constant's scene is gone.
        SceneManager::Register(
            "Host", [](Scene&) { GameObject::Create("Constant")->AddComponent<Constant>(); }, 0);
        SceneManager::Register(
            "Other", [](Scene&) { GameObject::Create("Other"); }, 1);
    }
    // The pointer belongs to the Host scene. After another Boot it must be fetched again, as the
    // old Constant goes with its scene.
    Constant* Boot() {
        h.Boot("Host");
        return h.Find("Constant")->GetComponent<Constant>();
    }
    static void AttachHost(DesktopHostConfig config) { Constant::SetHost(std::make_shared<DesktopHost>(config)); }
};

TEST_F(ConstantTest, CreationLogsAndKeepsTheFirstInstance) {
    Constant* first = Boot();
    EXPECT_TRUE(h.LogContains("Constant Start"));
    EXPECT_EQ(Constant::instance.get(), first);
    GameObject::Create("Second")->AddComponent<Constant>();
    // A second Constant still runs its start and logs, but it must not take over the instance
    // while the first one lives.
    EXPECT_EQ(h.LogCount("Constant Start"), 2);
    EXPECT_EQ(Constant::instance.get(), first);

    h.Boot("Other");  // the first goes with its scene: the next one takes its place
    EXPECT_FALSE(Constant::instance);
    Constant* third = GameObject::Create("Third")->AddComponent<Constant>();
    EXPECT_EQ(Constant::instance.get(), third);
}

TEST_F(ConstantTest, StartsWithTheDefaultsTheAppFilled) {
    Constant* plain = Boot();
    EXPECT_TRUE(plain->isTest);
    EXPECT_EQ(plain->nStatus, 0);
    EXPECT_TRUE(plain->bAdProj);
    EXPECT_TRUE(plain->bReward);
    EXPECT_EQ(plain->nPlan, 0);
    EXPECT_EQ(plain->sChannel, "xiaomi");
    EXPECT_EQ(plain->nAge, 8);

    DesktopHostConfig config;
    // One call fills two places: the test flag goes to the defaults and the channel, age and
    // reward to the config. Below, the channel and reward also show up in a new Constant. An
    // argument that is not the host's, such as --fullscreen, is passed over without upsetting the
    // pairs after it.
    game::ApplyHostArguments({"--fullscreen", "--test", "0", "--channel", "vivo", "--age", "x12", "--reward", "0"},
                             Constant::defaults, config);
    EXPECT_FALSE(Constant::defaults.isTest);
    EXPECT_EQ(config.channel, "vivo");
    EXPECT_EQ(config.age, 8);  // "x12" does not read
    EXPECT_FALSE(config.reward);
    // The defaults are taken at creation, so this Constant has to be made after the arguments are
    // applied.
    Constant* filled = GameObject::Create("Filled")->AddComponent<Constant>();
    EXPECT_FALSE(filled->isTest);
    EXPECT_EQ(filled->sChannel, "vivo");
    EXPECT_FALSE(filled->bReward);
}

TEST_F(ConstantTest, GettersLogTheHeldValueAndAnswerPerMode) {
    // One getter per row, with its answer in each of the three modes. For getAge: 18 in test mode,
    // 8 from the field without a host, 12 from the host; the log shows 8 until the host has
    // answered and 12 after that.
    struct Row {
        std::string (*ask)(Constant&);
        std::string expectTest, expectNoHost, expectHost;
        std::string logBefore, logAfterHost;  // what the log shows before and after the host answered
    };
    const Row rows[] = {
        {[](Constant& c) { return std::to_string(c.getStatus()); }, "0", "0", "2", "getStatus0", "getStatus2"},
        {[](Constant& c) { return std::string(c.getAdProj() ? "1" : "0"); }, "0", "1", "0", "getAdProjTrue",
         "getAdProjFalse"},
        {[](Constant& c) { return std::string(c.getReward() ? "1" : "0"); }, "0", "1", "0", "getReward：True",
         "getReward：False"},
        {[](Constant& c) { return c.getChannel(); }, "none", "xiaomi", "vivo", "getChannel：xiaomi",
         "getChannel：vivo"},
        {[](Constant& c) { return std::to_string(c.getAge()); }, "18", "8", "12", "getAge：8", "getAge：12"},
        {[](Constant& c) { return std::to_string(c.getPlan()); }, "0", "0", "3", "getPlan0", "getPlan3"},
    };
    // Each value differs from the field's default (age 12 against 8, plan 3 against 0), so an
    // answer from the host cannot be mistaken for the field.
    DesktopHostConfig config;
    config.status = 2;
    config.adProj = false;
    config.reward = false;
    config.channel = "vivo";
    config.age = 12;
    config.plan = 3;

    for (const Row& r : rows) {
        // A fresh Constant for each row: the row before left isTest off and the host's answer in a
        // field.
        Constant* c = Boot();
        Constant::SetHost(nullptr);
        h.ClearLog();
        EXPECT_EQ(r.ask(*c), r.expectTest) << r.logBefore;  // test mode: the fixed answer
        // The log shows the field and not the answer given: getAge returns 18 here but logs 8.
        EXPECT_EQ(h.Log().back(), r.logBefore);

        c->isTest = false;
        EXPECT_EQ(r.ask(*c), r.expectNoHost) << r.logBefore;  // no host: the field

        AttachHost(config);
        EXPECT_EQ(r.ask(*c), r.expectHost) << r.logBefore;  // the host's answer...
        EXPECT_EQ(h.Log().back(), r.logBefore);             // ...logged with the value held before
        // With the host gone only the field can answer, so getting 12 instead of the earlier 8
        // proves that the host's value was stored.
        Constant::SetHost(nullptr);
        EXPECT_EQ(r.ask(*c), r.expectHost) << r.logBefore;  // ...and kept in the field
        EXPECT_EQ(h.Log().back(), r.logAfterHost);
    }
}

TEST_F(ConstantTest, EveryOperationReachesItsHostMethodOutsideTestModeOnly) {
    Constant* c = Boot();
    // The test keeps its own share of the host, so the list can be read after Constant has been
    // given it.
    auto host = std::make_shared<RecordingHost>();
    Constant::SetHost(host);
    // The order here is the order of the expected list below; a new operation belongs in both.
    auto callAll = [c] {
        c->getStatus();
        c->getAdProj();
        c->getReward();
        c->getChannel();
        c->getAge();
        c->getPlan();
        c->exit();
        c->moreGame();
        c->clickYS();
        c->clickAge();
        c->showTip("tip");
        c->changeState(3);
        c->openVideo([] {});
        c->wuchu();
        c->openNativeIcon();
        c->closeNativeIcon();
        c->openStorePage("market://details?id=x");
    };
    callAll();
    // In test mode even the getters must leave the host alone, so the list is still empty after
    // all seventeen calls.
    EXPECT_TRUE(host->calls.empty());
    c->isTest = false;
    callAll();
    // Comparing the whole list catches a missing, doubled or reordered call as well as a wrong
    // argument. openStorePage has no host method of its own and arrives as openURL with the
    // address unchanged.
    EXPECT_EQ(host->calls, (std::vector<std::string>{
                               "getStatus", "getAdProj", "getReward", "getChannel", "getAge", "getPlan", "exit",
                               "moreGame", "clickYS", "clickAge", "showTip tip", "changeState 3", "openVideo", "wuchu",
                               "openNativeIcon", "closeNativeIcon", "openURL market://details?id=x"}));
}

TEST_F(ConstantTest, OperationLogsInTestMode) {
    Constant* c = Boot();
    h.ClearLog();
    c->moreGame();
    c->clickAge();
    c->clickYS();
    c->wuchu();
    c->openNativeIcon();
    c->closeNativeIcon();
    c->showTip("hello");
    c->changeState(5);
    // Eight calls leave just four lines, and the whole log is compared, so a line added to any of
    // them in test mode fails here. The line True reads False in the next test, where isTest is
    // off.
    EXPECT_EQ(h.Log(), (std::vector<std::string>{"moreGame", "clickAge", "True", "changeState5"}));
    EXPECT_FALSE(h.runtime().QuitRequested());
    // Kept apart from the calls above so that the quit request can only come from exit, which in
    // test mode needs no host.
    c->exit();
    EXPECT_TRUE(h.LogContains("exit"));
    EXPECT_TRUE(h.runtime().QuitRequested());
}

TEST_F(ConstantTest, OutsideTestModeTheHostIsAskedAndShowsWhatAPlayerWouldSee) {
    Constant* c = Boot();
    c->isTest = false;
    c->exit();  // no host: nothing happens beyond the log
    EXPECT_TRUE(h.LogContains("exit"));
    EXPECT_FALSE(h.runtime().QuitRequested());

    AttachHost({});
    h.ClearLog();
    c->clickYS();
    c->showTip("Saved!");
    EXPECT_EQ(h.Log(), (std::vector<std::string>{"clickYS", "host: the privacy page is not opened on the desktop",
                                                 "False", "showTip：Saved!"}));
    HostOverlay* overlay = HostOverlay::Get();
    EXPECT_TRUE(overlay->toastShown());
    EXPECT_EQ(overlay->toastText(), "Saved!");
    h.Boot("Other");  // the toast survives scene loads
    h.Advance(1.0);
    ASSERT_TRUE(overlay->toastShown());
    // One second in, the toast is still fully opaque; 1.6 seconds later it must be gone.
    EXPECT_FLOAT_EQ(overlay->toastGroup->alpha, 1.f);
    h.Advance(1.6);
    EXPECT_FALSE(overlay->toastShown());

    // The first Constant went with the Host scene, but the attached host did not, so exit on a new
    // one now reaches it and asks to quit.
    Constant* again = GameObject::Create("Again")->AddComponent<Constant>();
    again->isTest = false;
    again->exit();
    EXPECT_TRUE(h.runtime().QuitRequested());
}

TEST_F(ConstantTest, VideoInTestModeOrWithoutHostPaysAtOnceToTheLastCallbackOnly) {
    Constant* c = Boot();
    int first = 0, second = 0;
    c->openVideo([&] { ++first; });
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(h.LogContains("openVideo"));
    // The new callback replaces the old one: first stays at 1. If listeners piled up, first would
    // reach 2 here, and second would reach 3 after the call below.
    c->openVideo([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(c->rewardEvent.ListenerCount(), 1u);

    c->isTest = false;  // no host attached: as in test mode
    c->openVideo([&] { ++second; });
    EXPECT_EQ(second, 2);
}

TEST_F(ConstantTest, DesktopVideoPlaysTwoSecondsThenPays) {
    Constant* c = Boot();
    c->isTest = false;
    AttachHost({});
    int paid = 0;
    c->openVideo([&] { ++paid; });
    HostOverlay* overlay = HostOverlay::Get();
    EXPECT_TRUE(overlay->videoShown());
    // Checked on both sides of the two seconds: nothing is paid at 1.9, and the payment is there
    // at 2.1.
    h.Advance(1.9);
    EXPECT_EQ(paid, 0);
    h.Advance(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(overlay->videoShown());
    // More time passes to show that a finished video does not pay again.
    h.Advance(3);
    EXPECT_EQ(paid, 1);
}

TEST_F(ConstantTest, DesktopVideoEndGoesToTheRewardNodeWhenThereIsOne) {
    Constant* c = Boot();
    // The node must be there before the video ends. Without one, as in the test above, the end of
    // the video runs the callback instead.
    auto* node = GameObject::Create("RewardNode")->AddComponent<RewardNodeProbe>();
    c->isTest = false;
    AttachHost({});
    int paid = 0;
    c->openVideo([&] { ++paid; });
    h.Advance(2.2);
    EXPECT_EQ(node->rewards, 1);
    EXPECT_EQ(paid, 0);  // the node fires the reward event itself
}

TEST_F(ConstantTest, DesktopWithoutRewardsShowsNoVideoAndPaysNothing) {
    Constant* c = Boot();
    c->isTest = false;
    DesktopHostConfig config;
    config.reward = false;
    AttachHost(config);
    int paid = 0;
    c->openVideo([&] { ++paid; });
    EXPECT_TRUE(h.LogContains("host: no rewarded video available"));
    // Longer than the two seconds a video lasts, so a payment that was merely late would show up
    // too.
    h.Advance(3);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(HostOverlay::Get()->videoShown());
}

}  // namespace
