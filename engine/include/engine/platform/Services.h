// Process-wide services the game reaches without a scene object: the saved
// settings store, the audio backend. The app (or the test harness) installs them;
// until then an in-memory store and the null audio backend stand in.
#pragma once

#include <climits>
#include <memory>
#include <string>

namespace engine {

class SettingsStore;
class AudioBackend;

class Services {
public:
    static SettingsStore& Store();
    static void SetStore(std::unique_ptr<SettingsStore> store);
    static AudioBackend& Audio();
    static void SetAudio(std::unique_ptr<AudioBackend> audio);
    // Screen sleep switch: the desktop keeps the screen on while the game runs.
    static void SetScreenNeverSleeps(bool never);
    static bool ScreenNeverSleeps();
    // Opens a web address (the store page); the desktop logs it and asks the system.
    static void OpenURL(const std::string& url);
};

// The saved settings store as the game code reads and writes it.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.f);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    // A count that only grows, changed in the store itself (see SettingsStore::AddInt).
    static void AddInt(const std::string& key, int delta, int atLeast = INT_MIN);
    // A best that only rises: keeps the larger of the saved value and `value`.
    static void RaiseInt(const std::string& key, int value);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
