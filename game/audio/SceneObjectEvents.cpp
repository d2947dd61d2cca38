/*
 * Turns a message name into one of the object's operations. OnMessage compares the name with the
 * known ones in turn and runs the first match. The sound operations look up the SoundManager on
 * each call and stay silent when there is none, while the two removal operations act on the scene
 * objects directly.
 */
#include "game/audio/SceneObjectEvents.h"

#include "engine/scene/GameObject.h"
#include "game/audio/AudioNames.h"
#include "game/audio/SoundManager.h"

namespace game {

void SceneObjectEvents::DestroyParentSceneObject() {
    // A root has no parent: the step is left undone.
    if (engine::GameObject* parent = gameObject()->Parent()) engine::GameObject::Destroy(parent);
}

void SceneObjectEvents::DestroySceneObject() { engine::GameObject::Destroy(gameObject()); }

void SceneObjectEvents::PlayMouthBacteriaJumpSound() {
    if (auto* s = SoundManager::Instance()) s->PlayBacteriaJumpSound();
}

void SceneObjectEvents::PlayBacteriaSquashedSound() {
    if (auto* s = SoundManager::Instance()) s->PlayBacteriaKillSound();
}

void SceneObjectEvents::PlayLoadingSwooshSound() {
    if (auto* s = SoundManager::Instance()) s->PlayLoadingSwooshSound();
}

void SceneObjectEvents::PlayLoadingTextComeSound() {
    if (auto* s = SoundManager::Instance()) s->PlayLoadingTextComeSound();
}

// The capital L is part of the event name: the comparison in OnMessage is exact, so a clip that
// spells it differently gets false.
void SceneObjectEvents::PLayLoadingTextJumpSound() {
    if (auto* s = SoundManager::Instance()) s->PlayLoadingJumpSound();
}

bool SceneObjectEvents::OnMessage(std::string_view message, std::string_view /*argument*/) {
    if (message == names::kDestroyParentSceneObject)
        DestroyParentSceneObject();
    else if (message == "DestroySceneObject")
        DestroySceneObject();
    else if (message == names::kPlayMouthBacteriaJumpSound)
        PlayMouthBacteriaJumpSound();
    else if (message == names::kPlayBacteriaSquashedSound)
        PlayBacteriaSquashedSound();
    else if (message == names::kPlayLoadingSwooshSound)
        PlayLoadingSwooshSound();
    else if (message == "PlayLoadingTextComeSound")
        PlayLoadingTextComeSound();
    else if (message == names::kPLayLoadingTextJumpSound)
        PLayLoadingTextJumpSound();
    else
        return false;
    // True means the name was known, not that something happened: a removal on a root or a sound
    // without a manager also ends here.
    return true;
}

}  // namespace game
