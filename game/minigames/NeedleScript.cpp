/*
 * Turns the needle's trigger contacts into sewn threads. Entering a marker starts, restarts or
 * finishes a stroke, and leaving the stroke's marker drops it; lastColliderName and lastMarker_
 * hold that state and change together, except where a stroke on another thread is dropped just
 * before the new marker is judged. A finished stroke goes to Sew, which updates the count in
 * NeedleControls.
 */
#include "game/minigames/NeedleScript.h"

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/MiniGameNames.h"
#include "game/minigames/NeedleControls.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;

void NeedleScript::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* marker = other ? other->gameObject() : nullptr;
    if (!marker) return;
    const std::string& n = marker->name;
    if (n != names::kCollider1 && n != names::kCollider2) return;
    GameObject* thread = marker->Parent();
    // A marker of another thread than the one the stroke is on: the stroke starts over there.
    const GameObject* strokeOn = lastMarker_ ? lastMarker_->Parent() : nullptr;
    // A remembered marker that no longer exists gives a null strokeOn, which also drops the
    // stroke.
    if (!lastColliderName.empty() && strokeOn != thread) lastColliderName.clear();
    if (n == names::kCollider1 && lastColliderName.empty()) {
        lastColliderName = names::kCollider1;  // a stroke begins on a thread's first marker
        lastMarker_ = marker;
    } else if (n == names::kCollider2 && lastColliderName.empty()) {
        // Remembering this marker blocks the stroke: a first marker reached while it is held
        // matches no branch.
        lastColliderName = names::kCollider2;  // the wrong way round: it cannot sew
        lastMarker_ = marker;
    } else if (n == names::kCollider2 && lastColliderName == names::kCollider1) {
        engine::Image* stitch = treatment::ChildImageOf(thread, 1);
        // An enabled stitch image marks a thread already sewn, so going over it again adds no
        // point.
        if (stitch && !stitch->enabled()) Sew(thread);
        lastColliderName.clear();
        lastMarker_ = nullptr;
    }
}

void NeedleScript::OnTriggerExit2D(engine::Collider2D* other) {
    const GameObject* left = other ? other->gameObject() : nullptr;
    if (lastMarker_ && left != lastMarker_.get()) return;
    lastColliderName.clear();
    lastMarker_ = nullptr;
}

void NeedleScript::Sew(GameObject* thread) {
    NeedleControls* game = NeedleControls::needleControls.get();
    if (!game) return;
    static constexpr std::string_view kStitches[] = {names::kFirstStich, names::kSecondStich, names::kThirdStich};
    // Read before AddPoint, so the count is still that of earlier threads: 0 picks the first
    // stitch, 2 the third. A fourth thread would leave the wound's picture alone but still count.
    if (game->threadsPatched >= 0 && game->threadsPatched < 3)
        treatment::PlayState(game->woundAnimationHolder.get(), kStitches[game->threadsPatched]);
    if (SoundManager* sound = treatment::Sound()) sound->PlayWoundPatchedSound();
    treatment::PlayState(thread, names::kStiched);
    game->AddPoint();
    // Must follow AddPoint: with three threads, the last raises the count from 2 to 3, which
    // equals the list's size.
    if (game->CheckForLevelFinished()) game->GameCompleted();
}

}  // namespace game
