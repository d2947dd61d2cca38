// The X-ray plate of the doctor menu ("Rendgen"): the plate the child moves over the
// patient, the bones that show through its window and the fracture it has to find.
// Positions are reference pixels from the centre of the parent, y up.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// The plate under `parent` at `plateAt`, inactive. The bones picture ("Bones", the window's size)
// lies at `bonesAt` in the same parent's units, so that seen through the plate it covers
// the patient's leg; its fracture "BonesImage" is at the break of item_bones_fracture.
// Children: "Window" (where the bones show), "Bones" / "BonesImage", "Bones/FoundGlow".
engine::GameObject* XRayPlate(engine::GameObject* parent, engine::Vec2 plateAt, engine::Vec2 bonesAt);

// The plate is drawn at 0.8 of its art's size (item_xray_plate is 360x372, its window
// 300x300 centred 8 px above the middle), so that it covers a leg and not the whole patient.
inline constexpr float kXRayScale = 0.8f;
inline constexpr engine::Vec2 kXRayPlateSize = engine::Vec2{360, 372} * kXRayScale;
inline constexpr engine::Vec2 kXRayWindowSize = engine::Vec2{300, 300} * kXRayScale;
inline constexpr engine::Vec2 kXRayWindowAt = engine::Vec2{0, 8} * kXRayScale;
// The break in item_bones_fracture, from the picture's centre (y up).
inline constexpr engine::Vec2 kFractureAt = engine::Vec2{34, 50} * kXRayScale;

}  // namespace content
