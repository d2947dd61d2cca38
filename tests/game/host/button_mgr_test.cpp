// The channel buttons on the real main menu and its settings pop-up: which show for each
// channel and age, the age badge, the language switch and the handlers.
#include <gtest/gtest.h>

#include <map>

#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "game/GameHarness.h"
#include "game/host/ButtonMgr.h"
#include "game/host/Constant.h"
#include "game/host/ParentGate.h"

using namespace engine;
using game::ButtonMgr;

namespace {

constexpr const char* kMenu = "Canvas/Menu/";
constexpr const char* kRow = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ChannelRow/";

// Where each button sits, by the letters of the table below.
const std::map<char, std::string> kButtons = {
    {'R', std::string(kMenu) + "OfferCorner/RewardButton"},
    {'M', std::string(kMenu) + "OfferCorner/MoreGamesButton"},
    {'Y', std::string(kRow) + "PrivacyButton"},
    {'K', std::string(kRow) + "ServiceButton"},
    {'E', std::string(kRow) + "ExitButton"},
    {'A', std::string(kMenu) + "AgeCorner/AgeBadge"},
    {'L', std::string(kRow) + "LangButton"},
    {'B', std::string(kMenu) + "AgeCorner/AgeButton"},
};

// The main menu as a player of that channel and age sees it, with the settings pop-up open.
struct Menu {
    gametest::GameHarness h;
    Menu(const std::string& channel, int age, bool reward = true)
        : h(1, {.test = false, .channel = channel, .age = age, .reward = reward}) {
        h.Boot("MainScene");
        h.Frame(2);
    }
    void OpenSettings() {
        h.Press("Canvas/Menu/SettingsButton");
        h.Frame(2);
    }
    std::string Shown() {
        std::string out;
        for (const auto& [letter, path] : kButtons)
            if (h.Find(path)) out += letter;
        return out;
    }
};

struct TableCase {
    const char* channel;
    const char* age12;  // buttons shown (letters in the order of kButtons' keys)
    const char* age17;
    const char* age18;
};

TEST(ButtonMgrTest, EachChannelShowsItsButtonsForEachAge) {
    // In letter order: A age badge, B age button, E exit, K customer service, L language,
    // M more games, R rewarded video, Y privacy.
    const TableCase cases[] = {
        {"oppo", "AEKMRY", "AEKMRY", "AEKMRY"},
        {"vivo", "AEKRY", "AEKRY", "AEKRY"},
        {"hw", "ABELRY", "ABELRY", "AELRY"},
        {"hwiaa", "ABERY", "ABERY", "AERY"},
        {"hwedu", "AEKRY", "AEKRY", "AEKRY"},
        {"overseas", "ER", "ER", "ER"},
        {"none", "AER", "AER", "AER"},
        {"xiaomi", "AERY", "AERY", "AERY"},
        {"a-channel-nobody-knows", "AERY", "AERY", "AERY"},
    };
    for (const auto& c : cases) {
        for (auto [age, expected] : {std::pair{12, c.age12}, std::pair{17, c.age17}, std::pair{18, c.age18}}) {
            Menu m(c.channel, age);
            m.OpenSettings();
            EXPECT_EQ(m.Shown(), expected) << c.channel << " age " << age;
            // The gate's switch is the grown-ups' own and shows everywhere.
            EXPECT_TRUE(m.h.Find(std::string(kRow) + "ParentGateButton")) << c.channel;
        }
    }
}

TEST(ButtonMgrTest, NoRewardedVideosNoRewardButton) {
    Menu m("oppo", 12, false);
    EXPECT_EQ(m.Shown().find('R'), std::string::npos);
    EXPECT_NE(m.Shown().find('M'), std::string::npos);
}

TEST(ButtonMgrTest, TestModeAnswersForTheHost) {
    // Test mode reads the channel as "none" and the age as 18, whatever the host would say.
    gametest::GameHarness h(1, {.test = true, .channel = "oppo", .age = 3});
    h.Boot("MainScene");
    h.Frame(2);
    EXPECT_TRUE(h.Find("Canvas/Menu/AgeCorner/AgeBadge"));
    EXPECT_FALSE(h.Find("Canvas/Menu/OfferCorner/MoreGamesButton"));
    EXPECT_FALSE(h.Find("Canvas/Menu/OfferCorner/RewardButton"));  // test mode: no videos
    EXPECT_TRUE(h.Find("Canvas/Menu/AgeCorner/AgeBadge/Text"));
}

struct BadgeCase {
    int age;
    const char* picture;  // the badge's picture, nullptr: the text badge
    const char* text;
};

TEST(ButtonMgrTest, TheAgeBadgeShowsThePictureOfTheAgeOrItsText) {
    const BadgeCase cases[] = {
        {3, "My/Textrues/3", nullptr},
        {8, "My/Textrues/8", nullptr},
        {12, "My/Textrues/12", nullptr},
        {16, "My/Textrues/16", nullptr},
        {17, nullptr, "17+"},
        {18, nullptr, "18+"},
        {40, nullptr, "40+"},
        {0, nullptr, "适龄提示"},
        {-4, nullptr, "适龄提示"},
        {120, nullptr, "适龄提示"},
    };
    for (const auto& c : cases) {
        Menu m("hw", c.age);
        GameObject* img = m.h.Find("Canvas/Menu/AgeCorner/AgeBadge/img");
        GameObject* text = m.h.Find("Canvas/Menu/AgeCorner/AgeBadge/Text");
        if (c.picture) {
            ASSERT_TRUE(img) << c.age;
            EXPECT_FALSE(text) << c.age;
            const auto& sprite = img->GetComponent<Image>()->overrideSprite;
            ASSERT_TRUE(sprite) << c.age;
            EXPECT_EQ(sprite->name, c.picture);
            EXPECT_EQ(sprite->kind, Sprite::Kind::Svg) << "the game's own art, not a stand-in";
            // The age button carries the same picture.
            EXPECT_EQ(m.h.Find("Canvas/Menu/AgeCorner/AgeButton")->GetComponent<Image>()->overrideSprite, sprite);
        } else {
            EXPECT_FALSE(img) << c.age;
            ASSERT_TRUE(text) << c.age;
            EXPECT_EQ(text->GetComponentInChildren<Text>()->text, c.text) << c.age;
        }
    }
}

TEST(ButtonMgrTest, TheLanguageSwitchTogglesBetweenChineseAndEnglish) {
    struct LangCase {
        const char* saved;  // nullptr: nothing saved
        const char* shownFirst;
        const char* afterClick;
    };
    const LangCase cases[] = {
        {nullptr, "中文", "en"}, {"zh", "中文", "en"}, {"en", "EN", "zh"},
        {"fr", "FR", "zh"},      {"xx", "中文", "en"}, {"", "中文", "en"},
    };
    for (const auto& c : cases) {
        gametest::GameHarness h(1, {.test = false, .channel = "hw", .age = 12});
        if (c.saved) PlayerPrefs::SetString("lang", c.saved);
        h.Boot("MainScene");
        h.Frame(2);
        h.Press("Canvas/Menu/SettingsButton");
        h.Frame(2);
        const std::string lang = std::string(kRow) + "LangButton";
        ASSERT_TRUE(h.Find(lang));
        EXPECT_EQ(h.Find(lang + "/Label")->GetComponent<Text>()->text, c.shownFirst) << (c.saved ? c.saved : "none");
        h.Advance(1.5);  // the pop-up is fully open
        h.Press(lang);
        EXPECT_EQ(PlayerPrefs::GetString("lang"), c.afterClick);
    }
}

TEST(ButtonMgrTest, ChangeLangWithNothingSavedWritesZh) {
    gametest::GameHarness h;
    GameObject* o = GameObject::Create("Lang");
    ButtonMgr* b = o->AddComponent<ButtonMgr>();
    b->changeLang();
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "zh");
}

