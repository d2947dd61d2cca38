// The level's skin and wound pieces: the four tools (razor, tick spray, tweezers, clamp)
// and what they work on on the patient (shaving patches, ticks, thorns, creatures and the
// two drop zones). Positions and sizes are reference pixels from the centre of the
// parent, y up. Tools are made inactive, as mission items of a patient template are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace game {
class PincetteItem;
}

namespace content {

// Where a tool rests: the place of its working point under its parent, and the same point
// in world units (the rest position its drag component glides back to; see ItemDragScritp).
// A tool's rect pivot is its working point (its collider is there), and while held that
// point follows 30 px above the finger.
struct ToolRest {
    engine::Vec2 local;
    engine::Vec2 world;
};

// The razor "ShawingItem": picture, collider on its head, fluff particles on child 0.
engine::GameObject* RazorTool(engine::GameObject* parent, ToolRest rest);
// The tick spray "TickRemovalBottle": collider in front of its nozzle, mist on child 0.
engine::GameObject* TickSprayTool(engine::GameObject* parent, ToolRest rest);
// The tweezers "PincetteItem" and the clamp "ClampItem": child 0 "Body" (picture and the
// animator with "PincetteGrab" / "PincetteRelease"), child "Holder" at the tips where a
// carried thing hangs, the collider on the tips. Things and slots are given by WireTool.
engine::GameObject* TweezersTool(engine::GameObject* parent, ToolRest rest);
engine::GameObject* ClampTool(engine::GameObject* parent, ToolRest rest);

// A shaving patch under `parent`: "ShavingPatch" with the fur ("Fur") and, over it, the
// shaved skin ("ShavedSkin", an image starting fully transparent) whose child "Wound" is
// what the razor shaves.
engine::GameObject* ShavingPatch(engine::GameObject* parent, engine::Vec2 at, float angle = 0);
// A tick "Tick" under `parent`.
engine::GameObject* Tick(engine::GameObject* parent, engine::Vec2 at, float angle = 0);
// A thorn "Thorn" and a creature "Creature" under `parent`.
engine::GameObject* Thorn(engine::GameObject* parent, engine::Vec2 at, float angle = 0);
engine::GameObject* Creature(engine::GameObject* parent, engine::Vec2 at, float angle = 0);
// A drop zone ("RemovedThorns" or "RemovedCreatures"): a little dish with `slots` slots
// ("Slot0" ...), in a row. Made inactive (the level shows it during its mission).
engine::GameObject* DropZone(const std::string& name, engine::GameObject* parent, engine::Vec2 at, int slots);

// Gives the tweezers or the clamp its things and the drop zone's slots.
void WireTool(engine::GameObject* tool, const std::vector<engine::GameObject*>& things, engine::GameObject* dropZone);

// The speeds the pieces are made with.
inline constexpr float kPatchShawingSpeed = 1.0f;  // a patch is clean after 1 s of razor
inline constexpr float kTickShawingSpeed = 1.25f;  // a tick is gone after 0.8 s of spray
inline constexpr float kThingMovingSpeed = 14.f;   // reference pixels per step on the way home
inline constexpr float kToolDraggingSpeed = 45.f;  // follows the finger closely, so it can aim
inline constexpr engine::Vec2 kToolReach{64, 64};   // the tweezers' and clamp's grip

}  // namespace content
