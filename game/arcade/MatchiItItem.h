// One picture on a match-it track: it rides with its track unless the game or the clock
// is paused or it is held; it wraps to the tail of its track at the track's far end; it
// knows when it is over a target with its own picture; and it is dragged onto a target.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class MatchiItItem : public engine::Behaviour<MatchiItItem> {
public:
    bool goLeft = false;  // on the lower track
    bool dragging = false;
    bool insideAppropriateMissionItem = false;
    engine::Handle<engine::GameObject> missionObject;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerDrag(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    // A picture held when the app leaves goes back to its track, as if let go.
    void OnApplicationPause(bool paused) override;

private:
    void FollowPointer();
    void ReturnToTrack();
};

}  // namespace game
