/*
 * Moves one bacterium by a fixed random step each physics tick and handles the tap that squashes
 * it. The manager found through seekManager supplies the four edges, and a kill is reported back
 * to it.
 */
#include "game/minigames/EarBacteria.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/minigames/SeekAndDestroyBacteriaGameManager.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;

engine::Vec3 RandomDrift(float speed) {
    auto& random = engine::Random::Global();
    const float u = random.Range(-1.f, 1.f);
    const float v = random.Range(-1.f, 1.f);
    return {u * speed, v * speed, 0};
}

void EarBacteria::Awake() {
    alreadyDestroyed = false;
    movingSpeed = 0.01f;
    directionVector = RandomDrift(movingSpeed);
}

void EarBacteria::FixedUpdate() {
    GameObject* self = gameObject();
    // Reversing undoes the step that crossed an edge: with a step of 0.01, the next tick lands
    // back on the spot before the crossing, inside the area.
    self->SetPosition(self->position() + directionVector);

    auto* game = SeekAndDestroyBacteriaGameManager::seekManager.get();
    // Without a manager the bacterium still drifts, but nothing turns it round.
    if (!game) return;
    const engine::Vec2 at = self->anchoredPosition();
    const GameObject* right = game->rightBoundary.get();
    const GameObject* left = game->leftBoundary.get();
    const GameObject* top = game->topBoundary.get();
    const GameObject* bottom = game->bottomBoundary.get();
    // Straight back the way it came, whichever edge it reached.
    if ((right && at.x >= right->anchoredPosition().x) || (left && at.x <= left->anchoredPosition().x) ||
        (top && at.y >= top->anchoredPosition().y) || (bottom && at.y <= bottom->anchoredPosition().y))
        directionVector = directionVector * -1.f;
}

void EarBacteria::EarBacteriaClicked() {
    if (alreadyDestroyed) return;
    directionVector = {0, 0, 0};
    // Set before the sound and the signals, so a further tap returns at the top and one bacterium
    // counts once. The zeroed direction stays zero even if the edge test negates it.
    alreadyDestroyed = true;
    if (SoundManager* sound = treatment::Sound()) sound->PlayBacteriaKillSound();
    treatment::PlayState(gameObject(), names::kEarbacteriaGameKilled);
    if (auto* game = SeekAndDestroyBacteriaGameManager::seekManager.get()) {
        game->BacteriaDestroyedSignal();
        game->UpdateProgressBar();
    }
}

}  // namespace game
