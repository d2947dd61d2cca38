// The X-ray plate of the doctor menu ("Rendgen"): the plate the child moves over the
// patient, the bones that show through its window and the fracture it has to find.
// Positions are reference pixels from the centre of the parent, y up.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// The plate under `parent` at `plateAt`, inactive. The bones picture ("Bones", 300x300)
// lies at `bonesAt` in the same parent's units, so that seen through the plate it covers
// the patient's leg; its fracture "BonesImage" is at the break of item_bones_fracture.
// Children: "Window" (where the bones show), "Bones" / "BonesImage", "Bones/FoundGlow".
engine::GameObject* XRayPlate(engine::GameObject* parent, engine::Vec2 plateAt, engine::Vec2 bonesAt);

inline constexpr engine::Vec2 kXRayPlateSize{360, 372};
inline constexpr engine::Vec2 kXRayWindowSize{300, 300};
inline constexpr engine::Vec2 kXRayWindowAt{0, 8};
// The break in item_bones_fracture, from the picture's centre (y up).
inline constexpr engine::Vec2 kFractureAt{34, 50};

}  // namespace content
