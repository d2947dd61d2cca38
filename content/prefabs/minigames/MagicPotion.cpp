/*
 * Builds the potion game: a recipe card of three potions, a cauldron with its liquid and puff of
 * smoke, and a shelf with one draggable bottle of each kind. A kind is a number that picks the
 * bottle's sprite, its stream colour and its entry in the manager's sprite list, so these must
 * stay in the same order. Recipe potions and bottles both carry a PotionScript, with its potion
 * flag set only on the bottles. The manager is created before the recipe card, which adds its
 * potions to it, and gets the rest at the end.
 */
#include "content/prefabs/minigames/MagicPotion.h"

#include <string>

#include "content/prefabs/Items.h"
#include "content/prefabs/Palette.h"
#include "content/prefabs/Ui.h"
#include "content/prefabs/minigames/GamePanel.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/guidance/PressFeedback.h"
#include "game/minigames/MagicPotionManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kRecipeLength = 3;
constexpr Vec2 kCauldronAt{-260, -150};
constexpr Vec2 kBrewAt{-260, -96};  // the liquid's surface
// Follows from kTipped and the neck's height of 74 in Potion: leaning 110 degrees to the left
// moves the neck about 70 left and 25 down, to roughly (-260, 15), which is the cauldron's middle
// and some 110 above the brew. Change one of these and the others must follow.
constexpr Vec2 kPourAt{-190, 40};   // a tipped bottle's neck is then over the brew
constexpr Vec2 kPotionSize{110, 156};
constexpr Vec2 kRecipePotionSize{84, 119};
constexpr float kRecipeX = -20;
constexpr float kTipped = 110;  // degrees a pouring bottle leans over

// The stream's colour of each kind, as its bottle shows it (mg_potion_0 .. mg_potion_7).
const Color kKindColours[game::MagicPotionManager::kKinds] = {
    palette::kCoral,    palette::kSunflower,  palette::kMint,       palette::kSky,
    palette::kLavender, Color::Hex(0xFFAFCB), Color::Hex(0xFFA552), Color::Hex(0x93D36B),  // pink, orange, grass
};

// A single key at angle 0, which holds the bottle upright.
engine::ClipRef Still(const char* name) { return ClipBuilder(name, 0.1f).Rotation("", {{0, 0}}).Build(); }

// "PotionPour": the bottle leans over the cauldron and stays tipped while it pours;
// "PotionIdle": it rights itself again.
engine::ClipRef PourClip() {
    // The lean takes 0.3 seconds and is then held for one second more. The clip ends tipped, so
    // another one has to bring the bottle upright.
    return ClipBuilder(game::names::kPotionPour, 1.3f)
        .Rotation("", {{0, 0, true}, {0.3f, kTipped}, {1.3f, kTipped}})
        .Build();
}
engine::ClipRef UprightClip() {
    // Starts at the angle where PourClip ends, so the bottle doesn't jump between the two. It
    // swings 8 degrees past upright before it settles.
    return ClipBuilder(game::names::kPotionIdle, 0.3f)
        .Rotation("", {{0, kTipped, true}, {0.22f, -8, true}, {0.3f, 0}})
        .Build();
}

// "MissionPotionIdle": the recipe's potion bobs, waiting; "MissionPotionUsed": it pops and
// gets its tick. "SwapMissionPotions": the recipe card flips over to a new recipe.
engine::ClipRef RecipeIdleClip() {
    // The tick and alpha keys undo what RecipeUsedClip leaves behind, so a used potion looks fresh
    // again when it goes back to this state.
    return ClipBuilder(game::names::kMissionPotionIdle, 1.4f)
        .Loop()
        .Active("Tick", {{0, false}})
        .Alpha("", {{0, 1}})
        .Scale("", {{0, 1, true}, {0.7f, 1.06f, true}, {1.4f, 1}})
        .Build();
}
engine::ClipRef RecipeUsedClip() {
    // Ends with the tick on and the potion at 0.55 alpha, so a used one stays visible but faint.
    return ClipBuilder(game::names::kMissionPotionUsed, 0.45f)
        .Active("Tick", {{0, true}})
        .Scale("", {{0, 1, true}, {0.15f, 1.3f, true}, {0.45f, 1}})
        .Scale("Tick", {{0, 0.2f, true}, {0.2f, 1.2f, true}, {0.35f, 1}})
        .Alpha("", {{0, 1}, {0.45f, 0.55f}})
        .Build();
}
engine::ClipRef SwapClip() {
    // The flip is only a change of height: down to a twentieth, held there for 0.04 seconds, then
    // open again with a slight overshoot to 1.08.
    return ClipBuilder(game::names::kSwapMissionPotions, 0.7f)
        .LocalScale("", {{0, {1, 1}, true},
                         {0.3f, {1, 0.05f}},
                         {0.34f, {1, 0.05f}, true},
                         {0.6f, {1, 1.08f}, true},
                         {0.7f, {1, 1}}})
        .Build();
}

