/*
 * Picks a click sound by comparing the object's name at the moment of the click, so one component
 * serves differently named buttons.
 */
#include "game/audio/ButtonEvents.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioNames.h"
#include "game/audio/SoundManager.h"

namespace game {

void ButtonEvents::PlayButtonSound() {
    SoundManager* sounds = SoundManager::Instance();
    const std::string& name = gameObject()->name;
    if (name == names::kForwardButton || name == names::kBackwardButton) {
        if (sounds) sounds->PlayHospitalSwipeSound();
    } else if (name == "Bell") {
        // The sound needs a manager but the animation does not: without one the bell still plays
        // its clip.
        if (sounds) sounds->PlayBellSound();
        engine::GameObject* bell = gameObject()->Child(0);
        if (auto* animator = bell ? bell->GetComponent<engine::Animator>() : nullptr) animator->Play("BellRing", 0, 0);
    } else {
        if (sounds) sounds->PlayButtonSound();
    }
}

}  // namespace game
