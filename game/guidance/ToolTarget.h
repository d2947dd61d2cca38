// Where a treatment tool that has no drop place of its own does its work, so that the hint
// hand can slide it there: the body part its rule holds it over, the next wound it rubs,
// patch it shaves, tick it sprays or thorn it pulls, the mouth for the thermometer, the
// shaved wound for the needle, a shaved wound not yet covered for a plaster of the tray, the
// mouth for its food. Only what still waits for the tool counts.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The object on `patient` that `item` should be brought onto next; null when the item is
// no such tool or nothing waits for it.
engine::GameObject* WhereToolWorks(engine::GameObject* item, engine::GameObject* patient);

}  // namespace game
