/*
 * Builds the treatment tools and the things they work on out of UI objects, colliders and game
 * components. Razor and spray share one pairing, ShawingItem on the tool and ShawingWound on the
 * target; tweezers and clamp share another, PincetteItem on the tool and ThornScrpt on the target.
 * Tools go through ToolRoot, which ties pivot, collider and drag position to one working point. A
 * gripping tool knows neither its things nor its slots until WireTool is called, after the things
 * and the drop zone have been built.
 */
#include "content/prefabs/SkinTools.h"

#include <algorithm>

#include "content/prefabs/Motion.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/PincetteItem.h"
#include "game/treatment/ShawingItem.h"
#include "game/treatment/ShawingWound.h"
#include "game/treatment/ThornScrpt.h"
#include "game/treatment/TreatmentLook.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;
using engine::Vec2;

namespace {

// A tool's root: a rect object whose pivot is its working point `work` (from the picture's
// centre, y up), with the drag component, the collider around the working point and the
// lean while held. Children hang from the picture's centre.
GameObject* ToolRoot(std::string_view name, GameObject* holder, Vec2 size, ToolRest rest, Vec2 work, Vec2 reach) {
    GameObject* tool = GameObject::CreateUI(name, holder, size);
    // Turns the working point from pixels into a fraction of the rect. The razor's 58 of 200 px
    // gives a pivot x of 0.5 + 0.29 = 0.79. The result may lie outside 0 to 1: the spray's 120 of
    // 210 px gives y = 1.07, just above the picture.
    tool->SetPivot({0.5f + work.x / size.x, 0.5f + work.y / size.y});
    // The anchored position places the pivot, so adding `work` here keeps the picture's centre at
    // `rest.centre`. Leave it out and the picture would shift by the working point.
    const Vec2 restWork = rest.centre + work;
    tool->SetAnchoredPosition(restWork);
    auto* drag = tool->AddComponent<game::ItemDragScritp>();
    drag->draggingSpeed = kToolDraggingSpeed;
    drag->returnToStartPosition = true;
    // The drag component works in world units, so the holder's place and the tool's place inside
    // it are summed in canvas units first and then divided. This is the working point's position,
    // not the picture's centre, and it counts on a holder that is not scaled.
    const Vec2 world = (rest.holderOnScreen + restWork) / engine::kCanvasUnitsPerWorldUnit;
    drag->startPosition = {world.x, world.y, game::ItemDragScritp::kRestDepth};
    drag->offsetVector = {0, -kAboveFinger, 0};  // screen offsets are y down
    Box(tool, reach);
    tool->AddComponent<game::HeldItemLook>();
    return tool;
}

engine::Image* AddPicture(GameObject* obj, const std::string& sprite, bool takesPresses) {
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = engine::SpriteLibrary::Global().Find(sprite);
    image->raycastTarget = takesPresses;
    return image;
}

engine::ParticleSystem* Particles(GameObject* parent, std::string_view name, Vec2 at) {
    GameObject* holder = GameObject::CreateUI(name, parent, {10, 10});
    holder->SetAnchoredPosition(at);
    auto* p = holder->AddComponent<engine::ParticleSystem>();
    p->sprite = engine::SpriteLibrary::Global().Find("particle_mist");
    p->looping = true;
    // No burst: the particles come only from the steady `emissionRate` that the caller sets.
    p->burstCount = 0;
    p->duration = 1;
    return p;
}

// Squeezes the picture to 0.8 of its height and settles at 0.88, so the tool stays closed while it
// carries something. The clip is built on the first call and shared by both gripping tools.
ClipRef GrabClip() {
    static const ClipRef clip =
        ClipBuilder(game::names::kPincetteGrab, 0.2f)
            .LocalScale("", {{0, {1, 1}, true}, {0.08f, {1.04f, 0.8f}, true}, {0.2f, {1, 0.88f}}})
            .Build();
    return clip;
}

// Starts from the 0.88 height where the grab clip ends, so the picture does not jump, then
// overshoots to 1.06 before returning to full size.
ClipRef ReleaseClip() {
    static const ClipRef clip = ClipBuilder(game::names::kPincetteRelease, 0.25f)
                                    .LocalScale("", {{0, {1, 0.88f}, true}, {0.1f, {1, 1.06f}, true}, {0.25f, {1, 1}}})
                                    .Build();
    return clip;
}

GameObject* GripTool(std::string_view name, GameObject* holder, const std::string& sprite, Vec2 size, ToolRest rest,
                     Vec2 tips) {
    GameObject* tool = ToolRoot(name, holder, size, rest, tips, kToolReach);
    GameObject* body = GameObject::CreateUI("Body", tool, size);
    AddPicture(body, sprite, true);
    // The animator sits on the picture rather than on the tool's root, so the squeeze leaves the
    // collider and the carried thing under "Holder" at their own size.
    auto* animator = body->AddComponent<engine::Animator>();
    animator->AddState(kIdleState, IdleClip());
    animator->AddState(game::names::kPincetteGrab, GrabClip());
    animator->AddState(game::names::kPincetteRelease, ReleaseClip());
    GameObject* hook = GameObject::CreateUI("Holder", tool, {10, 10});  // where a carried thing hangs
    hook->SetAnchoredPosition(tips);
    auto* grip = tool->AddComponent<game::PincetteItem>();
    grip->pickedObjectHolder = hook;
    tool->SetActive(false);
    return tool;
}

GameObject* Piece(std::string_view name, GameObject* parent, const std::string& sprite, Vec2 size, Vec2 at) {
    GameObject* obj = GameObject::CreateUI(name, parent, size);
    obj->SetAnchoredPosition(at);
    AddPicture(obj, sprite, false);
    return obj;
}

}  // namespace

