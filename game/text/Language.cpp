#include "game/text/Language.h"

#include <cctype>

#include "engine/platform/Services.h"
#include "engine/store/SettingsStore.h"

namespace game {

namespace {

unsigned gGeneration = 0;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The language part of a locale name: "fr_FR.UTF-8" and "fr-CA" give "fr".
std::string PrimaryOf(std::string_view locale) {
    const size_t end = locale.find_first_of("_-.@");
    return Lower(locale.substr(0, end));
}

}  // namespace

int LanguageIndex(std::string_view code) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].code == code) return int(i);
    return -1;
}

std::string_view Language::Current() { return kLanguages[CurrentIndex()].code; }

size_t Language::CurrentIndex() {
    // Every shown text asks, many times a frame; the store is asked again only once its
    // values may have changed.
    static uint64_t readAt = ~uint64_t(0);
    static size_t index = 0;
    const uint64_t now = engine::SettingsStore::Revision();
    if (now != readAt) {
        const int i = LanguageIndex(engine::PlayerPrefs::GetString(kSavedKey));
        index = i >= 0 ? size_t(i) : size_t(LanguageIndex("zh"));
        readAt = engine::SettingsStore::Revision();  // the read itself may have opened the store
    }
    return index;
}

void Language::Set(std::string_view code) {
    if (LanguageIndex(code) < 0) return;
    engine::PlayerPrefs::SetString(kSavedKey, std::string(code));
    ++gGeneration;
}

void Language::Choose(std::string_view code) {
    if (LanguageIndex(code) < 0) return;
    Set(code);
    // No longer the device's: a later start keeps it whatever the device says.
    engine::PlayerPrefs::SetString(kSystemKey, "");
}

std::string Language::FollowDevice(std::string_view deviceLanguage) {
    const std::string saved = engine::PlayerPrefs::GetString(kSavedKey);
    const std::string fromDevice = engine::PlayerPrefs::GetString(kSystemKey);
    const bool chosen = LanguageIndex(saved) >= 0 && saved != fromDevice;
    if (chosen) return saved;
    const std::string device = LanguageIndex(deviceLanguage) >= 0 ? std::string(deviceLanguage) : "en";
    Set(device);
    engine::PlayerPrefs::SetString(kSystemKey, device);
    return device;
}

std::string Language::Match(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        const std::string primary = PrimaryOf(locale);
        if (primary == "pt") return "pt-BR";
        for (const LanguageInfo& l : kLanguages)
            if (Lower(l.code) == primary) return std::string(l.code);
    }
    return "en";
}

unsigned Language::Generation() { return gGeneration; }

}  // namespace game
