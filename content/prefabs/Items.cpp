#include "content/prefabs/Items.h"

#include "content/prefabs/Motion.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/SkinTools.h"
#include "content/prefabs/Ui.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/treatment/DragItemToAppropriatePlace.h"
#include "game/treatment/HoldingItemOverItem.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/Patient.h"
#include "game/treatment/ThermometerItem.h"
#include "game/treatment/TreatmentLook.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;
using engine::Vec2;

namespace {

// The item's own motions; the pivot is the working end, so squeezes and tilts happen there.
ClipRef ItemClip(std::string_view state) {
    if (state == game::names::kVakcineShot)  // the plunger goes in: the syringe shortens toward its needle
        return ClipBuilder(state, 1.3f)
            .LocalScale("", {{0, {1, 1}, true}, {0.45f, {0.82f, 1}}, {1.0f, {0.82f, 1}, true}, {1.3f, {1, 1}}})
            .Build();
    if (state == game::names::kGiveSirup)  // the handle lifts and the syrup runs into the mouth
        return ClipBuilder(state, 1.1f).Rotation("", {{0, 0, true}, {0.35f, 24}, {0.8f, 24, true}, {1.1f, 0}}).Build();
    if (state == game::names::kNoseDropsActive || state == game::names::kCremeActive)  // squeezed, again and again
        return ClipBuilder(state, 0.45f)
            .Loop()
            .LocalScale("", {{0, {1, 1}, true}, {0.22f, {1.06f, 0.9f}, true}, {0.45f, {1, 1}}})
            .Build();
    if (state == game::names::kNoseDropsInactive || state == game::names::kCremeIdle)
        return ClipBuilder(state, 0.15f).LocalScale("", {{0, {1, 1}}}).Build();
    return StillClip(state);
}

// A lit target breathes in and out, so that the eye finds it even on fur of its colour.
ClipRef GlowPulseClip() {
    static const ClipRef clip = ClipBuilder("Pulse", 0.9f)
                                    .Loop()
                                    .Alpha("", {{0, 0.75f, true}, {0.45f, 1, true}, {0.9f, 0.75f}})
                                    .Scale("", {{0, 0.9f, true}, {0.45f, 1.2f, true}, {0.9f, 0.9f}})
                                    .Build();
    return clip;
}

// The item's children hang from the centre of its picture; this is its tip from there (y up).
Vec2 TipFromCentre(const ItemArt& art) { return {art.tip.x - art.size.x * 0.5f, art.size.y * 0.5f - art.tip.y}; }

engine::Image* ImageOn(GameObject* obj) { return obj ? obj->GetComponent<engine::Image>() : nullptr; }

game::HeldItemLook::Glow GlowOf(GameObject* glow, int holdTarget = -1, std::string_view requiredName = {}) {
    return {ImageOn(glow), holdTarget, std::string(requiredName)};
}

void AddGlows(GameObject* item, std::vector<game::HeldItemLook::Glow> glows) {
    if (auto* look = item->GetComponent<game::HeldItemLook>()) look->glows = std::move(glows);
}

game::DragItemToAppropriatePlace* Droppable(GameObject* item, std::vector<GameObject*> places) {
    auto* drop = item->AddComponent<game::DragItemToAppropriatePlace>();
    for (GameObject* place : places)
        if (place) drop->placesToDragItem.emplace_back(place);
    drop->justDropItem = true;
    return drop;
}

game::HoldingItemOverItem* Holdable(GameObject* item, float neededTime, const std::vector<GameObject*>& wounds = {}) {
    auto* hold = item->AddComponent<game::HoldingItemOverItem>();
    hold->neededTime = neededTime;
    for (GameObject* wound : wounds) hold->wounds.emplace_back(wound);
    return hold;
}

// The mouth spray's mist: a stream of soft puffs out of the nozzle, to the right.
void SprayMist(GameObject* spray, const ItemArt& art) {
    GameObject* mist = GameObject::CreateUI("Mist", spray, {10, 10});
    mist->SetAnchoredPosition(TipFromCentre(art));
    mist->SetLocalRotation(-80);  // the emitter sprays along its up direction
    auto* particles = mist->AddComponent<engine::ParticleSystem>();
    particles->sprite = engine::SpriteLibrary::Global().Find("particle_mist");
    particles->startColor = palette::kWhite;
    particles->startSize = 0.55f;
    particles->startSpeed = 2.2f;
    particles->startLifetime = 0.55f;
    particles->emissionRate = 22;
    particles->burstCount = 3;
    particles->duration = 1;
    particles->looping = true;
    particles->gravity = 0;
    particles->spreadDegrees = 40;
    particles->spin = 90;
}

}  // namespace

