/*
 * Builds the X-ray plate as one tree: the bones hang on the plate but are clipped to its window,
 * and the glow and the fracture hang on the bones. Finding the break rests on two box colliders, a
 * sensor in the middle of the window and a smaller box on the fracture. Two animator states show
 * the result by swapping the bones picture and switching the glow. The clips address children by
 * path, so the names used here and in the clips must agree.
 */
#include "content/prefabs/Rendgen.h"

#include "engine/anim/Animator.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/treatment/ClippedImage.h"
#include "game/treatment/Rendgen.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::GameObject;
using engine::Vec2;

GameObject* XRayPlate(GameObject* parent, Vec2 plateAt, Vec2 bonesAt) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Global();
    GameObject* plate = GameObject::CreateUI(game::names::kRendgen, parent, kXRayPlateSize);
    plate->SetAnchoredPosition(plateAt);
    auto* picture = plate->AddComponent<engine::Image>();
    picture->sprite = sprites.Find("item_xray_plate");

    GameObject* window = GameObject::CreateUI("Window", plate, kXRayWindowSize);
    window->SetAnchoredPosition(kXRayWindowAt);

    GameObject* bones = GameObject::CreateUI("Bones", plate, kXRayWindowSize);
    // Both points are in the parent's units but the bones are the plate's child, so the plate's
    // place is subtracted: a plate at (100, 50) and bones at (300, -20) give (200, -70). This is
    // right for the plate's starting place only, since a child moves with its parent.
    bones->SetAnchoredPosition(bonesAt - plateAt);
    auto* bonesPicture = bones->AddComponent<game::ClippedImage>();
    bonesPicture->sprite = sprites.Find("item_bones");
    bonesPicture->raycastTarget = false;  // the plate is taken by the plate, not by the bones around it
    bonesPicture->window = window;

    GameObject* glow = GameObject::CreateUI("FoundGlow", bones, Vec2{130, 130} * kXRayScale);
    glow->SetAnchoredPosition(kFractureAt);
    auto* glowPicture = glow->AddComponent<engine::Image>();
    glowPicture->sprite = sprites.Find("target_glow");
    glowPicture->raycastTarget = false;
    glow->SetActive(false);

    const Vec2 breakSize = Vec2{44, 44} * kXRayScale;
    // This object has no picture, only a collider of 44 x 0.8 = 35.2 units; the visible break is
    // part of the sprite that the found state puts on the bones.
    GameObject* fracture = GameObject::CreateUI(game::names::kBonesImage, bones, breakSize);
    fracture->SetAnchoredPosition(kFractureAt);
    fracture->AddComponent<engine::BoxCollider2D>()->size = breakSize;

    // The part of the plate that has to cover the break: the middle of its window.
    auto* sensor = plate->AddComponent<engine::BoxCollider2D>();
    // 76.8 units square in a window of 240, so the break must be near the window's middle, not
    // just visible at its edge. The offset follows the window, which sits 6.4 above the plate's
    // centre.
    sensor->size = Vec2{96, 96} * kXRayScale;
    sensor->offset = kXRayWindowAt;

    auto* animator = plate->AddComponent<engine::Animator>();
    // Idle sets the whole bones and the hidden glow explicitly, so going back to it undoes what
    // the found state changed.
    animator->AddState(game::names::kRendgenIdle, ClipBuilder(game::names::kRendgenIdle, 0.1f)
                                                      .Sprite("Bones", {{0, sprites.Find("item_bones")}})
                                                      .Active("Bones/FoundGlow", {{0, false}})
                                                      .Build());
    // The empty path is the plate itself, so its short swell to 1.08 also enlarges the bones and
    // the glow, on top of the glow's own growth from 0.4.
    animator->AddState(game::names::kRendgenFound,
                       ClipBuilder(game::names::kRendgenFound, 0.6f)
                           .Sprite("Bones", {{0, sprites.Find("item_bones_fracture")}})
                           .Active("Bones/FoundGlow", {{0, true}})
                           .Scale("", {{0, 1, true}, {0.15f, 1.08f, true}, {0.6f, 1}})
                           .Scale("Bones/FoundGlow", {{0, 0.4f, true}, {0.3f, 1.2f, true}, {0.6f, 1}})
                           .Build());

    auto* rendgen = plate->AddComponent<game::Rendgen>();
    rendgen->bonesImage = bones;
    plate->SetActive(false);
    return plate;
}

}  // namespace content
