/*
 * Turns a memory card on a press and swaps its picture when its animations say so. A press adds
 * the card to the manager's shared clickedCards list and plays the turn; the clip's events come
 * back through OnMessage, which changes the sprite. The second card in the list starts the
 * manager's CheckCards.
 */
#include "game/arcade/CardScript.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/MemoryGameManager.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

MemoryGameManager* Manager() { return MemoryGameManager::memoryGameManager.get(); }

}  // namespace

void CardScript::Start() {
    if (MemoryGameManager* m = Manager()) SetSprite(m->backImage);
    anim = gameObject()->GetComponent<engine::Animator>();
    done = false;
    turned = false;
}

void CardScript::SetSprite(const engine::SpriteRef& sprite) {
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

void CardScript::TurnToImage() { SetSprite(image); }

void CardScript::TurnToBack() {
    if (MemoryGameManager* m = Manager()) SetSprite(m->backImage);
}

void CardScript::Paired() {
    SetSprite(nullptr);
    if (anim) anim->Play(names::kCardIdle);
}

bool CardScript::OnMessage(std::string_view message, std::string_view) {
    if (message == names::kTurnToImage)
        TurnToImage();
    else if (message == names::kTurnToBack)
        TurnToBack();
    else if (message == names::kPaired)
        Paired();
    else
        return false;
    return true;
}

void CardScript::OnPointerDown(const engine::PointerEvent&) {
    MemoryGameManager* m = Manager();
    if (!m || MemoryGameManager::gamePaused) return;
    auto& clicked = MemoryGameManager::clickedCards;
    // Two listed cards block further presses until the list shrinks. The turned flag keeps one
    // card from being listed twice and compared with itself.
    if (clicked.size() >= 2 || done || turned) return;
    Timer* clock = Timer::instance.get();
    if (clock && clock->gamePaused) return;

    clicked.emplace_back(this);
    if (anim) anim->Play(names::kTurnFront);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCardFlipSound();
    turned = true;
    // Started on the manager, so the comparison does not belong to either card.
    if (clicked.size() == 2) m->StartCoroutine(m->CheckCards());
}

}  // namespace game
