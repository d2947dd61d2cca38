// One memory card: face down until pressed, turned while it is compared, found when its
// pair is. The card's animations ("TurnFront", "TurnBack", "DoneAnimation", "CardIdle")
// change its picture through their events (TurnToImage, TurnToBack, Paired).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class CardScript : public engine::Behaviour<CardScript> {
public:
    engine::SpriteRef image;
    int index = 0;
    bool done = false;
    bool turned = false;
    engine::Handle<engine::Animator> anim;

    void Start() override;

    void TurnToImage();
    void TurnToBack();
    // The found card's picture is cleared; it rests in "CardIdle".
    void Paired();
    void SetSprite(const engine::SpriteRef& sprite);

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    bool OnMessage(std::string_view message, std::string_view argument) override;
};

}  // namespace game
