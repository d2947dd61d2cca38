/*
 * Builds the mouth game: a picture of the mouth, two markers for the corners of the area where
 * bacteria appear, an empty root to hold them, and one bacterium template per colour. A
 * bacterium's life is told by two clips: it starts in the jump, and the squash replaces the germ
 * with a splat. Both clips end by raising the event that removes the bacterium, so it goes whether
 * or not it was hit. The manager on the panel receives the templates, the markers, the root and
 * the progress bar.
 */
#include "content/prefabs/minigames/MouthBacteria.h"

#include <string>

#include "content/prefabs/Ui.h"
#include "content/prefabs/minigames/GamePanel.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioNames.h"
#include "game/audio/SceneObjectEvents.h"
#include "game/minigames/MiniGameNames.h"
#include "game/minigames/MouthBacteriaItemGameManager.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kGermSize{120, 120};

// "MouthBacteriaJump": the germ pops up out of the mouth, hops three times with a boing on
// each, and sinks back; then the bacterium is gone. "MouthBacteriaSquashed": the germ goes
// flat into a dizzy puddle with a squish, which fades away.
engine::ClipRef JumpClip() {
    // The hops peak at 0.55, 1.15 and 1.75 seconds, with the germ flattened at each landing. The
    // removal event comes at 2.38, after the germ has shrunk to a tenth at 2.35 and just before
    // the clip ends, so it doesn't vanish at full size. Moving the last keys later means moving
    // the event and the length too.
    return ClipBuilder(game::names::kMouthBacteriaJump, 2.4f)
        .Active("Germ", {{0, true}})
        .Active("Splat", {{0, false}})
        .LocalPosition("Germ", {{0, {0, -50}, true},
                                {0.25f, {0, 0}, true},
                                {0.55f, {0, 46}, true},
                                {0.85f, {0, 0}, true},
                                {1.15f, {0, 52}, true},
                                {1.45f, {0, 0}, true},
                                {1.75f, {0, 40}, true},
                                {2.05f, {0, 0}, true},
                                {2.35f, {0, -40}}})
        .LocalScale("Germ", {{0, {0.2f, 0.2f}, true},
                             {0.25f, {1.1f, 0.9f}, true},
                             {0.4f, {0.95f, 1.08f}, true},
                             {0.85f, {1.12f, 0.88f}, true},
                             {1.0f, {1, 1}, true},
                             {1.45f, {1.12f, 0.88f}, true},
                             {1.6f, {1, 1}, true},
                             {2.05f, {1.1f, 0.9f}, true},
                             {2.35f, {0.1f, 0.1f}}})
        .Event(0.25f, game::names::kPlayMouthBacteriaJumpSound)
        .Event(1.15f, game::names::kPlayMouthBacteriaJumpSound)
        .Event(2.38f, game::names::kDestroyParentSceneObject)
        .Build();
}

engine::ClipRef SquashedClip() {
    // The germ goes off and the splat comes on at the same moment, so the two are never shown
    // together. The splat keeps full alpha until 0.7 seconds and reaches zero at 0.95, and the
    // removal event waits until 0.98 so that the fade is finished.
    return ClipBuilder(game::names::kMouthBacteriaSquashed, 1.0f)
        .Active("Germ", {{0, false}})
        .Active("Splat", {{0, true}})
        .LocalScale("Splat", {{0, {1.4f, 0.4f}, true}, {0.12f, {0.9f, 1.15f}, true}, {0.3f, {1, 1}}})
        .Alpha("Splat", {{0, 1}, {0.7f, 1}, {0.95f, 0}})
        .Event(0, game::names::kPlayBacteriaSquashedSound)
        .Event(0.98f, game::names::kDestroyParentSceneObject)
        .Build();
}

// The clips find Germ and Splat by name below Animated, so renaming a child breaks them. They move
// these children and leave the root alone, which keeps the root's position free for placing the
// bacterium.
GameObject* BacteriumTemplate(const std::string& colour) {
    GameObject* root = GameObject::CreateTemplate(game::names::kBacteria);
    root->MakeRect().sizeDelta = kGermSize;
    root->tag = game::names::kBacteria;
    GameObject* animated = GameObject::CreateUI("Animated", root, kGermSize);
    GameObject* germ = Picture("Germ", animated, "mg_germ_" + colour, kGermSize);
    germ->GetComponent<engine::Image>()->raycastTarget = true;
    germ->AddComponent<game::Bacteria>();
    GameObject* splat = Picture("Splat", animated, "mg_germ_squashed", {150, 97}, {0, -12});
    // Hidden from the start, as the jump clip also keeps it; the squash clip is what turns it on.
    splat->SetActive(false);
    auto* anim = animated->AddComponent<engine::Animator>();
    anim->AddState(game::names::kMouthBacteriaJump, JumpClip());
    anim->AddState(game::names::kMouthBacteriaSquashed, SquashedClip());
    // As the jump is the default state, a new bacterium pops up without being told to.
    anim->defaultState = game::names::kMouthBacteriaJump;
    animated->AddComponent<game::SceneObjectEvents>();
    return root;
}

}  // namespace

GameObject* MouthBacteriaPanel(GameObject* parent, int hospital) {
    const GamePanelParts p = GamePanel(game::names::kMouthMiniGame, parent, hospital, true);
    Picture("Mouth", p.card, "mg_mouth", {1000, 560}, {0, -50});
    // The bacteria come up between the teeth, over the tongue.
    GameObject* topLeft = GameObject::CreateUI("TopLeftBorder", p.card, {10, 10});
    // With the other corner this spans x -330 to 330 and y -170 to 50, an area of 660 by 220 well
    // inside the mouth's 1000 by 560 picture. The top corner has the larger y.
    topLeft->SetAnchoredPosition({-330, 50});
    GameObject* bottomRight = GameObject::CreateUI("BottomRightBorder", p.card, {10, 10});
    bottomRight->SetAnchoredPosition({330, -170});
    GameObject* root = GameObject::CreateUI("Bacterias", p.card);
    // Stretched over the card, so the root shares its middle with the parent of the two corner
    // markers.
    root->StretchToParent();

    auto* manager = p.panel->AddComponent<game::MouthBacteriaItemGameManager>();
    // These are templates, one for each colour, and their number has no bearing on the goal below.
    for (const char* colour : {"green", "pink", "purple", "blue"})
        manager->bacterias.emplace_back(BacteriumTemplate(colour));
    manager->rootObjectsForBacterias = root;
    manager->topLeftBorderForBacteriaCreation = topLeft;
    manager->bottomRightBorderForBacteriaCreation = bottomRight;
    // A fixed goal of its own: eight points, twice the number of templates.
    manager->pointsForLevelComplete = 8;
    manager->progressBar = p.bar;
    manager->progressBarFillSpeed = 0.02f;
    return p.panel;
}

}  // namespace content
