// A family's first start on a desktop or in a browser: the host answers as the device, so
// the game starts in the system's language with no "18+" badge, keeps a language picked in
// settings over the system's, and every text on screen follows a pick at once.
#include <gtest/gtest.h>

#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "game/GameHarness.h"
#include "game/host/Constant.h"
#include "game/state/MenuManager.h"
#include "game/text/Language.h"
#include "game/text/LanguagePicker.h"
#include "game/text/Texts.h"

using engine::PlayerPrefs;
using engine::Text;

namespace {

constexpr const char* kBonusText = "Canvas/Menu/BonusStarButton/AnimationHolder/TextHolderImage/TimeLeftText";
constexpr const char* kBody = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";

content::HostAnswers Device(std::vector<std::string> locales) { return {.deviceLocales = std::move(locales)}; }

// Starts the game as the app does and waits for the main menu.
void StartToMenu(gametest::GameHarness& h) {
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 5));
    h.Frame(2);
}

// The age badge's own text (the "18+" of test mode), or "" when the badge is hidden.
std::string AgeBadgeText(gametest::GameHarness& h) {
    engine::GameObject* badge = h.Find("Canvas/Menu/AgeCorner/AgeBadge");
    if (!badge) return "";
    engine::GameObject* label = h.Find("Canvas/Menu/AgeCorner/AgeBadge/Text/Label");
    return label ? label->GetComponent<Text>()->text : "(picture)";
}

TEST(DeviceLanguageTest, TheDeviceAnswersLanguageChannelAndAge) {
    struct Case {
        std::vector<std::string> locales;
        const char* lang;
        const char* channel;
        const char* badge;  // "" hidden, "(picture)" the age picture
    };
    const Case cases[] = {
        {{"fr_FR"}, "fr", "overseas", ""},
        {{"ja_JP", "en_US"}, "ja", "overseas", ""},
        {{"zh_CN"}, "zh", "none", "(picture)"},  // the Chinese features: the age-3 picture, no 18+
        {{"sv_SE"}, "en", "overseas", ""},
    };
    for (const Case& c : cases) {
        gametest::GameHarness h(1, Device(c.locales));
        StartToMenu(h);
        EXPECT_EQ(PlayerPrefs::GetString("lang"), c.lang);
        ASSERT_TRUE(game::Constant::instance);
        EXPECT_FALSE(game::Constant::instance->isTest);
        EXPECT_EQ(game::Constant::instance->getChannel(), c.channel);
        EXPECT_EQ(game::Constant::instance->getAge(), 3);
        EXPECT_EQ(AgeBadgeText(h), c.badge) << c.lang;
        EXPECT_FALSE(h.LogContains("18+"));
        EXPECT_EQ(game::Tr(game::TextId::WindowTitle),
                  game::Tr(game::TextId::WindowTitle, size_t(game::LanguageIndex(c.lang))));
    }
}

TEST(DeviceLanguageTest, HostOptionsKeepTheChannelsRules) {
    // Any host answer on the command line: the phone's rules, exactly as without a device.
    gametest::GameHarness h(1, {.channel = "overseas", .deviceLocales = std::vector<std::string>{"fr_FR"}});
    StartToMenu(h);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "en");
}

TEST(DeviceLanguageTest, APickInSettingsChangesTheScreenAndOutlivesTheDevicesLanguage) {
    {
        gametest::GameHarness h(1, Device({"de_DE"}));
        StartToMenu(h);
        EXPECT_EQ(h.Find(kBonusText)->GetComponent<Text>()->text.rfind("Noch \n", 0), 0u);
        h.Press("Canvas/Menu/SettingsButton");
        h.Advance(1.5);
        ASSERT_TRUE(h.Press(std::string(kBody) + "ChannelRow/LanguageButton"));
        ASSERT_TRUE(game::LanguagePicker::ListShown());
        // The back key closes the list and leaves the settings open.
        h.BackKey();
        EXPECT_FALSE(game::LanguagePicker::ListShown());
        EXPECT_TRUE(h.Menus()->popupOpened);
        h.Press(std::string(kBody) + "ChannelRow/LanguageButton");
        ASSERT_TRUE(h.Press(std::string(kBody) + "LanguageList/Language_it"));
        h.Frame(2);
        EXPECT_FALSE(game::LanguagePicker::ListShown());
        EXPECT_EQ(PlayerPrefs::GetString("lang"), "it");
        // What is on screen follows at once: the picker's label, the bonus star, the exit question.
        EXPECT_EQ(h.Find(std::string(kBody) + "ChannelRow/LanguageButton/Label")->GetComponent<Text>()->text,
                  "Italiano");
        EXPECT_EQ(h.Find(kBonusText)->GetComponent<Text>()->text.rfind("Mancano \n", 0), 0u);
        h.Press(std::string(kBody) + "ChannelRow/ExitButton");
        EXPECT_EQ(h.Find("ExitQuestion/Panel/Body/Question")->GetComponent<Text>()->text, "Uscire dal gioco?");
        h.Press("ExitQuestion/Panel/Body/StayButton");

        // The next start on the same device, with the same save, keeps the pick.
        content::ConfigureHost(Device({"de_DE"}));
        StartToMenu(h);
        EXPECT_EQ(PlayerPrefs::GetString("lang"), "it");
        EXPECT_EQ(h.Find(kBonusText)->GetComponent<Text>()->text.rfind("Mancano \n", 0), 0u);
    }
}

}  // namespace
