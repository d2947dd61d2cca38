/*
 * Holds the table of saved keys and turns KEY=VALUE text into a typed write to the store.
 * ParseSavedSetting splits the text, looks the key's type up in the table and fills the one value
 * field that belongs to that type. WriteSavedSetting then picks the store's setter by the same
 * type, so a parsed setting is stored as the table says.
 */
#include "game/state/SavedKeys.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game/state/GlobalVariables.h"

namespace game {

const std::vector<SavedKey>& AllSavedKeys() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for callers.
    static const std::vector<SavedKey> keys = [] {
        using T = SavedKeyType;
        std::vector<SavedKey> k = {
            {"StarsNumber", T::Int},
            {"appStartedNumber", T::Int},
            {"SoundOn", T::Int},
            {"MusicOn", T::Int},
            {"music", T::Int},
            {"alreadyRated", T::Int},
            {"LevelReward", T::Int},
            {"VremeQuit", T::String},
            {"VremeBrojaca", T::Float},
            {"ProveriVreme", T::Int},
            {"lang", T::String},
            {"UnlockLevel", T::Int},
            {"Current_Level", T::Int},
            {"ParentGate", T::Int},
            // The device's language as last taken (game/text/Language.h).
            {"langSystem", T::String},
            // The end of the parent gate's lock-out (game/host/ParentGate.h).
            {"ParentGateLockedUntil", T::String},
        };
        // The best score of each arcade game (game/arcade).
        for (const char* best : {"ArcadeBestMemory", "ArcadeBestWhackAMole", "ArcadeBestMatchIt", "ArcadeBestSplitIt"})
            k.push_back({best, T::Int});
        // Both ends are included and each hospital adds two keys of different types: hospitals 2
        // to 8 give 14 entries.
        for (int n = kFirstLockedHospital; n <= kHospitalCount; ++n) {
            k.push_back({GlobalVariables::UnlockKey(n), T::String});
            k.push_back({GlobalVariables::UnlockAnimationKey(n), T::Int});
        }
        return k;
    }();
    return keys;
}

std::optional<SavedKeyType> SavedKeyTypeOf(std::string_view name) {
    // The match is exact and case-sensitive: "SoundOn" is found, "soundon" is not.
    for (const auto& k : AllSavedKeys())
        if (k.name == name) return k.type;
    return std::nullopt;
}

std::string_view SavedKeyTypeName(SavedKeyType type) {
    switch (type) {
        case SavedKeyType::Int:
            return "int";
        case SavedKeyType::Float:
            return "float";
        case SavedKeyType::String:
            return "string";
    }
    return "?";
}

// On success error is left as it was, so callers must judge by the returned optional and not by
// the text.
std::optional<SavedSetting> ParseSavedSetting(std::string_view text, std::string& error) {
    const size_t eq = text.find('=');
    // An empty name such as "=5" is refused here, but an empty value passes: "lang=" is a valid
    // empty string, while "SoundOn=" fails in the int case below.
    if (eq == std::string_view::npos || eq == 0) {
        error = "bad --set '" + std::string(text) + "' (expected KEY=VALUE)";
        return std::nullopt;
    }
    SavedSetting s;
    s.key = std::string(text.substr(0, eq));
    // Copied into a std::string because strtof needs a terminating null, which a string_view does
    // not promise.
    const std::string value(text.substr(eq + 1));
    const auto type = SavedKeyTypeOf(s.key);
    if (!type) {
        error = "unknown saved key '" + s.key + "' in --set (see README for the keys)";
        return std::nullopt;
    }
    s.type = *type;
    auto unfit = [&] {
        error = "bad value for saved key " + s.key + ": '" + value + "' (expected " +
                std::string(s.type == SavedKeyType::Int ? "a 32-bit whole number" : "a finite number") + ")";
    };
    switch (s.type) {
        case SavedKeyType::Int: {
            auto r = std::from_chars(value.data(), value.data() + value.size(), s.intValue);
            // from_chars reports a number outside the int range and stops at the first character
            // it cannot use, so the end pointer must be checked too. "12" gives 12, while "12x",
            // "+5" and "3000000000" are refused.
            if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) {
                unfit();
                return std::nullopt;
            }
            break;
        }
        case SavedKeyType::Float: {
            char* end = nullptr;
            s.floatValue = std::strtof(value.c_str(), &end);
            // strtof also reads "inf" and "nan" and gives infinity for "1e50", so finiteness is
            // tested as well as the end: "1.5" passes, "1.5s" does not.
            if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(s.floatValue)) {
                unfit();
                return std::nullopt;
            }
            break;
        }
        case SavedKeyType::String:
            s.stringValue = value;
            break;
    }
    return s;
}

// Writes only the field that setting.type names and does not look the key up again, so a setting
// filled by hand must carry the type listed for its key.
void WriteSavedSetting(engine::SettingsStore& store, const SavedSetting& setting) {
    switch (setting.type) {
        case SavedKeyType::Int:
            store.SetInt(setting.key, setting.intValue);
            break;
        case SavedKeyType::Float:
            store.SetFloat(setting.key, setting.floatValue);
            break;
        case SavedKeyType::String:
            store.SetString(setting.key, setting.stringValue);
            break;
    }
}

}  // namespace game
