// The X-ray plate ("Rendgen"): the child moves it over the patient and it shows the bones
// beneath it. The bones picture inside the plate moves against the plate, so that the
// bones stay still on the screen; when the plate touches the fracture ("BonesImage") the
// find is shown and, a second later, the mission ends.
//
// What the plate must carry: a rect object with an Image, a BoxCollider2D (the part of
// the plate that must cover the fracture) and an Animator with "RendgenIdle" and
// "RendgenFound". `bonesImage` is a rect child (drawn only inside the plate's window, see
// ClippedImage) that takes no presses; the fracture is a small collider named
// "BonesImage" inside it. The plate and the bones keep scale 1 against their parents, so
// that anchored positions and the screen agree.
//
// The plate follows the pointer from a press on it (its image or its collider) until the
// release; its centre sits under the finger.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace game {

class Rendgen : public engine::Behaviour<Rendgen>, public MissionGame {
public:
    static constexpr float kPlateDepth = 10.f;
    static constexpr float kFinishDelay = 1.f;

    engine::Handle<engine::GameObject> bonesImage;
    bool holdingRendgen = false;
    engine::Vec3 mouseOffset;  // reference pixels added to the pointer's position
    bool brokenBoneFound = false;
    engine::Vec2 bonesStartPositionOffset;

    // Creation: the plate's and the bones' start positions.
    void Awake() override;
    // The level starts the plate through MissionGame.
    void StartGame() override { SetStartPosition(); }
    // Back to idle: both pictures at their start places, the collider on.
    void SetStartPosition();

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void Update() override;
    // The plate under the pointer; the bones stay where they are on the screen.
    void MoveRendgen();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    engine::Routine WaitForFinishedUsingItem();

    engine::Vec2 RendgenStartPosition() const { return rendgenStartPosition; }

private:
    engine::Vec2 rendgenStartPosition;
    engine::Vec2 bonesStartPosition;
};

}  // namespace game
