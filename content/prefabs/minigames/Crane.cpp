#include "content/prefabs/minigames/Crane.h"

#include <string>

#include "content/prefabs/Ui.h"
#include "content/prefabs/minigames/GamePanel.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/minigames/CraneGameManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/state/MenuManager.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kPivot{0, 226};     // where the arm hangs, on the rail
constexpr float kRestReach = 130;  // pivot to the claw's catch point at rest
// ... at the bottom of a grab: the claw's tips (106 below the holder) then just reach the
// glass's floor when the arm hangs straight down, so at no angle is the claw drawn over the
// machine's frame or off the screen; the catch point (74 below the holder) still meets the
// deepest creature, 534 from the pivot.
constexpr float kDeepestReach = 420;
constexpr Vec2 kCreaturesAt{0, 180};  // the creature places are measured from here
constexpr Vec2 kCreatureSize{120, 120};

// "CraneGrabCandy": the claw drops to the floor with its cable paying out, pauses, and
// winds back up. On the way up a caught creature is squashed (PlayKilledAnimation); back
// at the top the swing goes on, through IfNotCachedThanContinue when the claw is empty and
// through AlowCraneToGrabAndContinueMoving, which counts a catch.
engine::ClipRef GrabClip() {
    const float stretch = kDeepestReach / kRestReach;
    return ClipBuilder(game::names::kCraneGrabCandy, 1.5f)
        .LocalPosition("ClawHolder", {{0, {0, -kRestReach}, true},
                                      {0.6f, {0, -kDeepestReach}},
                                      {0.75f, {0, -kDeepestReach}, true},
                                      {1.35f, {0, -kRestReach}}})
        .LocalScale("Cable", {{0, {1, 1}, true}, {0.6f, {1, stretch}}, {0.75f, {1, stretch}, true}, {1.35f, {1, 1}}})
        .LocalScale("ClawHolder/Claw",
                    {{0, {1, 1}}, {0.6f, {1, 1}, true}, {0.7f, {0.8f, 1.05f}}, {1.35f, {0.8f, 1.05f}}, {1.45f, {1, 1}}})
        .Event(0.9f, game::names::kPlayKilledAnimation)
        .Event(1.38f, game::names::kIfNotCachedThanContinue)
        .Event(1.42f, game::names::kAlowCraneToGrabAndContinueMoving)
        .Build();
}

engine::ClipRef IdleCraneClip() {
    return ClipBuilder("CraneIdle", 0.1f)
        .LocalPosition("ClawHolder", {{0, {0, -kRestReach}}})
        .LocalScale("Cable", {{0, {1, 1}}})
        .Build();
}

// "EarBacteriaGameIdle": a slow happy wobble; "EarbacteriaGameKilled": squashed flat with
// dizzy stars, then faded out.
engine::ClipRef CreatureIdleClip() {
    return ClipBuilder(game::names::kEarBacteriaGameIdle, 1.6f)
        .Loop()
        .LocalScale("Body", {{0, {1, 1}, true},
                             {0.4f, {1.08f, 0.93f}, true},
                             {0.8f, {1, 1}, true},
                             {1.2f, {0.94f, 1.06f}, true},
                             {1.6f, {1, 1}}})
        .Rotation("Body", {{0, 0, true}, {0.8f, 6, true}, {1.6f, 0}})
        .Build();
}

engine::ClipRef CreatureKilledClip() {
    return ClipBuilder(game::names::kEarbacteriaGameKilled, 0.5f)
        .Sprite("Body", {{0, engine::SpriteLibrary::Global().Find("mg_germ_squashed")}})
        .LocalScale("Body", {{0, {1.4f, 0.5f}, true}, {0.15f, {1, 1}}})
        .Alpha("Body", {{0, 1}, {0.3f, 1}, {0.5f, 0.2f}})
        .Build();
}

GameObject* CreatureTemplate(const std::string& colour) {
    GameObject* root = GameObject::CreateTemplate(game::names::kCandy);
    root->MakeRect().sizeDelta = kCreatureSize;
    root->tag = game::names::kCandy;
    Picture("Body", root, "mg_germ_" + colour, kCreatureSize);
    root->AddComponent<engine::BoxCollider2D>()->size = {80, 80};
    auto* anim = root->AddComponent<engine::Animator>();
    anim->AddState(game::names::kEarBacteriaGameIdle, CreatureIdleClip());
    anim->AddState(game::names::kEarbacteriaGameKilled, CreatureKilledClip());
    anim->defaultState = game::names::kEarBacteriaGameIdle;
    return root;
}

}  // namespace

GameObject* CranePanel(GameObject* parent, int hospital, game::MenuManager* menus) {
    const GamePanelParts p = GamePanel(game::names::kCraneGame, parent, hospital, true);
    Picture("Machine", p.card, "mg_crane_box", {1000, 660}, {0, -46});
    GameObject* creatures = GameObject::CreateUI("Creatures", p.card, {10, 10});
    creatures->SetAnchoredPosition(kCreaturesAt);
    Picture("Rail", p.card, "mg_crane_rail", {900, 74}, kPivot);

    // The arm: its first child is animated by the grab; the cable hangs from the pivot and
    // the claw holder at its end carries the catch point.
    GameObject* arm = GameObject::CreateUI("CraneArm", p.card, {10, 10});
    arm->SetAnchoredPosition(kPivot);
    GameObject* animated = GameObject::CreateUI("Animated", arm, {10, 10});
    GameObject* cable = Picture("Cable", animated, "mg_crane_arm", {40, kRestReach + 16});
    cable->SetPivot({0.5f, 1});
    cable->SetAnchoredPosition({0, 8});
    GameObject* holder = GameObject::CreateUI("ClawHolder", animated, {10, 10});
    holder->SetAnchoredPosition({0, -kRestReach});
    GameObject* claw = Picture("Claw", holder, "mg_crane_claw", {150, 132}, {0, -40});
    // The catch point between the prongs' tips.
    GameObject* catchPoint = GameObject::CreateUI("CatchPoint", claw, {10, 10});
    catchPoint->SetAnchoredPosition({0, -34});
    catchPoint->AddComponent<engine::BoxCollider2D>()->size = {64, 44};
    catchPoint->AddComponent<game::CraneCandyDetection>();
    auto* anim = animated->AddComponent<engine::Animator>();
    anim->AddState("CraneIdle", IdleCraneClip());
    anim->AddState(game::names::kCraneGrabCandy, GrabClip());
    anim->defaultState = "CraneIdle";
    animated->AddComponent<game::CraneGameAnimationEvents>();

    auto* controls = arm->AddComponent<game::CraneControlls>();
    controls->craneColliderHolder = holder;
    controls->menuManager = menus;

    auto* manager = p.panel->AddComponent<game::CraneGameManager>();
    manager->craneObject = arm;
    manager->craneCollider = catchPoint;
    manager->candyHolder = creatures;
    manager->maxPoints = game::CraneGameManager::kCreaturePlaces;
    for (const char* colour : {"green", "pink", "purple", "blue"})
        manager->candys.emplace_back(CreatureTemplate(colour));
    manager->craneRotationSpeed = 1.6f;
    manager->maxCraneAngle = 48;
    manager->progressBar = p.bar;
    manager->progressBarFillSpeed = 0.02f;
    return p.panel;
}

}  // namespace content
