/*
 * Keeps three things in step for each switch: the static in SoundManager, the mute flags of its
 * sources and the off mark on screen. The statics are the truth that the other two follow. Without
 * a manager the muting is skipped, but the static, the mark and the stored keys still change.
 */
#include "game/audio/SoundSettings.h"

#include "engine/graphics/UIGraphics.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioNames.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {
constexpr std::string_view kSoundMark = names::kSoundOnOff;
constexpr std::string_view kMusicMark = names::kMusicOnOff;
}  // namespace

// The mark is the object's image; the object itself stays active so it can be found.
void SoundSettings::ShowMark(std::string_view objectName, bool shown) {
    // A missing object or one without an image is passed over, so a panel may leave a mark out.
    if (engine::GameObject* o = engine::GameObject::Find(objectName))
        if (auto* image = o->GetComponent<engine::Image>()) image->SetEnabled(shown);
}

void SoundSettings::SaveSwitches() {
    engine::PlayerPrefs::SetInt("SoundOn", SoundManager::soundOn);
    engine::PlayerPrefs::SetInt("MusicOn", SoundManager::musicOn);
    engine::PlayerPrefs::Save();
}

// Reads the statics, not the store, so saved choices count only once SoundManager::Start has
// loaded them. Switches that are on are left untouched.
void SoundSettings::InitialiseSoundSettings() {
    SoundManager* manager = SoundManager::Instance();
    if (SoundManager::soundOn == 0) {
        if (manager) manager->TurnOffSound();
        ShowMark(kSoundMark, true);
    }
    if (SoundManager::musicOn == 0) {
        if (manager) manager->TurnOffMusic();
        ShowMark(kMusicMark, true);
    }
}

void SoundSettings::SoundOnOff() {
    SoundManager* manager = SoundManager::Instance();
    if (SoundManager::soundOn == 1) {
        SoundManager::soundOn = 0;
        if (manager) manager->TurnOffSound();
        ShowMark(kSoundMark, true);
    } else {
        // Set before the click below, because Play_ButtonClick plays only while soundOn is 1.
        SoundManager::soundOn = 1;
        if (manager) {
            manager->TurnOnSound();
            manager->Play_ButtonClick();  // heard only now that the effects are unmuted
        }
        ShowMark(kSoundMark, false);
    }
    SaveSwitches();
}

void SoundSettings::MusicOnOff() {
    SoundManager* manager = SoundManager::Instance();
    // Any value other than 1 counts as off here, so the next click brings it back to 1.
    if (SoundManager::musicOn == 1) {
        if (manager) manager->TurnOffMusic();
        SoundManager::musicOn = 0;
        ShowMark(kMusicMark, true);
    } else {
        SoundManager::musicOn = 1;
        if (manager) manager->TurnOnMusic();
        ShowMark(kMusicMark, false);
    }
    SaveSwitches();
}

}  // namespace game
