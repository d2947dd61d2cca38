// The panels of three mini-games of the level, each a menu of its own shown while its
// mission runs: the ear's seek-and-destroy hunt ("SeekAndDestroyBacterias"), the wound
// sewing ("SewingWound", the game on its child "NeedleControler") and the teeth repair
// ("TeethGame"). Each sits over the hospital's doctor room, dimmed; its picture (the ear,
// the skin, the mouth) bounces in as the menu opens, while the pieces the finger moves
// keep their places. Hidden when built.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* SeekAndDestroyPanel(engine::GameObject* parent, int hospital);
engine::GameObject* SewingPanel(engine::GameObject* parent, int hospital);
engine::GameObject* TeethPanel(engine::GameObject* parent, int hospital);

}  // namespace content