// The board is a sibling of the recipe object, not its parent or child, so the swap animation
// squashes the three potions while the board behind them stays still.
GameObject* RecipeCard(GameObject* card, game::MagicPotionManager& manager) {
    // Between the back button and the star counter (whose left edge is at x 252), clear of
    // both.
    Picture("RecipeBoard", card, "mg_recipe_board", {520, 166}, {kRecipeX, 232});
    GameObject* recipe = GameObject::CreateUI("Recipe", card, {460, 140});
    recipe->SetAnchoredPosition({kRecipeX, 240});
    auto* swap = recipe->AddComponent<engine::Animator>();
    swap->AddState("RecipeStill", ClipBuilder("RecipeStill", 0.1f).LocalScale("", {{0, {1, 1}}}).Build());
    swap->AddState(game::names::kSwapMissionPotions, SwapClip());
    swap->defaultState = "RecipeStill";
    for (int i = 0; i < kRecipeLength; ++i) {
        // Indexes 0, 1 and 2 give x -150, 0 and 150. The offset of 1 centres a row of three, so
        // another kRecipeLength needs another offset.
        GameObject* p = Picture("MissionPotion" + std::to_string(i + 1), recipe, "mg_potion_0", kRecipePotionSize,
                                {float(i - 1) * 150.f, 0});
        GameObject* tick = Picture("Tick", p, "mg_tick", {58, 58}, {34, -44});
        tick->SetActive(false);
        auto* a = p->AddComponent<engine::Animator>();
        a->AddState(game::names::kMissionPotionIdle, RecipeIdleClip());
        a->AddState(game::names::kMissionPotionUsed, RecipeUsedClip());
        a->defaultState = game::names::kMissionPotionIdle;
        p->AddComponent<game::PotionScript>()->potion = false;
        manager.missionItems.emplace_back(p);
    }
    return recipe;
}

GameObject* Potion(GameObject* shelf, int kind, Vec2 at) {
    GameObject* potion = Picture(game::names::kPotion, shelf, "mg_potion_" + std::to_string(kind), kPotionSize, at);
    potion->GetComponent<engine::Image>()->raycastTarget = true;
    // The stream runs out of the neck; it is child 0.
    GameObject* streamObject = GameObject::CreateUI("Stream", potion, {10, 10});
    // The bottle is 156 high, so its top edge is 78 above the middle and the stream starts 4 below
    // that. As a child, it turns with the bottle.
    streamObject->SetAnchoredPosition({0, 74});
    auto* stream = streamObject->AddComponent<engine::ParticleSystem>();
    stream->sprite = engine::SpriteLibrary::Global().Find("mg_drop");
    stream->startColor = kKindColours[kind];
    // No burst, just a steady flow: 70 drops a second for 0.52 seconds makes about 36.
    stream->burstCount = 0;
    stream->emissionRate = 70;
    stream->duration = 0.52f;
    stream->startSize = 0.32f;
    stream->startSpeed = 0.8f;
    stream->startLifetime = 0.45f;  // the drops end in the brew
    stream->gravity = -14;
    stream->spreadDegrees = 18;
    stream->spin = 0;
    stream->sortingOrder = 12;

    auto* box = potion->AddComponent<engine::BoxCollider2D>();
    box->size = {80, 110};
    box->SetEnabled(false);  // on only while held
    auto* anim = potion->AddComponent<engine::Animator>();
    anim->AddState("Rest", Still("Rest"));
    anim->AddState(game::names::kPotionPour, PourClip());
    anim->AddState(game::names::kPotionIdle, UprightClip());
    // The bottle can't start in the upright clip, since that one begins tipped and would swing
    // every bottle when the game opens.
    anim->defaultState = "Rest";
    auto* drag = potion->AddComponent<game::ItemDragScritp>();
    potion->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kLift;
    drag->draggingSpeed = kItemDraggingSpeed;
    drag->returnToStartPosition = true;
    auto* script = potion->AddComponent<game::PotionScript>();
    script->potion = true;
    script->potionIndex = kind;
    return potion;
}

}  // namespace

