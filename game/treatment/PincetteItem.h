// The tweezers ("PincetteItem") that pull the thorns and the clamp ("ClampItem") that
// catches the creatures. The tool picks up one thing at a time when it touches it and
// carries it to the drop zone ("RemovedThorns" or "RemovedCreatures"), where the thing
// goes into the next free slot and fills part of the items progress bar. A thing let go
// anywhere else glides back to its place on the patient.
//
// What the tool must carry: an ItemDragScritp, a BoxCollider2D, an Animator with
// "PincetteGrab" and "PincetteRelease" on its first child, and the point where a carried
// thing hangs (`pickedObjectHolder`, inside the tool). Things carry a ThornScrpt and a
// 2D trigger collider; the drop zone a collider, its slots are `removedThorns`.
//
// Choices made here:
//  - The release of the pointer on the tool and the application's pause and resume let go
//    of the carried thing (DropItem); so does hiding the tool.
//  - Only a tool in the child's hand picks things up (not one gliding home after the
//    finger has let go); a thing picked up again on its way home stops gliding.
//  - With no free slot left, a thing put in the drop zone lies at the zone's own place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace game {

class PincetteItem : public engine::Behaviour<PincetteItem>, public MissionGame {
public:
    using Obj = engine::Handle<engine::GameObject>;

    static constexpr float kStartDelay = 0.2f;
    static constexpr float kColliderOffSeconds = 0.2f;
    static constexpr float kThornAmount = 0.25f;  // the first three thorns, and every creature

    std::vector<Obj> thorns;         // the things on the patient
    std::vector<Obj> removedThorns;  // the drop zone's slots, filled in order
    bool holdingThorn = false;
    Obj pickedObjectHolder;  // a carried thing is its first child

    // The level starts the tweezers and the clamp through MissionGame.
    void StartGame() override { StartPinceteAndThornsGame(); }
    void StartPinceteAndThornsGame();
    // After a moment: the bar shown empty, every thing back on the patient, counters cleared.
    engine::Routine StartPinceteAntthornsGameCoroutine();

    // Lets go of a carried thing: it glides home and the tool picks nothing for 0.2 s.
    void DropItem();
    engine::Routine TurnOffColliderForTimeDelay();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    bool WantsPointer() const override { return true; }
    void OnPointerUp(const engine::PointerEvent&) override { DropItem(); }
    void OnApplicationPause(bool) override { DropItem(); }
    // Hidden while carrying: the thing goes home; the collider is left as it is.
    void OnDisable() override { LetGo(false); }

    int ThornsRemoved() const { return thornsRemoved; }
    // The carried thing, null when the tool is empty.
    engine::GameObject* Carried() const;

private:
    void LetGo(bool pauseCollider);
    void PickUp(engine::GameObject* thing);
    void PutInDropZone(engine::GameObject* zone);
    void PlayToolState(std::string_view state);

    int thornsRemoved = 0;
};

}  // namespace game
