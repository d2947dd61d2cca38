// "SplitIt": a row of target pictures on their slots in the upper half of the play mat,
// and four loose pictures waiting on soft spots below. The clock and the score are above,
// the pause button at the top left.
#include <string>

#include "content/prefabs/ArcadePieces.h"
#include "content/scenes/Scenes.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/SplitItGameItem.h"
#include "game/arcade/SplitItGameManager.h"
#include "game/arcade/Timer.h"
#include "game/guidance/HintHand.h"
#include "game/guidance/PressFeedback.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kTargetsY = 1.35f;
constexpr float kTargetScale = 1.5f;  // the row's local 1.4 spacing becomes 2.1 world units
constexpr float kItemsY = -2.45f;
constexpr float kItemPitch = 3.2f;
constexpr float kTargetSize = 1.1f;   // local units: 1.65 world units (119 px)
constexpr float kWaitingY = 8.f;      // local units above the row, off the screen
constexpr float kPictureSize = 1.8f;  // world units (130 px)
constexpr int kPictures = 4;

GameObject* Target(int i, GameObject* row) {
    // A target waits out of sight, empty, until a deal first uses it.
    GameObject* target = FieldSprite("Target" + std::to_string(i), row, {}, kArcadeFieldOrder + 1, {0, kWaitingY, 0});
    target->GetComponent<engine::SpriteRenderer>()->size = {kTargetSize, kTargetSize};
    FieldSprite("Slot", target, "target_slot", kArcadeFieldOrder)->GetComponent<engine::SpriteRenderer>()->size = {
        1.3f, 1.3f};
    target->AddComponent<engine::BoxCollider2D>()->size = {kTargetSize * 0.8f, kTargetSize * 0.8f};
    target->AddComponent<game::SplitItGameItem>()->missionItem = true;
    return target;
}

GameObject* Loose(int i, GameObject* parent) {
    const float x = (float(i) - 1.5f) * kItemPitch;
    GameObject* spot = FieldSprite("Spot" + std::to_string(i), parent, "circle_soft", kArcadeFieldOrder, {x, 0, 0});
    spot->GetComponent<engine::SpriteRenderer>()->size = {2.1f, 1.2f};
    spot->GetComponent<engine::SpriteRenderer>()->color.a = 0.6f;
    spot->SetLocalPosition({x, -0.75f, 0});
    GameObject* item = FieldSprite("Item", parent, {}, kArcadeFieldOrder + 3, {x, 0, 0});
    item->GetComponent<engine::SpriteRenderer>()->size = {kPictureSize, kPictureSize};
    item->AddComponent<engine::BoxCollider2D>()->size = {kPictureSize * 0.8f, kPictureSize * 0.8f};
    item->AddComponent<game::SplitItGameItem>();
    item->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kLift;
    return item;
}

// The hint hand: a loose picture onto the target that shows the same picture.
void SplitHints(game::HintHand* hint) {
    hint->AddRule("split", []() -> std::optional<game::HintTarget> {
        const auto items = GameObject::FindObjectsOfType<game::SplitItGameItem>();
        for (game::SplitItGameItem* loose : items) {
            if (loose->missionItem || loose->objectMatched || loose->dragging) continue;
            const auto* looks = loose->gameObject()->GetComponent<engine::SpriteRenderer>();
            for (game::SplitItGameItem* target : items) {
                if (!target->missionItem || target->objectMatched) continue;
                const auto* wants = target->gameObject()->GetComponent<engine::SpriteRenderer>();
                if (looks && wants && looks->sprite == wants->sprite)
                    return game::HintTarget{loose->gameObject(), target->gameObject()};
            }
        }
        return std::nullopt;
    });
}

}  // namespace

void BuildSplitIt() {
    auto* manager = GameObject::Create("SplitItGameManager")->AddComponent<game::SplitItGameManager>();
    ArcadeScreen a = StartArcadeScreen("splitit_bg", manager);
    // This scene's name is not one the clock takes a starting time for: it starts from
    // its own seconds, set here.
    a.clock->seconds = 60;

    manager->timeForLevelCompleted = 8;
    manager->pointsForLevelCompleted = 2;
    manager->pointsForMatchedObjects = 1;
    manager->pointsLostForBadMatchedObjects = 1;
    manager->offeredObjectsReturningSpeed = 6;
    manager->scoreText = a.score;
    manager->allItemSprites = ArcadePictures();

    GameObject* row = GameObject::Create("Targets");
    row->SetLocalPosition({0, kTargetsY, 0});
    row->SetLocalScale({kTargetScale, kTargetScale, 1});
    for (int i = 0; i < 4; ++i) manager->missionObjects.emplace_back(Target(i, row));

    GameObject* items = GameObject::Create("Items");
    items->SetLocalPosition({0, kItemsY, 0});
    for (int i = 0; i < kPictures; ++i) manager->offeredObjects.emplace_back(Loose(i, items));
    SplitHints(a.hint);
}

}  // namespace content
