// The languages the game speaks and the one accessor for the language shown now.
//
// The language is the saved key "lang" ("en", "zh", "es", "fr", "de", "pt-BR", "ru", "ja",
// "ko", "it"). Every write of it goes through Language::Set or Language::Choose, which count
// the change, so texts on screen (LocalizedText) follow it at once.
//
// On a host that knows the device's language (the desktop and the browser, when they answer
// as themselves) the game follows that language until the player picks one in settings: the
// language taken from the device is remembered under "langSystem", and a saved "lang" that
// differs from it was chosen (in the picker, or prepared with --set) and is kept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LanguageInfo {
    std::string_view code;       // the saved "lang" value
    std::string_view ownName;    // the language's name in itself, as the picker shows it
    std::string_view shortName;  // the label of the language switch button
};

inline constexpr size_t kLanguageCount = 10;

// In the picker's order; English first (the fallback), then Chinese.
inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"en", "English", "EN"},
    {"zh", "中文", "中文"},
    {"es", "Español", "ES"},
    {"fr", "Français", "FR"},
    {"de", "Deutsch", "DE"},
    {"pt-BR", "Português (Brasil)", "PT"},
    {"ru", "Русский", "RU"},
    {"ja", "日本語", "日本語"},
    {"ko", "한국어", "한국어"},
    {"it", "Italiano", "IT"},
}};

// The position of `code` in kLanguages, or -1 when the game does not have it.
int LanguageIndex(std::string_view code);

class Language {
public:
    static constexpr const char* kSavedKey = "lang";
    static constexpr const char* kSystemKey = "langSystem";

    // The language shown now: the saved "lang" when the game has it, otherwise Chinese (a
    // phone store's host writes no language; the Chinese stores' games start in Chinese).
    static std::string_view Current();
    static size_t CurrentIndex();

    // Writes "lang" (an unknown code is ignored).
    static void Set(std::string_view code);
    // The player's pick in settings: written, and kept over the device's language from then on.
    static void Choose(std::string_view code);
    // The start on a host that knows the device's language: takes `deviceLanguage` unless the
    // saved "lang" was chosen. Returns the language the game starts in.
    static std::string FollowDevice(std::string_view deviceLanguage);

    // The first of the preferred locales ("fr_FR.UTF-8", "pt-BR", "zh-Hans-CN", "en") that
    // the game speaks, as its code; "en" when none matches. Brazilian and other Portuguese
    // both read as "pt-BR", every Chinese as "zh".
    static std::string Match(const std::vector<std::string>& locales);

    // Goes up by one at every Set or Choose, so a shown text can tell it is out of date.
    static unsigned Generation();
};

}  // namespace game