GameObject* TargetGlow(std::string_view name, GameObject* parent, Vec2 size, Vec2 position) {
    GameObject* glow = Picture(name, parent, "target_glow", size, position);
    glow->GetComponent<engine::Image>()->SetEnabled(false);
    auto* pulse = glow->AddComponent<engine::Animator>();
    pulse->AddState("Pulse", GlowPulseClip());
    return glow;
}

GameObject* TreatmentItem(std::string_view name, GameObject* holder, const ItemArt& art,
                          const std::vector<std::string_view>& states) {
    GameObject* item = GameObject::CreateUI(name, holder, art.size);
    item->SetPivot({art.tip.x / art.size.x, 1 - art.tip.y / art.size.y});
    // The rect's position is its pivot, the tip: the rest of the centre plus the way to the tip.
    const Vec2 tipFromCentre = TipFromCentre(art);
    const Vec2 restTip = art.rest + tipFromCentre;
    item->SetAnchoredPosition(restTip);

    auto* image = item->AddComponent<engine::Image>();
    image->sprite = engine::SpriteLibrary::Global().Find(art.sprite);
    image->raycastTarget = true;  // the whole picture takes the finger
    auto* box = item->AddComponent<engine::BoxCollider2D>();
    box->size = art.reach;

    auto* animator = item->AddComponent<engine::Animator>();
    animator->AddState(kIdleState, StillClip(kIdleState));
    animator->defaultState = kIdleState;
    for (std::string_view state : states) animator->AddState(state, ItemClip(state));

    auto* drag = item->AddComponent<game::ItemDragScritp>();
    drag->draggingSpeed = kItemDraggingSpeed;
    drag->returnToStartPosition = true;
    const Vec2 world = (kDoctorPatientOrigin + restTip) / engine::kCanvasUnitsPerWorldUnit;
    drag->startPosition = {world.x, world.y, game::ItemDragScritp::kRestDepth};
    // Pressed anywhere on its picture, the item keeps its place under the finger.
    drag->offsetVector = {tipFromCentre.x, -tipFromCentre.y, 0};  // screen pixels: y down

    item->AddComponent<game::HeldItemLook>();
    item->SetActive(false);
    return item;
}

