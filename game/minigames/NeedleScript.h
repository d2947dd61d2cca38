// The needle of the wound sewing game: it remembers which marker of a thread it touched
// last in the current stroke. Reaching a thread's second marker while still on its first
// sews the thread; leaving the marker the stroke began on ends the stroke. Backwards
// strokes sew nothing. The needle brushes the neighbouring threads on its way to the
// finger: touching another thread's marker starts the stroke afresh there, and leaving a
// marker the stroke did not begin on changes nothing, so a stroke along the drawn guide
// sews however the needle came to its start.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class NeedleScript : public engine::Behaviour<NeedleScript> {
public:
    std::string lastColliderName;

    void Awake() override { lastColliderName.clear(); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::Handle<engine::GameObject> lastMarker_;  // the marker named by lastColliderName
    void Sew(engine::GameObject* thread);
};

}  // namespace game