GameObject* RazorTool(GameObject* holder, ToolRest rest) {
    // One point serves as pivot, collider centre and particle source, so the fluff flies from
    // where the razor cuts. If the artwork changes, this is the value to move.
    const Vec2 head{58, 20};
    GameObject* tool = ToolRoot(game::names::kShawingItem, holder, {200, 130}, rest, head, {60, 84});
    AddPicture(tool, "item_razor", true);
    engine::ParticleSystem* fluff = Particles(tool, "Fluff", head);  // child 0
    fluff->startColor = engine::Color::Hex(0xC49A72);                // bits of fur, seen on fur and on the white table
    fluff->startSize = 0.3f;
    fluff->startSpeed = 1.6f;
    fluff->startLifetime = 0.6f;
    fluff->emissionRate = 28;
    fluff->gravity = -3;
    fluff->spreadDegrees = 140;
    tool->AddComponent<game::ShawingItem>();
    tool->SetActive(false);
    return tool;
}

GameObject* TickSprayTool(GameObject* holder, ToolRest rest) {
    const Vec2 nozzle{0, 84};
    // The working point is 36 px beyond the nozzle, where the particles start. With its height of
    // 80 the collider spans y from 80 to 160, while the picture ends at 105, so the bottle treats
    // what lies in front of it.
    const Vec2 mist{0, 120};  // what the spray reaches, in front of the nozzle
    GameObject* tool = ToolRoot(game::names::kTickRemovalBottle, holder, {130, 210}, rest, mist, {90, 80});
    AddPicture(tool, "item_tick_spray", true);
    engine::ParticleSystem* spray = Particles(tool, "Mist", nozzle);  // child 0
    spray->startColor = engine::Color::Hex(0xDCF1FD, 0.85f);
    spray->startSize = 0.55f;
    spray->startSpeed = 2.4f;
    spray->startLifetime = 0.45f;
    spray->emissionRate = 36;
    spray->gravity = 0;
    spray->spreadDegrees = 36;
    spray->spin = 90;
    tool->AddComponent<game::ShawingItem>();
    tool->SetActive(false);
    return tool;
}

GameObject* TweezersTool(GameObject* holder, ToolRest rest) {
    return GripTool(game::names::kPincetteItem, holder, "item_tweezers", {200, 120}, rest, {-70, -20});
}

