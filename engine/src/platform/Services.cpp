/*
 * Keeps one settings store, one audio backend and a screen-sleep flag for the whole process, in a
 * single function-local static. The store and the backend are each created on first use unless one
 * has been set before. Setting another destroys the one held, so references obtained earlier must
 * not be used after that. The PlayerPrefs calls hold no state and go to whichever store is
 * current.
 */
#include "engine/platform/Services.h"

#include <SDL.h>

#include "audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AudioBackend> audio;
    bool neverSleep = false;
};
// Built on the first call, so other statics can use it while they are being initialised.
State& S() {
    static State s;
    return s;
}
}  // namespace

SettingsStore& Services::Store() {
    if (!S().store) S().store = SettingsStore::OpenInMemory();
    return *S().store;
}
void Services::SetStore(std::unique_ptr<SettingsStore> store) {
    S().store = std::move(store);
    // Marked after the swap, so that a read prompted by the mark reaches the new store.
    SettingsStore::MarkChanged();
}

AudioBackend& Services::Audio() {
    if (!S().audio) S().audio = CreateAudioBackend(true);
    return *S().audio;
}
// Null drops the backend, and the next Audio() creates one again.
void Services::SetAudio(std::unique_ptr<AudioBackend> audio) { S().audio = std::move(audio); }

void Services::SetScreenNeverSleeps(bool never) {
    S().neverSleep = never;
    // Without SDL's video subsystem only the flag changes.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (never)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}
bool Services::ScreenNeverSleeps() { return S().neverSleep; }

void Services::OpenURL(const std::string& url) {
    Log::Write("open url: " + url);
    // Without video the address is logged but not opened.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_OpenURL(url.c_str());
}

int PlayerPrefs::GetInt(const std::string& key, int def) { return Services::Store().GetInt(key, def); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Services::Store().GetFloat(key, def); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Services::Store().GetString(key, def);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Services::Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Services::Store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Services::Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Services::Store().HasKey(key); }
void PlayerPrefs::AddInt(const std::string& key, int delta, int atLeast) {
    Services::Store().AddInt(key, delta, atLeast);
}
void PlayerPrefs::RaiseInt(const std::string& key, int value) { Services::Store().RaiseInt(key, value); }
void PlayerPrefs::DeleteAll() { Services::Store().DeleteAll(); }
void PlayerPrefs::Save() { Services::Store().Save(); }

}  // namespace engine
