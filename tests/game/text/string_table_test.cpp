// The string table and the language the game shows: every text in every language, the
// device's language matched and followed until the player picks one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/GameHarness.h"
#include "game/text/Language.h"
#include "game/text/Texts.h"

using engine::PlayerPrefs;
using game::kLanguageCount;
using game::kLanguages;
using game::Language;
using game::TextId;

namespace {

// The placeholders "{0}", "{1}"... a text uses.
std::set<std::string> Placeholders(const std::string& s) {
    std::set<std::string> out;
    for (size_t i = 0; i + 2 < s.size(); ++i)
        if (s[i] == '{' && s[i + 2] == '}' && s[i + 1] >= '0' && s[i + 1] <= '9') out.insert(s.substr(i, 3));
    return out;
}

TEST(StringTableTest, EveryTextHasEveryLanguageWithTheSamePlaceholders) {
    for (size_t id = 0; id < size_t(TextId::Count); ++id) {
        const std::string& english = game::Tr(TextId(id), 0);
        for (size_t l = 0; l < kLanguageCount; ++l) {
            const std::string& text = game::Tr(TextId(id), l);
            EXPECT_FALSE(text.empty()) << "text " << id << " in " << kLanguages[l].code;
            EXPECT_EQ(Placeholders(text), Placeholders(english)) << "text " << id << " in " << kLanguages[l].code;
        }
    }
}

TEST(StringTableTest, QuotedTextsStayAsQuoted) {
    const size_t en = size_t(game::LanguageIndex("en")), zh = size_t(game::LanguageIndex("zh"));
    EXPECT_EQ(game::Tr(TextId::TimeLeft, en), "Time left ");
    EXPECT_EQ(game::Tr(TextId::Collect, en), "Collect");
    EXPECT_EQ(game::Tr(TextId::LevelLocked, zh), "关卡还未解锁");
    EXPECT_EQ(game::Tr(TextId::UnlockEarlier, zh), "请先解锁之前的关卡");
}

TEST(StringTableTest, FormatFillsPlaceholdersAndLeavesOtherBraces) {
    const size_t en = size_t(game::LanguageIndex("en"));
    EXPECT_EQ(game::TrFormat(TextId::GatePrompt, en, {"7", "8"}), "Grown-ups: what is 7\u00A0×\u00A08?");
    // A missing argument leaves its place empty rather than showing "{1}".
    EXPECT_EQ(game::TrFormat(TextId::GatePrompt, en, {"7"}), "Grown-ups: what is 7\u00A0×\u00A0?");
    EXPECT_EQ(game::TrFormat(TextId::AgePlus, en, {"12"}), "12+");
}

TEST(LanguageTest, PreferredLocalesMatchTheGamesLanguages) {
    struct Case {
        std::vector<std::string> locales;
        const char* expected;
    };
    const Case cases[] = {
        {{"fr_FR.UTF-8"}, "fr"},
        {{"de-AT"}, "de"},
        {{"pt-BR"}, "pt-BR"},
        {{"pt_PT"}, "pt-BR"},
        {{"zh-Hans-CN"}, "zh"},
        {{"zh_TW"}, "zh"},
        {{"JA"}, "ja"},
        {{"ko_KR@euro"}, "ko"},
        {{"nl", "it"}, "it"},
        {{"C", "POSIX", "sv"}, "en"},
        {{}, "en"},
        {{"", "ru"}, "ru"},
        {{"en_GB", "fr"}, "en"},
        {{"es-419"}, "es"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& l : c.locales) shown += l + " ";
        EXPECT_EQ(Language::Match(c.locales), c.expected) << shown;
    }
}

TEST(LanguageTest, TheDevicesLanguageIsFollowedUntilThePlayerChooses) {
    gametest::GameHarness h;
    EXPECT_EQ(Language::FollowDevice("fr"), "fr");
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "fr");
    // The device changes its language: a language the game took itself follows it.
    EXPECT_EQ(Language::FollowDevice("de"), "de");
    // The player picks Japanese: a later start keeps it whatever the device says.
    Language::Choose("ja");
    EXPECT_EQ(Language::FollowDevice("de"), "ja");
    EXPECT_EQ(Language::Current(), "ja");
    // A device language the game lacks gives English.
    gametest::GameHarness fresh;
    EXPECT_EQ(Language::FollowDevice("sv"), "en");
}