GameObject* MagicPotionPanel(GameObject* parent, int hospital, game::LevelManager* level) {
    const GamePanelParts p = GamePanel(game::names::kMagicPotionGame, parent, hospital, false);
    auto* manager = p.panel->AddComponent<game::MagicPotionManager>();
    // Needs the manager to exist already, since it appends the recipe's potions to missionItems
    // from left to right.
    RecipeCard(p.card, *manager);

    GameObject* cauldron = Picture(game::names::kCauldron, p.card, "mg_cauldron", {360, 300}, kCauldronAt);
    cauldron->AddComponent<engine::BoxCollider2D>()->size = {260, 200};
    GameObject* liquid = Picture("Liquid", p.card, "mg_cauldron_liquid", {276, 66}, kBrewAt);
    auto* liquidImage = liquid->GetComponent<engine::Image>();
    liquidImage->color = palette::kLavender;
    GameObject* puffObject = GameObject::CreateUI("Puff", p.card, {10, 10});
    puffObject->SetAnchoredPosition(kBrewAt + Vec2{0, 40});
    auto* puff = puffObject->AddComponent<engine::ParticleSystem>();
    puff->sprite = engine::SpriteLibrary::Global().Find("mg_puff");
    puff->burstCount = 16;
    puff->startSize = 0.9f;
    puff->startSpeed = 2.2f;
    puff->startLifetime = 1.1f;
    puff->gravity = 1.5f;  // smoke drifts up
    puff->spreadDegrees = 160;
    puff->spin = 40;

    GameObject* pour = GameObject::CreateUI("PotionPouringPosition", p.card, {10, 10});
    pour->SetAnchoredPosition(kPourAt);
    // Without a level the pouring place is still built, but nothing is told of it.
    if (level) level->potionPouringPosition = pour;

    // The shelf: two rows of four bottles. It stays still while the card bounces open, since
    // each bottle keeps the world position it first had as its place to return to.
    GameObject* shelf = GameObject::CreateUI("Shelf", p.panel);
    shelf->StretchToParent();
    // Each y is the middle of a row of bottles, and the plank's middle lies 88 lower, 10 below the
    // bottles' bottom edge. The same two heights are repeated where the bottles are placed, so
    // change them together.
    for (float y : {40.f, -200.f}) Picture("Plank", shelf, "mg_shelf", {640, 70}, {320, y - 88});
    // Kinds 0 to 3 fill the upper row and 4 to 7 the lower. Kind 5, for example, has column 1 and
    // lands at x 250, y -200.
    for (int k = 0; k < game::MagicPotionManager::kKinds; ++k)
        Potion(shelf, k, {110.f + float(k % 4) * 140.f, k < 4 ? 40.f : -200.f});

    // Pushed in order of kind, so a bottle's potionIndex is also the index of its sprite in this
    // list.
    for (int k = 0; k < game::MagicPotionManager::kKinds; ++k)
        manager->allPotions.push_back(engine::SpriteLibrary::Global().Find("mg_potion_" + std::to_string(k)));
    manager->liquidImage = liquidImage;
    manager->puffParticleHolder = puffObject;
    manager->potionsDraggingSpeed = kItemDraggingSpeed;
    return p.panel;
}

}  // namespace content