void TreatmentItems(GameObject* holder, const ItemTargets& t, game::Patient& p) {
    // --- put on their place ---
    GameObject* thermometer =
        TreatmentItem(game::names::kThermometerItem, holder, {"item_thermometer", {200, 200}, {65, 135}});
    thermometer->AddComponent<game::ThermometerItem>();
    AddGlows(thermometer, {GlowOf(t.mouthGlow)});
    // In the mouth it sticks out sideways, clear of the eyes.
    thermometer->GetComponent<game::HeldItemLook>()->placedTilt = -62;
    p.thermometerItem = thermometer;

    GameObject* ice = TreatmentItem(game::names::kIceBag, holder, {"item_icebag", {160, 144}, {80, 72}, {110, 90}});
    Droppable(ice, {t.forhead});
    ice->GetComponent<game::HeldItemLook>()->placedScale = 0.8f;  // on the forehead, clear of the eyes
    p.iceBag = ice;

    GameObject* spoon = TreatmentItem(game::names::kSpoon, holder, {"item_spoon_syrup", {220, 130}, {59, 75}, {60, 48}},
                                      {game::names::kGiveSirup});
    Droppable(spoon, {t.spoonPlace});
    AddGlows(spoon, {GlowOf(t.mouthGlow)});
    p.spoon = spoon;

    GameObject* syringe = TreatmentItem(game::names::kVakcine, holder,
                                        {"item_syringe", {220, 140}, {198, 30}, {44, 44}}, {game::names::kVakcineShot});
    Droppable(syringe, {t.vakcinePlace});
    p.vakcineItem = syringe;

    GameObject* bandage =
        TreatmentItem(game::names::kBandageItem, holder, {"item_bandage_roll", {144, 128}, {72, 64}, {90, 90}});
    Droppable(bandage, {t.bandagePlace});
    p.bandageItem = bandage;

    GameObject* cotton =
        TreatmentItem(game::names::kCottonPiece, holder, {"item_cotton", {115, 98}, {57, 49}, {70, 60}});
    Droppable(cotton, {t.ear});
    cotton->GetComponent<game::HeldItemLook>()->placedScale = 0.6f;  // tucked into the ear
    p.cottonPieceItem = cotton;

    GameObject* needle = TreatmentItem(game::names::kNeedle, holder, {"item_needle", {200, 120}, {182, 32}, {40, 40}});
    Droppable(needle, {});
    std::vector<game::HeldItemLook::Glow> stitches;
    for (GameObject* wound : t.shavingWounds)
        if (wound && wound->ChildCount() > 0)
            stitches.push_back(GlowOf(wound->Child(0), -1, game::names::kShawingWound));
    AddGlows(needle, stitches);
    p.needleItem = needle;

    // --- held over a body part ---
    GameObject* noseDrops =
        TreatmentItem(game::names::kNoseDropsBottle, holder, {"item_nose_drops", {112, 160}, {56, 14}, {44, 44}},
                      {game::names::kNoseDropsInactive, game::names::kNoseDropsActive});
    Holdable(noseDrops, 2);
    AddGlows(noseDrops, {GlowOf(t.noseGlow, 0)});
    p.noseDropsBottle = noseDrops;

    GameObject* eyeDrops =
        TreatmentItem(game::names::kEyeDropsBottle, holder, {"item_eye_drops", {104, 160}, {52, 12}, {40, 40}});
    Holdable(eyeDrops, 2);
    AddGlows(eyeDrops, {GlowOf(t.leftEyeGlow, 0), GlowOf(t.rightEyeGlow, 1)});
    p.eyeDropsBottleItem = eyeDrops;

    const ItemArt sprayArt{"item_mouth_spray", {112, 168}, {103, 42}, {44, 44}};
    GameObject* spray = TreatmentItem(game::names::kMouthSpray, holder, sprayArt);
    SprayMist(spray, sprayArt);  // child 0: the mist the spray plays while it works
    Holdable(spray, 2);
    AddGlows(spray, {GlowOf(t.mouthGlow, 0)});
    p.mouthSpray = spray;

    const ItemArt lampArt{"item_ear_lamp", {200, 150}, {173, 47}, {50, 50}};
    GameObject* lamp = TreatmentItem(game::names::kEarLamp, holder, lampArt);
    // Child 0: the light, its apex on the lens, turned with the lamp.
    GameObject* light = Picture("Light", lamp, "item_lamp_light", {220, 160});
    light->SetPivot({4.f / 220.f, 0.5f});
    light->SetAnchoredPosition(TipFromCentre(lampArt));
    light->SetLocalRotation(6);
    light->GetComponent<engine::Image>()->SetEnabled(false);
    Holdable(lamp, 2);
    AddGlows(lamp, {GlowOf(t.ear && t.ear->ChildCount() > 0 ? t.ear->Child(0) : nullptr, 0)});
    p.earLamp = lamp;

    GameObject* probe =
        TreatmentItem(game::names::kUltraSound, holder, {"item_ultrasound_probe", {200, 150}, {38, 40}, {64, 64}});
    Holdable(probe, 2.5f);
    p.ultraSoundItem = probe;

    GameObject* creme = TreatmentItem(game::names::kCreme, holder, {"item_creme_tube", {200, 130}, {186, 55}, {50, 50}},
                                      {game::names::kCremeIdle, game::names::kCremeActive});
    Holdable(creme, 3, t.wounds);
    p.cremeItem = creme;

    const ItemArt stickArt{"item_cotton_stick", {200, 110}, {168, 37}, {44, 44}};
    GameObject* stick = TreatmentItem(game::names::kCottonStickItem, holder, stickArt);
    // Children 0 and 1: the two cotton tips, which get dirtier with every wound cleaned.
    const engine::Color dirt = engine::Color::Hex(0x8A5A3C, 0);
    const Vec2 tip = TipFromCentre(stickArt);
    Picture("TipDirt", stick, "circle_soft", {34, 28}, tip)->GetComponent<engine::Image>()->color = dirt;
    Picture("TailDirt", stick, "circle_soft", {34, 28}, tip + Vec2{-138, -33})->GetComponent<engine::Image>()->color =
        dirt;
    Holdable(stick, 3, t.wounds);
    p.cottonStickItem = stick;

    GameObject* alcohol =
        TreatmentItem(game::names::kAlcoholCoton, holder, {"item_alcohol_cotton", {134, 126}, {67, 63}, {80, 70}});
    Holdable(alcohol, 2, t.shavingWounds);
    std::vector<game::HeldItemLook::Glow> cleaning;
    for (size_t k = 0; k < t.shavingWounds.size() && k < 2; ++k)
        if (GameObject* wound = t.shavingWounds[k]; wound && wound->ChildCount() > 0)
            cleaning.push_back(GlowOf(wound->Child(0), int(k)));
    AddGlows(alcohol, cleaning);
    p.alcoholCotonItem = alcohol;

    // --- the skin tools (their things and drop zones are wired by the patient) ---
    const ToolRest rest{kItemRest, kDoctorPatientOrigin};
    p.pincetteItem = TweezersTool(holder, rest);
    p.clampItem = ClampTool(holder, rest);
    p.shawingItem = RazorTool(holder, rest);
    p.tickRemovalBottle = TickSprayTool(holder, rest);
}

}  // namespace content
