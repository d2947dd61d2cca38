// The simple treatments that only need to be dropped in the right place: the syringe
// ("Vakcine"), the bandage ("BandageItem"), the ice bag ("IceBag"), the cotton for the
// ear ("CottonPiece"), the syrup spoon ("Spoon") and the needle ("Needle"). Dropped on
// one of its places, the item glides there, plays its effect on the patient and
// reports back to the level: at once or through the items progress bar.
//
// Needs an ItemDragScritp, an Animator and a 2D trigger collider beside it. Each place
// has a BoxCollider2D (off until the item starts) and an Image; several effects use the
// first place and the image on its first child. The needle needs no place: it is done
// when it touches an object named "ShawingWound" (a shaved wound, renamed "ShawedWound").
//
// An item takes one drop per start: once it is on a place, further contacts are ignored.
// Its progress-bar route always fills the whole bar, whatever the number of places.
// Each item's effects (sounds, animation states, what its place shows) are its row in
// ItemRules. It is the item's MissionGame: StartGame is StartDraggAndDropGame.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace game {

class DragItemToAppropriatePlace : public engine::Behaviour<DragItemToAppropriatePlace>, public MissionGame {
public:
    static constexpr float kReportSeconds = 0.7f;
    static constexpr float kVakcineExtraSeconds = 1.4f;
    static constexpr float kGlideFactor = 15.f;
    static constexpr float kArrivedDistance = 0.02f;

    std::vector<engine::Handle<engine::GameObject>> placesToDragItem;
    bool justDropItem = false;

    // The start routine also runs once before the first frame.
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Called by the level when the item's mission comes up.
    void StartDraggAndDropGame();
    void StartGame() override { StartDraggAndDropGame(); }
    engine::Routine StartDragAndDropGameCoroutine();

    bool IsElementInArray(const engine::GameObject* element) const;

    engine::Routine GoToAppropriatePosition(engine::Vec3 target);
    engine::Routine WaitUntilFinishedUsingItem();
    engine::Routine TurnOffBandageSound();

    // The item is on its place (until the next start).
    bool Dropped() const { return dropped_; }

private:
    engine::GameObject* FirstPlace() const;
    bool dropped_ = false;
    bool reportSoundOn_ = false;
};

}  // namespace game
