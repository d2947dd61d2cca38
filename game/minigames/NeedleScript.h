// The needle of the wound sewing game: it remembers which marker of a thread it touched
// last in the current stroke. Reaching a thread's second marker while still on its first
// sews the thread; any marker left ends the stroke. Backwards strokes sew nothing.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class NeedleScript : public engine::Behaviour<NeedleScript> {
public:
    std::string lastColliderName;

    void Awake() override { lastColliderName.clear(); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D*) override { lastColliderName.clear(); }

private:
    void Sew(engine::GameObject* thread);
};

}  // namespace game
