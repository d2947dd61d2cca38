// Health: the start-up hook and the notice per channel.
#include "game/state/Health.h"

#include "engine/graphics/ScenePreparation.h"
#include "engine/platform/Services.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "game/host/Constant.h"
#include "render/RenderTarget.h"

using namespace engine;
using game::Constant;
using game::Health;

namespace {

// Notes whether the notice was still shown when its scene went away.
struct NoticeProbe : Behaviour<NoticeProbe> {
    // Points at a flag in the fixture, because the probe is destroyed with its scene and the
    // result has to outlive it.
    bool* shownAtEnd = nullptr;
    void OnDestroy() override {
        if (shownAtEnd) *shownAtEnd = gameObject()->activeSelf();
    }
};

// The "health" scene is built with a real Constant and a notice that carries the probe. shownAtEnd
// starts true, so a false can only have been written by the probe.
struct HealthTest : gametest::GameTest {
    bool noticeStartsShown = true;
    bool shownAtEnd = true;
    void SetUp() override {
        SceneManager::Register(
            "health",
            [this](Scene&) {
                GameObject::Create("Host")->AddComponent<Constant>();
                GameObject* page = GameObject::Create("HealthPage");
                GameObject* notice = GameObject::Create("Notice", page);
                notice->AddComponent<NoticeProbe>()->shownAtEnd = &shownAtEnd;
                // Tests that expect the notice to be hidden start with it shown, and the one that
                // expects it to be shown starts with it hidden, so the change is always visible.
                notice->SetActive(noticeStartsShown);
                page->AddComponent<Health>()->health = notice;
            },
            0);
        SceneManager::Register(
            "Splash", [](Scene&) { GameObject::Create("SplashRoot"); }, 1);
        SceneManager::Register(
            "MainScene", [](Scene&) { GameObject::Create("Menu"); }, 2);
    }
    GameObject* Notice() const { return h.FindAny("HealthPage/Notice"); }
};

struct ChannelCase {
    const char* channel;
    const char* lang;  // nullptr: the notice is shown and "lang" is not written
};

TEST_F(HealthTest, ChannelsWithoutNoticeSkipItAtOnceAndSetTheLanguage) {
    const ChannelCase cases[] = {{"overseas", "en"}, {"none", "zh"}, {"hwedu", "zh"}};
    for (const auto& c : cases) {
        // "none" and "hwedu" both expect "zh", so a language left by one case could pass for the
        // answer of the next.
        PlayerPrefs::DeleteAll();
        Constant::defaults.isTest = false;  // no host attached: the field answers
        Constant::defaults.sChannel = c.channel;
        // The case before left this false, so it is set again before the probe of the new scene
        // can write to it.
        shownAtEnd = true;
        h.Boot("health");
        h.Frame();
        // The probe wrote this when "health" was unloaded: the notice was already hidden by then,
        // not just removed with its scene.
        EXPECT_FALSE(shownAtEnd) << c.channel;
        EXPECT_EQ(PlayerPrefs::GetString("lang"), c.lang) << c.channel;
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash") << c.channel;
    }
}

TEST_F(HealthTest, OtherChannelsShowTheNoticeForThreeSeconds) {
    Constant::defaults.isTest = false;
    Constant::defaults.sChannel = "vivo";
    noticeStartsShown = false;
    h.Boot("health");
    h.Frame();
    EXPECT_TRUE(Notice()->activeSelf());
    EXPECT_TRUE(h.LogContains("getChannel：vivo"));
    // The splash's pictures are made while the notice is read, so it opens without waiting.
    auto target = SurfaceTarget::Create();
    ASSERT_TRUE(target);
    ScenePreparation& preparation = ScenePreparation::Of(Runtime::Current());
    // One step has to be enough, and "Splash" must be the only scene prepared.
    preparation.Step(Runtime::Current(), target->Canvas(), 1000.0);
    EXPECT_EQ(preparation.Prepared(), std::vector<std::string>{"Splash"});
    // Brackets the three seconds: one frame and 2.9 s still show the notice, and 0.2 s more takes
    // it past the limit.
    h.Advance(2.9);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "health");
    h.Advance(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
    // The language is written only on the path that skips the notice.
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
}

TEST_F(HealthTest, TestModeAnswersNoneSoTheNoticeIsSkipped) {
    h.Boot("health");  // Constant starts in test mode
    h.Frame();
    // Same result as the "none" row above, although no channel was set here.
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "zh");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Splash");
}

TEST_F(HealthTest, StartUpHookOpensTheNoticeFirst) {
    Constant::defaults.isTest = false;
    Constant::defaults.sChannel = "vivo";  // stays on the notice for a while
    // Starts on another scene, so the hook has to move the game to "health" itself.
    h.Boot("MainScene");
    Health::Initialize();
    h.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "health");

    // The first call did load a scene, so its log lines must go before the second call can be
    // shown to load nothing.
    h.ClearLog();
    Health::Initialize();  // already there: nothing is loaded
    h.Frame();
    EXPECT_FALSE(h.LogContains("scene: "));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "health");
}

}  // namespace
