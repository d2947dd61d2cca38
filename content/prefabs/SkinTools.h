// The level's skin and wound pieces: the four tools (razor, tick spray, tweezers, clamp)
// and what they work on on the patient (shaving patches, ticks, thorns, creatures and the
// two drop zones). Positions and sizes are reference pixels from the centre of the
// parent, y up. Tools are made inactive, as a patient's mission items are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// Where a tool rests: the centre of its picture in its holder's units, and where the
// holder's centre is on the screen while the tool is used (canvas units from the screen's
// centre, y up), which gives the world position the tool glides back to.
struct ToolRest {
    engine::Vec2 centre;
    engine::Vec2 holderOnScreen;
};

// The tools. A tool's rect pivot is its working point, its collider is there, and while
// it is held that point follows 30 px above the finger (so the finger does not hide it).
// The razor "ShawingItem": collider on its head, fluff particles on child 0.
engine::GameObject* RazorTool(engine::GameObject* holder, ToolRest rest);
// The tick spray "TickRemovalBottle": collider in front of its nozzle, mist on child 0.
engine::GameObject* TickSprayTool(engine::GameObject* holder, ToolRest rest);
// The tweezers "PincetteItem" and the clamp "ClampItem": child 0 "Body" (the picture and
// the animator with "PincetteGrab" / "PincetteRelease"), child "Holder" at the tips where a
// carried thing hangs, the collider on the tips. Things and slots are given by WireTool.
engine::GameObject* TweezersTool(engine::GameObject* holder, ToolRest rest);
engine::GameObject* ClampTool(engine::GameObject* holder, ToolRest rest);

// A shaving patch over `wound`, the wound that shaving reveals: the razor's "Wound" (the
// dirty fur, `furSize`, with the collider) becomes the wound's last child, and the wound's
// own image starts fully transparent; shaving shows the wound as the fur goes.
engine::GameObject* ShavingPatch(engine::GameObject* wound, engine::Vec2 furSize);
// A tick "Tick", a thorn "Thorn" and a creature "Creature" under `parent`, at their size.
engine::GameObject* Tick(engine::GameObject* parent, engine::Vec2 at, float size = 56);
engine::GameObject* Thorn(engine::GameObject* parent, engine::Vec2 at, float size = 48);
engine::GameObject* Creature(engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size = {76, 56});
// A drop zone ("RemovedThorns" or "RemovedCreatures"): a little dish with `slots` slots
// ("Slot0" ...) `spacing` apart in a row. Made inactive (the level shows it in its mission).
engine::GameObject* DropZone(std::string_view name, engine::GameObject* parent, engine::Vec2 at, int slots,
                             float spacing);

// Gives the tweezers or the clamp its things and the drop zone's slots.
void WireTool(engine::GameObject* tool, const std::vector<engine::GameObject*>& things, engine::GameObject* dropZone);

// The speeds the pieces are made with.
inline constexpr float kPatchShawingSpeed = 1.0f;  // a patch is clean after 1 s of razor
inline constexpr float kTickShawingSpeed = 1.25f;  // a tick is gone after 0.8 s of spray
inline constexpr float kThingMovingSpeed = 14.f;   // reference pixels per step on the way home
inline constexpr float kToolDraggingSpeed = 45.f;  // follows the finger closely, so it can aim
inline constexpr float kAboveFinger = 30.f;
inline constexpr engine::Vec2 kToolReach{64, 64};  // the tweezers' and clamp's grip

}  // namespace content
