/*
 * Moves a picture along its conveyor track and turns pointer events into drags and drops. Update
 * carries it sideways until a trigger at the track's far end sends it behind the tail. Contact
 * with an object showing the same picture sets insideAppropriateMissionItem and missionObject, and
 * a release hands the picture to the manager's Dropped. The dragging flag joins the two halves:
 * while it is set, neither Update nor the end triggers move the picture.
 */
#include "game/arcade/MatchiItItem.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/MatchItManager.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

// With no clock the answer is false, so the tracks run without one.
bool ClockPaused() {
    Timer* clock = Timer::instance.get();
    return clock && clock->gamePaused;
}

const engine::Sprite* SpriteOf(const engine::GameObject* obj) {
    auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite.get() : nullptr;
}

// A missing object, renderer or sprite makes this false, so two blank objects never match.
bool SamePicture(const engine::GameObject* a, const engine::GameObject* b) {
    const engine::Sprite* sa = SpriteOf(a);
    const engine::Sprite* sb = SpriteOf(b);
    return sa && sb && sa->name == sb->name;
}

}  // namespace

void MatchiItItem::Update() {
    MatchItManager* manager = MatchItManager::matchItManager.get();
    if (!manager || manager->gamePaused || ClockPaused() || dragging) return;
    // Scaled by frame time: at speed 1.2, a frame of 0.05 s moves 0.06 units.
    const float step = manager->itemsMovingSpeed * engine::Time::deltaTime;
    gameObject()->Translate({goLeft ? -step : step, 0, 0});
}

void MatchiItItem::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    MatchItManager* manager = MatchItManager::matchItManager.get();
    if (!o) return;
    if (manager && !dragging) {
        if (o->name == names::kRightColliderUp && !goLeft) {
            // The place is asked for before this picture becomes the tail, so it is measured from
            // the old tail.
            gameObject()->SetPosition(manager->BehindTail(false));
            manager->BecomeTail(gameObject(), false);
        } else if (o->name == names::kLeftColliderDown && goLeft) {
            gameObject()->SetPosition(manager->BehindTail(true));
            manager->BecomeTail(gameObject(), true);
        }
    }
    // Checked during a drag too, since that is when a picture is carried to a target.
    if (SamePicture(o, gameObject())) {
        insideAppropriateMissionItem = true;
        missionObject = o;
    }
}

void MatchiItItem::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    if (o && SamePicture(o, gameObject())) {
        insideAppropriateMissionItem = false;
        missionObject.reset();
    }
}

void MatchiItItem::FollowPointer() {
    engine::Vec2 world = engine::ViewMapping::Current().ToWorld(engine::Input::mousePosition());
    gameObject()->SetPosition({world.x, world.y, 0});
}

void MatchiItItem::OnPointerDown(const engine::PointerEvent&) {
    // A refused press leaves dragging false, so the drag and release that follow do nothing.
    if (ClockPaused()) return;
    FollowPointer();
    dragging = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCardFlipSound();
}

void MatchiItItem::OnPointerDrag(const engine::PointerEvent&) {
    if (dragging) FollowPointer();
}

void MatchiItItem::OnPointerUp(const engine::PointerEvent&) {
    if (!dragging) return;
    // A picture let go while the game stands still scores nothing, but it does not stay
    // in the air: it goes back to its track.
    if (ClockPaused())
        ReturnToTrack();
    else if (MatchItManager* manager = MatchItManager::matchItManager.get())
        manager->Dropped(*this);
    // ReturnToTrack leaves early without a manager, so the flag is cleared here as well.
    dragging = false;
}

void MatchiItItem::OnApplicationPause(bool paused) {
    if (paused && dragging) {
        ReturnToTrack();
        dragging = false;
    }
}

void MatchiItItem::ReturnToTrack() {
    MatchItManager* manager = MatchItManager::matchItManager.get();
    if (!manager) return;
    dragging = false;  // off the finger first, so the track's tail is found without it
    gameObject()->SetPosition(manager->BehindTail(goLeft));
    manager->BecomeTail(gameObject(), goLeft);
}

}  // namespace game
