/*
 * Polls the stored "music" key and sets the listener's volume and the two indicators from it, so
 * setMusic only writes the key and the change takes effect at the next Update.
 */
#include "game/audio/MusicManager.h"

#include "engine/audiosrc/AudioSource.h"
#include "engine/platform/Services.h"

namespace game {

void MusicManager::Awake() {
    // Only a missing key is written, so a stored 0 survives.
    if (!engine::PlayerPrefs::HasKey("music")) engine::PlayerPrefs::SetInt("music", 1);
}

void MusicManager::Update() {
    const int music = engine::PlayerPrefs::GetInt("music");
    if (music == 1) {
        engine::AudioListener::SetVolume(1);
        if (music_on) music_on->SetActive(true);
        if (music_off) music_off->SetActive(false);
    } else if (music == 0) {
        engine::AudioListener::SetVolume(0);
        if (music_on) music_on->SetActive(false);
        if (music_off) music_off->SetActive(true);
    }
}

void MusicManager::setMusic(int num) { engine::PlayerPrefs::SetInt("music", num); }

}  // namespace game