TEST(ButtonMgrTest, HandlersReachTheHostAndTheGrownUpsOnesWaitAtTheGate) {
    Menu m("oppo", 12);
    // A rewarded video pays its thanks once the desktop's video has played.
    m.h.Press("Canvas/Menu/OfferCorner/RewardButton");
    EXPECT_FALSE(m.h.LogContains("激励回调成功"));
    m.h.Advance(2.5);
    EXPECT_EQ(m.h.LogCount("激励回调成功"), 1);
    // The button rests for half a minute before the next video.
    EXPECT_FALSE(m.h.Find("Canvas/Menu/OfferCorner/RewardButton"));
    m.h.Advance(28);
    EXPECT_TRUE(m.h.Find("Canvas/Menu/OfferCorner/RewardButton"));

    m.h.Press("Canvas/Menu/OfferCorner/MoreGamesButton");
    EXPECT_TRUE(m.h.LogContains("parent gate: asking before moreGame"));
    EXPECT_FALSE(m.h.LogContains("host: the more-games page"));
    ASSERT_TRUE(game::ParentGate::instance && game::ParentGate::instance->shown());
    game::ParentGate::instance->Cancel();

    m.OpenSettings();
    m.h.Advance(1.5);
    m.h.ClearLog();
    m.h.Press(std::string(kRow) + "ServiceButton");
    EXPECT_TRUE(m.h.LogContains("parent gate: asking before kefu"));
    EXPECT_FALSE(m.h.LogContains("showTip"));
    ASSERT_TRUE(game::ParentGate::instance->shown());
    game::ParentGate::instance->Cancel();

    m.h.Press(std::string(kRow) + "ExitButton");
    EXPECT_TRUE(m.h.LogContains("exit"));
    // The desktop's host asks before it closes (tests/game/host/exit_question_test.cpp).
    EXPECT_FALSE(m.h.runtime().QuitRequested());
    m.h.Press("ExitQuestion/Panel/Body/LeaveButton");
    EXPECT_TRUE(m.h.runtime().QuitRequested());
}

}  // namespace