GameObject* ClampTool(GameObject* holder, ToolRest rest) {
    return GripTool(game::names::kClampItem, holder, "item_clamp", {200, 140}, rest, {80, 22});
}

GameObject* ShavingPatch(GameObject* wound, Vec2 furSize) {
    // Only the alpha changes, so the wound keeps its tint. A wound without an image is accepted
    // and simply has nothing to hide.
    if (auto* skin = wound->GetComponent<engine::Image>()) skin->color.a = 0;  // shown as it is shaved
    GameObject* fur = GameObject::CreateUI(game::names::kWound, wound, furSize);
    AddPicture(fur, "marker_dirty_fur", false);
    // The collider is a tenth smaller than the fur, so the razor has to reach past the picture's
    // edge before it touches.
    Box(fur, furSize * 0.9f);
    fur->AddComponent<game::ShawingWound>()->shawingSpeed = kPatchShawingSpeed;
    return fur;
}

GameObject* Tick(GameObject* parent, Vec2 at, float size) {
    GameObject* tick = Piece(game::names::kTick, parent, "marker_tick", {size, size}, at);
    Box(tick, {size, size});
    // A tick is worn away by the same component as the fur, only at a higher speed, so a change to
    // ShawingWound affects both.
    tick->AddComponent<game::ShawingWound>()->shawingSpeed = kTickShawingSpeed;
    return tick;
}

GameObject* Thorn(GameObject* parent, Vec2 at, float size) {
    GameObject* thorn = Piece(game::names::kThorn, parent, "marker_thorn", {size, size}, at);
    Box(thorn, {size * 0.9f, size * 0.9f});
    // Thorns and creatures carry the same component, which is why WireTool can take either kind in
    // one list.
    thorn->AddComponent<game::ThornScrpt>()->movingSpeed = kThingMovingSpeed;
    return thorn;
}

GameObject* Creature(GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* creature = Piece(game::names::kCreature, parent, "marker_creature", size, at);
    Box(creature, size * 0.85f);
    creature->AddComponent<game::ThornScrpt>()->movingSpeed = kThingMovingSpeed;
    return creature;
}

GameObject* DropZone(std::string_view name, GameObject* parent, Vec2 at, int slots, float spacing) {
    // The dish grows with its slots plus 36 px of margin, but is never lower than 64 px. Three
    // slots 60 apart give a width of 216; the proportional height would be 40.8, so 64 is used.
    const float width = spacing * float(slots) + 36.f;
    const Vec2 size{width, std::max(64.f, width * 170.f / 900.f)};
    GameObject* zone = GameObject::CreateUI(name, parent, size);
    zone->SetAnchoredPosition(at);
    auto* dish = AddPicture(zone, "item_tray", false);
    // The minimum height breaks the picture's proportions on small dishes, so the picture has to
    // stretch to fill the rect.
    dish->preserveAspect = false;
    Box(zone, size + Vec2{0, 16});
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = GameObject::CreateUI("Slot" + std::to_string(i), zone, {10, 10});
        // Centres the row on the dish: three slots 60 apart land at -60, 0 and 60, four at -90,
        // -30, 30 and 90.
        slot->SetAnchoredPosition({spacing * (float(i) - float(slots - 1) * 0.5f), 6});
    }
    zone->SetActive(false);
    return zone;
}

// Replaces whatever the tool held before, so it can be called again with a new set. A null tool,
// or one without PincetteItem, is ignored.
void WireTool(GameObject* tool, const std::vector<GameObject*>& things, GameObject* dropZone) {
    auto* grip = tool ? tool->GetComponent<game::PincetteItem>() : nullptr;
    if (!grip) return;
    grip->thorns.clear();
    for (GameObject* t : things) grip->thorns.emplace_back(t);
    grip->removedThorns.clear();
    // Every child of the zone counts as a slot, in the order of creation, so nothing else may be
    // hung under a drop zone. Without a zone the slot list stays empty.
    if (dropZone)
        for (int i = 0; i < dropZone->ChildCount(); ++i) grip->removedThorns.emplace_back(dropZone->Child(i));
}

}  // namespace content
