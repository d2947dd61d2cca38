/*
 * Finds an object's renderer and draws random pictures from a list.
 */
#include "game/arcade/ArcadePictures.h"

#include <cstddef>

#include "engine/core/Random.h"

namespace game::arcade {

engine::SpriteRenderer* RendererOf(const engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRef TakeRandom(std::vector<engine::SpriteRef>& from) {
    const size_t k = size_t(engine::Random::Global().Range(0, int(from.size())));
    // Copied out before the erase, which moves the later pictures down over slot k.
    engine::SpriteRef picked = from[k];
    from.erase(from.begin() + std::ptrdiff_t(k));
    return picked;
}

}  // namespace game::arcade