TEST(LanguageTest, APreparedLanguageIsKeptAndAnUnknownOneReadsAsChinese) {
    gametest::GameHarness h;
    PlayerPrefs::SetString("lang", "ko");  // as --set lang=ko writes it
    EXPECT_EQ(Language::FollowDevice("fr"), "ko");
    PlayerPrefs::SetString("lang", "xx");
    EXPECT_EQ(Language::Current(), "zh");
    // An unknown saved value is no choice: the device's language replaces it.
    EXPECT_EQ(Language::FollowDevice("fr"), "fr");
    const unsigned before = Language::Generation();
    Language::Set("nope");
    EXPECT_EQ(Language::Generation(), before);
    EXPECT_EQ(Language::Current(), "fr");
}

TEST(LanguageTest, TheLanguageShownFollowsEveryWayTheStoreChanges) {
    gametest::GameHarness h;
    PlayerPrefs::SetString("lang", "de");
    EXPECT_EQ(Language::Current(), "de");
    EXPECT_EQ(Language::Current(), "de");  // asked again with nothing changed
    PlayerPrefs::SetString("lang", "it");  // written straight to the store, not through Set
    EXPECT_EQ(Language::Current(), "it");
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(Language::Current(), "zh");
    auto other = engine::SettingsStore::OpenInMemory();
    other->SetString("lang", "ru");
    EXPECT_EQ(Language::Current(), "zh");          // the store in use has not changed
    engine::Services::SetStore(std::move(other));  // another store put in place
    EXPECT_EQ(Language::Current(), "ru");
}

}  // namespace

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The desktop entry and the store metadata name the game in every language of the game, as
// its window title does.
TEST(StringTableTest, ThePackageNamesTheGameInEveryLanguage) {
    const std::string desktop = FileText(VET_PACKAGING_DIR "/com.pawpatchstudio.VetClinic.desktop");
    const std::string metainfo = FileText(VET_PACKAGING_DIR "/com.pawpatchstudio.VetClinic.metainfo.xml");
    ASSERT_FALSE(desktop.empty());
    ASSERT_FALSE(metainfo.empty());
    for (size_t l = 0; l < kLanguageCount; ++l) {
        const std::string code(kLanguages[l].code);
        const std::string& title = game::Tr(TextId::WindowTitle, l);
        if (code == "en") {
            EXPECT_NE(desktop.find("\nName=" + title + "\n"), std::string::npos);
            EXPECT_NE(metainfo.find("<name>" + title + "</name>"), std::string::npos);
            continue;
        }
        // The desktop entry writes locales with "_" ("pt_BR"), AppStream with "-".
        std::string desktopLocale = code == "zh" ? "zh_CN" : code;
        std::replace(desktopLocale.begin(), desktopLocale.end(), '-', '_');
        const std::string xmlLang = code == "zh" ? "zh-CN" : code;
        EXPECT_NE(desktop.find("\nName[" + desktopLocale + "]=" + title + "\n"), std::string::npos) << code;
        EXPECT_NE(desktop.find("\nComment[" + desktopLocale + "]="), std::string::npos) << code;
        EXPECT_NE(metainfo.find("<name xml:lang=\"" + xmlLang + "\">" + title + "</name>"), std::string::npos) << code;
        EXPECT_NE(metainfo.find("<summary xml:lang=\"" + xmlLang + "\">"), std::string::npos) << code;
    }
}

}  // namespace
