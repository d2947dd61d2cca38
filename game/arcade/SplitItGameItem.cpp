/*
 * Serves both sides of the split-it board, told apart by missionItem. A target's trigger callbacks
 * write the two inside flags onto the loose picture touching it; the loose picture reads its own
 * flags when it is let go and reports a match or a penalty to the manager. Between drags Update
 * eases the loose picture back to returningPoint. The manager's SetLevel clears those flags for
 * each new deal.
 */
#include "game/arcade/SplitItGameItem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/ArcadePictures.h"
#include "game/arcade/SplitItGameManager.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"

namespace game {

using arcade::RendererOf;

namespace {

bool ClockPaused() {
    Timer* clock = Timer::instance.get();
    return clock && clock->gamePaused;
}

const engine::Sprite* SpriteOf(const engine::GameObject* obj) {
    auto* r = RendererOf(obj);
    return r && r->sprite ? r->sprite.get() : nullptr;
}

}  // namespace

void SplitItGameItem::Awake() {
    dragging = false;
    objectMatched = false;
    // Home is wherever the picture stood when it awoke, read once here; it is a local position, as
    // Update needs.
    returningPoint = gameObject()->localPosition();
}

void SplitItGameItem::Update() {
    if (dragging || missionItem) return;
    SplitItGameManager* manager = SplitItGameManager::splitItGameManager.get();
    const float speed = manager ? manager->offeredObjectsReturningSpeed : 6.f;
    // A share of the remaining way per frame: speed 6 and a 0.02 s frame give 0.12, so the glide
    // slows as it nears home. The clamp stops a long frame from overshooting: 0.5 s would give 3.
    const float t = std::clamp(speed * engine::Time::deltaTime, 0.f, 1.f);
    engine::GameObject* o = gameObject();
    o->SetLocalPosition(engine::Vec3::Lerp(o->localPosition(), returningPoint, t));
}

void SplitItGameItem::ChangeColorForMatchedMissionObject() {
    if (auto* r = RendererOf(gameObject())) r->color.a = 0.3f;
}

void SplitItGameItem::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    if (!missionItem || !o || o->name != "Item" || objectMatched) return;
    auto* loose = o->GetComponent<SplitItGameItem>();
    const engine::Sprite* mine = SpriteOf(gameObject());
    const engine::Sprite* theirs = SpriteOf(o);
    if (!loose || !mine || !theirs) return;
    if (mine->name == theirs->name)
        loose->insideAppropriateObject = true;
    else
        loose->insideUnappropriateObject = true;
}

void SplitItGameItem::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    if (!missionItem || !o) return;
    auto* loose = o->GetComponent<SplitItGameItem>();
    const engine::Sprite* mine = SpriteOf(gameObject());
    const engine::Sprite* theirs = SpriteOf(o);
    // A picture already matched has lost its sprite, so its leaving changes no flag.
    if (!loose || !mine || !theirs) return;
    if (mine->name == theirs->name)
        loose->insideAppropriateObject = false;
    else
        loose->insideUnappropriateObject = false;
}

void SplitItGameItem::FollowPointer() {
    engine::Vec2 world = engine::ViewMapping::Current().ToWorld(engine::Input::mousePosition());
    gameObject()->SetPosition({world.x, world.y, 0});
}

void SplitItGameItem::OnPointerDown(const engine::PointerEvent&) {
    if (missionItem || ClockPaused()) return;
    FollowPointer();
    dragging = true;
    if (SoundManager* sound = SoundManager::Instance())
        if (SpriteOf(gameObject())) sound->PlayCardFlipSound();
}

void SplitItGameItem::OnPointerDrag(const engine::PointerEvent&) {
    if (dragging) FollowPointer();
}

void SplitItGameItem::OnPointerUp(const engine::PointerEvent&) {
    if (!dragging) return;
    // Cleared before the checks below, so the picture glides home even when the game is over.
    dragging = false;
    SplitItGameManager* manager = SplitItGameManager::splitItGameManager.get();
    // A picture let go after the clock ran out changes no score: the game is over.
    if (!manager || manager->IsGameOver()) return;
    SoundManager* sound = SoundManager::Instance();
    if (insideAppropriateObject && !objectMatched) {
        objectMatched = true;
        manager->objectsMatched += 1;
        manager->AddPointsForMatchedPair(manager->pointsForMatchedObjects);
        if (auto* r = RendererOf(gameObject())) r->sprite = nullptr;
        if (sound) sound->PlayPairFoundSound();
        // Has to come last: it may deal the next level at once, giving this object a new sprite,
        // which the reset to null would wipe out if it came afterwards.
        manager->CheckIfLevelIsFinished();
    } else if (insideUnappropriateObject && !insideAppropriateObject && !objectMatched) {
        // A drop touching the right target as well as a wrong one is no miss; the loss is taken
        // only when no right target is touched.
        manager->AddPointsForMatchedPair(-manager->pointsLostForBadMatchedObjects);
        if (sound) sound->PlayWrongHitSound();
    }
}

}  // namespace game
