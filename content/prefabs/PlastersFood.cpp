/*
 * Builds the plaster and food trays and the templates of the pieces dragged from them, with shared
 * code for both kinds. What differs is passed in: names, pictures, cell size and the LevelManager
 * method that makes the following piece. A press on a tray piece raises its Plaster's onPressed,
 * and the listener calls that method on the current level manager. Tray pieces and following
 * pieces get their common parts from PieceObject. Food pictures must be registered before a tray
 * looks them up, which FoodTray does first.
 */
#include "content/prefabs/PlastersFood.h"

#include <utility>

#include "content/prefabs/Motion.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/RectMask.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/guidance/PressFeedback.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Plaster.h"
#include "game/treatment/TreatmentNames.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kPlasterSize{170, 88};
constexpr Vec2 kTrayPlasterSize{170, 88};
// Food is 112 wide in the tray and 128 when it follows the finger; a plaster keeps the same size
// in both places.
constexpr Vec2 kFoodSize{128, 128};
constexpr Vec2 kTrayFoodSize{112, 112};

// One list holds both name and glyph, so the tray's names and the registered emoji cannot drift
// apart. Its order is the order in the tray. It is built on the first call and the reference stays
// valid afterwards.
const std::vector<std::pair<std::string, std::string>>& Foods() {
    static const std::vector<std::pair<std::string, std::string>> foods = {
        {"food_carrot", "\U0001F955"}, {"food_apple", "\U0001F34E"},    {"food_bone", "\U0001F9B4"},
        {"food_fish", "\U0001F41F"},   {"food_cheese", "\U0001F9C0"},   {"food_banana", "\U0001F34C"},
        {"food_cookie", "\U0001F36A"}, {"food_broccoli", "\U0001F966"},
    };
    return foods;
}

// Eaten: a little gulp, then gone.
ClipRef EatenClip() {
    // Built once and shared by all food pieces. The piece swells to 1.18 by 0.12 s, then shrinks
    // to nothing at 0.45 s while it fades.
    static const ClipRef clip = ClipBuilder(game::names::kFoodEaten, 0.45f)
                                    .Scale("", {{0, 1, true}, {0.12f, 1.18f, true}, {0.45f, 0}})
                                    .Alpha("", {{0.1f, 1}, {0.45f, 0}})
                                    .Build();
    return clip;
}

// Adds what tray pieces and following pieces share; `created` marks a following one. The object
// must have its name before this call, because the name decides whether it gets the eaten state.
GameObject* PieceObject(GameObject* obj, const std::string& sprite, bool created) {
    auto* image = obj->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = engine::SpriteLibrary::Global().Find(sprite);  // a template gets its own
    image->preserveAspect = true;
    image->raycastTarget = !created;  // a following piece never takes the press
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->AddState(kIdleState, IdleClip());
    // A substring test, so both the numbered tray foods and the unnumbered template match, and
    // plasters do not. The eaten clip would be missing from a food piece named otherwise.
    if (obj->name.find(game::names::kFood) != std::string::npos)
        animator->AddState(game::names::kFoodEaten, EatenClip());
    obj->AddComponent<game::Plaster>()->createdPlaster = created;
    return obj;
}

