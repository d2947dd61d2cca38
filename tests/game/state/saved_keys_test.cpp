// The saved-key table and the "KEY=VALUE" settings that prepare a save.
#include <gtest/gtest.h>

#include "engine/platform/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/GameHarness.h"
#include "game/state/SavedKeys.h"

using game::ParseSavedSetting;
using game::SavedKeyType;

namespace {

// Writes all settings into one store before reading any back, so that StarsNumber, given as 140
// and again as 2147483647, also shows which write lasts. The texts cover a negative number, a
// fraction, a value with spaces and colons, and an empty string.
TEST(SavedSettingTest, ValuesOfTheKeysOwnTypeAreWritten) {
    auto store = engine::SettingsStore::OpenInMemory();
    std::string error;
    for (const char* text :
         {"StarsNumber=140", "OtkljucanaBolnica8=Svemir", "VremeBrojaca=3600.5", "World3UnlockAnimationPlayed=-7",
          "VremeQuit=2026-12-23 09:00:00", "lang=", "StarsNumber=2147483647"}) {
        auto s = ParseSavedSetting(text, error);
        ASSERT_TRUE(s) << text << ": " << error;
        game::WriteSavedSetting(*store, *s);
    }
    // 2147483647 is the largest 32-bit int and still fits; the next test refuses the number one
    // above it.
    EXPECT_EQ(store->GetInt("StarsNumber"), 2147483647);  // the later one wins
    EXPECT_EQ(store->GetString("OtkljucanaBolnica8"), "Svemir");
    EXPECT_FLOAT_EQ(store->GetFloat("VremeBrojaca"), 3600.5f);
    EXPECT_EQ(store->GetInt("World3UnlockAnimationPlayed"), -7);
    EXPECT_EQ(store->GetString("VremeQuit"), "2026-12-23 09:00:00");
    // An empty value still creates the key. HasKey is asked because it tells a key stored empty
    // from one never written.
    EXPECT_TRUE(store->HasKey("lang"));
    for (const auto& e : store->All())
        EXPECT_EQ(e.type, *game::SavedKeyTypeOf(e.key)) << e.key << " stored with another type";
}

// The refused texts are misspelt or out-of-range keys (8 is accepted above, 1 and 9 are not),
// numbers that are empty, have a trailing letter, or overflow, a fraction for an int key, nan,
// 1e99, which is beyond a float, a text without an equals sign, and one without a key. Each
// message must stay on a single line.
TEST(SavedSettingTest, UnknownKeysAndUnfitValuesAreRefusedByName) {
    struct Case {
        const char* text;
        // With no key before the equals sign, as in "=5", the whole text is expected instead.
        const char* named;  // the error line must name this
    };
    for (const Case& c : {Case{"StarNumber=3", "StarNumber"}, Case{"OtkljucanaBolnica1=x", "OtkljucanaBolnica1"},
                          Case{"OtkljucanaBolnica9=x", "OtkljucanaBolnica9"}, Case{"StarsNumber=", "StarsNumber"},
                          Case{"StarsNumber=12a", "StarsNumber"}, Case{"StarsNumber=1.5", "StarsNumber"},
                          Case{"StarsNumber=2147483648", "StarsNumber"}, Case{"VremeBrojaca=nan", "VremeBrojaca"},
                          Case{"VremeBrojaca=1e99", "VremeBrojaca"}, Case{"VremeBrojaca=", "VremeBrojaca"},
                          Case{"StarsNumber", "StarsNumber"}, Case{"=5", "=5"}}) {
        std::string error;
        EXPECT_FALSE(ParseSavedSetting(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(SavedSettingTest, AStringValueKeepsEverythingAfterTheFirstEquals) {
    std::string error;
    // The split is at the first equals sign: the key is lang and the value a=b.
    auto s = ParseSavedSetting("lang=a=b", error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stringValue, "a=b");
}

// The table must know every key the game itself writes, with the type it writes it with;
// otherwise a prepared save could store a key the game then reads as absent.
TEST(SavedKeysTest, EveryKeyAFreshGameWritesIsInTheTable) {
    gametest::GameHarness h;
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene("MainScene", 15));
    const auto entries = engine::Services::Store().All();
    // Guards the loop below, which would pass without checking anything if the store were empty.
    ASSERT_GE(entries.size(), 15u);
    for (const auto& e : entries) {
        auto type = game::SavedKeyTypeOf(e.key);
        // This has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(type) << e.key << " is missing from the saved-key table";
        EXPECT_EQ(*type, e.type) << e.key;
    }
}

}  // namespace
