// Every key the game keeps in the saved settings store, with the type it is written with.
// Tools that prepare a save (the --set option of the executable) look keys up here so a
// value can only be stored with the type the game itself reads it as.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace game {

using SavedKeyType = engine::SettingsStore::ValueType;

struct SavedKey {
    std::string name;
    SavedKeyType type;
};

// All keys, the numbered ones ("OtkljucanaBolnica2" ... "OtkljucanaBolnica8") spelled out.
const std::vector<SavedKey>& AllSavedKeys();
// The type of a known key; nothing for a key the game never uses.
std::optional<SavedKeyType> SavedKeyTypeOf(std::string_view name);
std::string_view SavedKeyTypeName(SavedKeyType type);  // "int", "float", "string"

// One prepared value: a known key and a value of that key's type.
struct SavedSetting {
    std::string key;
    SavedKeyType type = SavedKeyType::Int;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

// Reads "KEY=VALUE". An unknown key, a missing "=", or a value that is not a 32-bit whole
// number (int keys) or a finite number (float keys) gives nothing and one line in `error`
// naming the key. Everything after the first "=" is the value, so a string may hold "=".
std::optional<SavedSetting> ParseSavedSetting(std::string_view text, std::string& error);
void WriteSavedSetting(engine::SettingsStore& store, const SavedSetting& setting);

}  // namespace game