// The plate holder, the tray with its picture and scroll view, and the row of pieces.
Tray MakeTray(std::string_view plateName, std::string_view trayName, std::string_view pieceName, GameObject* parent,
              Vec2 at, const std::vector<std::string>& sprites, Vec2 pieceSize, void (game::LevelManager::*create)()) {
    Tray tray;
    tray.plate = GameObject::CreateUI(plateName, parent, {kTrayWidth, kTrayHeight});
    tray.plate->SetAnchoredPosition(at);
    tray.scroll = GameObject::CreateUI(trayName, tray.plate, {kTrayWidth, kTrayHeight});
    auto* picture = tray.scroll->AddComponent<engine::Image>();
    picture->sprite = engine::SpriteLibrary::Global().Find("item_tray");
    picture->raycastTarget = true;                  // a press between pieces scrolls the tray
    tray.scroll->AddComponent<engine::RectMask>();  // pieces scrolled past the edges are hidden

    const float gap = 16;
    GameObject* content = GameObject::CreateUI("Content", tray.scroll, {kTrayWidth, kTrayHeight});
    // Anchor and pivot are both at the left middle, so the content's x is its distance from the
    // tray's left edge and extra width grows to the right. The centring below relies on this.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = pieceSize;
    grid->spacing = {gap, 0};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleLeft;
    grid->padding = {40, 40, 0, 0};
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();

    for (size_t i = 0; i < sprites.size(); ++i) {
        GameObject* piece = GameObject::CreateUI(std::string(pieceName) + std::to_string(i + 1), content, pieceSize);
        PieceObject(piece, sprites[i], false);
        piece->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kSquash;
        // The press has recorded the picture; now the level makes the piece that follows.
        piece->GetComponent<game::Plaster>()->onPressed.AddListener([create] {
            // The manager is looked up at the moment of the press, not when the tray is built, so
            // the tray can exist before a level does. Without a manager the press makes no piece.
            if (game::LevelManager* lm = game::LevelManager::levelManager.get()) (lm->*create)();
        });
    }
    // Layout is run by hand here because the width is read right after it; the content was created
    // as wide as the tray, whatever its pieces need.
    grid->Arrange();
    fitter->Fit();
    // Content narrower than the tray sits centred; wider content scrolls from its left end.
    const float width = content->sizeDelta().x;
    // Eight foods need 8 x 112 + 7 x 16 + 2 x 40 = 1088, so x becomes (1180 - 1088) / 2 = 46. Six
    // plasters need 6 x 170 + 5 x 16 + 80 = 1180, exactly the tray's width, so they stay at 0; a
    // seventh would make the tray scroll.
    if (width < kTrayWidth) content->SetAnchoredPosition({(kTrayWidth - width) * 0.5f, 0});

    auto* scroll = tray.scroll->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    tray.plate->SetActive(false);
    return tray;
}

// The name is set at creation, before PieceObject reads it. The collider is passed separately from
// the picture's size so that it can be smaller.
GameObject* FollowingPiece(std::string_view name, Vec2 size, Vec2 collider) {
    GameObject* piece = GameObject::CreateTemplate(name);
    piece->MakeRect().sizeDelta = size;
    PieceObject(piece, "", true);
    piece->AddComponent<engine::BoxCollider2D>()->size = collider;
    return piece;
}

}  // namespace

const std::vector<std::string>& PlasterSprites() {
    static const std::vector<std::string> sprites = {"item_plaster_1", "item_plaster_2", "item_plaster_3",
                                                     "item_plaster_4", "item_plaster_5", "item_plaster_6"};
    return sprites;
}

// Only the names, taken from Foods in its order; entry i becomes the tray piece numbered i + 1.
const std::vector<std::string>& FoodSprites() {
    static const std::vector<std::string> sprites = [] {
        std::vector<std::string> names;
        for (const auto& [name, glyph] : Foods()) names.push_back(name);
        return names;
    }();
    return sprites;
}

// Names already in the library are skipped, so repeated calls add nothing.
void RegisterFoodSprites() {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Global();
    for (const auto& [name, glyph] : Foods())
        if (!sprites.Contains(name)) sprites.AddEmoji(name, glyph);
}

Tray PlastersTray(GameObject* parent, Vec2 at) {
    return MakeTray("PlastersPlate", game::names::kPlastersScrollRect, game::names::kPlaster, parent, at,
                    PlasterSprites(), kTrayPlasterSize, &game::LevelManager::CreatePlaster);
}

Tray FoodTray(GameObject* parent, Vec2 at) {
    // This has to come first: MakeTray finds each picture by name while it builds the pieces.
    RegisterFoodSprites();
    return MakeTray("FoodPlate", game::names::kFoodScrollRect, game::names::kFood, parent, at, FoodSprites(),
                    kTrayFoodSize, &game::LevelManager::CreateFood);
}

// The collider is 100 x 58 inside a 170 x 88 picture, so a plaster has to lie well over a wound
// before the two touch; its edge alone is not enough. FollowingFood does the same with 84 of 128.
GameObject* FollowingPlaster() { return FollowingPiece(game::names::kPlaster, kPlasterSize, {100, 58}); }

GameObject* FollowingFood() { return FollowingPiece(game::names::kFood, kFoodSize, {84, 84}); }

}  // namespace content
