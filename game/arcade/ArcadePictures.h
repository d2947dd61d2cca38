// Picture helpers the arcade games that deal pictures share (match it, split it).
#pragma once

#include <vector>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace game::arcade {

// The object's sprite renderer, or null (also for no object).
engine::SpriteRenderer* RendererOf(const engine::GameObject* obj);

// A uniformly drawn picture, taken out of the list (which must not be empty).
engine::SpriteRef TakeRandom(std::vector<engine::SpriteRef>& from);

}  // namespace game::arcade
