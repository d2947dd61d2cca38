/*
 * Builds the bone puzzle from one table: each row of kBones yields a place on the X-ray and a
 * loose part on the plate, and the row's index is what pairs them. Places and parts carry the same
 * BonePartScript, told apart by its part flag. The panel's BonePuzzleManager is filled last,
 * because it takes the finished list of parts, the progress bar and the dragging and returning
 * speeds.
 */
#include "content/prefabs/minigames/BonePuzzle.h"

#include <string>
#include <vector>

#include "content/prefabs/Items.h"
#include "content/prefabs/Ui.h"
#include "content/prefabs/minigames/GamePanel.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/guidance/PressFeedback.h"
#include "game/minigames/BonePartScript.h"
#include "game/minigames/BonePuzzleManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {

struct Bone {
    const char* name;
    const char* sprite;  // "mg_bone_<kind>"; its place is "mg_bone_slot_<kind>"
    Vec2 size;
    Vec2 slot;   // on the X-ray
    Vec2 start;  // on the plate
};

// The leg from the hip down: thigh bone, knee cap, shin bone, foot.
const Bone kBones[] = {
    {"ThighBone", "long", {82, 170}, {-220, 110}, {170, 60}},
    {"KneeCap", "knee", {94, 82}, {-220, -20}, {420, 140}},
    {"ShinBone", "short", {73, 150}, {-220, -140}, {450, -130}},
    {"Foot", "paw", {136, 95}, {-220, -262}, {230, -200}},
};
constexpr Vec2 kSlotReach{36, 36};  // a part fits when its middle comes this close

}  // namespace

GameObject* BonePuzzlePanel(GameObject* parent, int hospital) {
    const GamePanelParts p = GamePanel(game::names::kBonesPuzzleGame, parent, hospital, true);
    Picture("XRay", p.card, "mg_xray_board", {470, 540}, {-220, -60});
    Picture("Plate", p.card, "mg_bone_tray", {540, 540}, {320, -40});

    // Parts and places share one parent, so their local positions compare.
    GameObject* pieces = GameObject::CreateUI("Pieces", p.card);
    pieces->StretchToParent();
    std::vector<GameObject*> parts;
    int index = 0;
    for (const Bone& b : kBones) {
        GameObject* slot =
            Picture(std::string(b.name) + "Place", pieces, std::string("mg_bone_slot_") + b.sprite, b.size, b.slot);
        // The box is the same for every place, whatever the picture's size: even the foot's place,
        // drawn 136 by 95, gets 36 by 36.
        slot->AddComponent<engine::BoxCollider2D>()->size = kSlotReach;
        auto* slotScript = slot->AddComponent<game::BonePartScript>();
        slotScript->boneIndex = index;
        slotScript->part = false;
        ++index;
    }
    // Counting starts again so that a part gets the index of its own place: the shin bone is 2 in
    // both loops. Both must walk kBones in the same order.
    index = 0;
    for (const Bone& b : kBones) {
        GameObject* part = Picture(b.name, pieces, std::string("mg_bone_") + b.sprite, b.size, b.start);
        part->GetComponent<engine::Image>()->raycastTarget = true;
        auto* box = part->AddComponent<engine::BoxCollider2D>();
        // Half the picture each way, so the thigh bone of 82 by 170 gets a box of 41 by 85 around
        // its middle.
        box->size = b.size * 0.5f;
        box->SetEnabled(false);  // on only while held
        auto* drag = part->AddComponent<game::ItemDragScritp>();
        part->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kLift;
        drag->draggingSpeed = kItemDraggingSpeed;
        drag->returnToStartPosition = false;  // the part goes back by itself
        auto* script = part->AddComponent<game::BonePartScript>();
        script->boneIndex = index++;
        script->part = true;
        parts.push_back(part);
    }

    auto* manager = p.panel->AddComponent<game::BonePuzzleManager>();
    for (GameObject* part : parts) manager->boneParts.emplace_back(part);
    // The goal follows the table: four rows give 4 points, and a new row raises it without a
    // change here.
    manager->maxPoints = int(parts.size());
    manager->progressBar = p.bar;
    manager->progressBarFillSpeed = 0.02f;
    manager->bonePartsDraggingSpeed = kItemDraggingSpeed;
    manager->bonePartsReturningSpeed = 24;
    return p.panel;
}

}  // namespace content
