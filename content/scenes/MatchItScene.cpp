// "MatchIt": six dimmed target pictures on their slots at the top of the play mat, and two
// conveyor belts below, the upper riding right and the lower left, each carrying a ring of
// ten pictures. The clock and the score are above, the pause button at the top left.
#include <string>

#include "content/prefabs/ArcadePieces.h"
#include "content/scenes/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/MatchItManager.h"
#include "game/arcade/MatchItMissionItem.h"
#include "game/arcade/MatchiItItem.h"
#include "game/guidance/HintHand.h"
#include "game/guidance/PressFeedback.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kTargetsY = 2.05f;
constexpr float kTargetPitch = 2.2f;
constexpr float kUpperTrackY = -0.75f;
constexpr float kLowerTrackY = -3.2f;
constexpr float kPictureSize = 1.5f;  // world units (108 px), drawn and pressed
constexpr float kSpacing = 2.f;       // between the pictures of a track: ten make a 20-unit ring
// The view is 17.8 units wide: a track starts at the screen's edge and wraps a little past
// the other edge. A picture meets the wrap trigger when its centre is 10 units out, and
// reappears 20 units back (the ring of ten), so it leaves and comes round out of sight.
constexpr float kTrackStartX = 8.9f;
constexpr float kWrapX = 11.15f;

GameObject* Target(int i, GameObject* parent) {
    const float x = (float(i) - 2.5f) * kTargetPitch;
    GameObject* target = FieldSprite("Target" + std::to_string(i), parent, {}, kArcadeFieldOrder + 1, {x, 0, 0});
    auto* renderer = target->GetComponent<engine::SpriteRenderer>();
    renderer->size = {kPictureSize, kPictureSize};
    renderer->color.a = 0.5f;  // dimmed until matched
    FieldSprite("Slot", target, "target_slot", kArcadeFieldOrder)->GetComponent<engine::SpriteRenderer>()->size = {2.f,
                                                                                                                   2.f};
    target->AddComponent<engine::BoxCollider2D>()->size = {kPictureSize * 0.8f, kPictureSize * 0.8f};
    target->AddComponent<game::MatchItMissionItem>();
    return target;
}

void Belt(std::string_view name, float y) {
    GameObject* belt = GameObject::Create(name);
    belt->SetLocalPosition({0, y, 0});
    for (int i = 0; i < 9; ++i)
        FieldSprite("Tile" + std::to_string(i), belt, "belt", kArcadeFieldOrder - 1, {(float(i) - 4) * 2.2f, 0, 0});
}

GameObject* Place(std::string_view name, float x, float y) {
    GameObject* obj = GameObject::Create(name);
    obj->SetLocalPosition({x, y, 0});
    return obj;
}

GameObject* Trigger(std::string_view name, float x, float y) {
    GameObject* obj = Place(name, x, y);
    obj->AddComponent<engine::BoxCollider2D>()->size = {1, 2};
    return obj;
}

GameObject* TrackPicture() {
    GameObject* item = GameObject::CreateTemplate("Item");
    auto* renderer = item->AddComponent<engine::SpriteRenderer>();
    renderer->size = {kPictureSize, kPictureSize};
    renderer->sortingOrder = kArcadeFieldOrder + 3;
    item->AddComponent<engine::BoxCollider2D>()->size = {kPictureSize * 0.85f, kPictureSize * 0.85f};
    item->AddComponent<game::MatchiItItem>();
    item->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kLift;
    return item;
}

}  // namespace

// The hint hand: a picture on a belt, on screen, onto the target that shows the same one.
void MatchHints(game::HintHand* hint) {
    hint->AddRule("match", []() -> std::optional<game::HintTarget> {
        auto looksOf = [](const GameObject* o) -> engine::SpriteRef {
            const auto* r = o->GetComponentInChildren<engine::SpriteRenderer>();
            return r ? r->sprite : nullptr;
        };
        const auto targets = GameObject::FindObjectsOfType<game::MatchItMissionItem>();
        for (game::MatchiItItem* item : GameObject::FindObjectsOfType<game::MatchiItItem>()) {
            if (item->dragging) continue;
            const engine::Vec2 at = game::HintHand::BoxOf(*item->gameObject()).centre;
            if (at.x < 80 || at.x > engine::kReferenceWidth - 80) continue;  // still coming in, or leaving
            for (game::MatchItMissionItem* target : targets)
                if (!target->matched && looksOf(target->gameObject()) == looksOf(item->gameObject()))
                    return game::HintTarget{item->gameObject(), target->gameObject()};
        }
        return std::nullopt;
    });
}

void BuildMatchIt() {
    auto* manager = GameObject::Create("MatchItManager")->AddComponent<game::MatchItManager>();
    ArcadeScreen a = StartArcadeScreen("matchit_bg", manager);

    manager->startingTime = 60;
    manager->itemsMovingSpeed = 1.3f;
    manager->timeForLevelCompleted = 10;
    manager->pointsForLevelCompleted = 2;
    manager->offeredItemsListLength = 10;
    manager->distanceBetweenItemsInTracks = kSpacing;
    manager->scoreText = a.score;
    manager->gameOverPanel = a.gameOverPopUp;
    manager->allItemSprites = ArcadePictures();

    GameObject* targets = GameObject::Create("Targets");
    targets->SetLocalPosition({0, kTargetsY, 0});
    for (int i = 0; i < game::MatchItManager::kTargets; ++i) manager->missionObjects.emplace_back(Target(i, targets));

    Belt("UpperBelt", kUpperTrackY);
    Belt("LowerBelt", kLowerTrackY);
    // The start points are places only; the wrap points are the triggers the pictures meet.
    manager->leftColliderUp = Place("LeftColliderUp", kTrackStartX, kUpperTrackY);
    manager->rightColliderDown = Place("RightColliderDown", -kTrackStartX, kLowerTrackY);
    Trigger(game::names::kRightColliderUp, kWrapX, kUpperTrackY);
    Trigger(game::names::kLeftColliderDown, -kWrapX, kLowerTrackY);
    manager->item = TrackPicture();
    MatchHints(a.hint);
}

}  // namespace content
