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
    if (n == names::kCollider1 && lastColliderName.empty()) {
        lastColliderName = names::kCollider1;  // a stroke begins on a thread's first marker
    } else if (n == names::kCollider2 && lastColliderName.empty()) {
        lastColliderName = names::kCollider2;  // the wrong way round: it cannot sew
    } else if (n == names::kCollider2 && lastColliderName == names::kCollider1) {
        GameObject* thread = marker->Parent();
        engine::Image* stitch = treatment::ChildImageOf(thread, 1);
        if (stitch && !stitch->enabled()) Sew(thread);
        lastColliderName.clear();
    }
}

void NeedleScript::Sew(GameObject* thread) {
    NeedleControls* game = NeedleControls::needleControls.get();
    if (!game) return;
    static constexpr std::string_view kStitches[] = {names::kFirstStich, names::kSecondStich, names::kThirdStich};
    if (game->threadsPatched >= 0 && game->threadsPatched < 3)
        treatment::PlayState(game->woundAnimationHolder.get(), kStitches[game->threadsPatched]);
    if (SoundManager* sound = treatment::Sound()) sound->PlayWoundPatchedSound();
    treatment::PlayState(thread, names::kStiched);
    game->AddPoint();
    if (game->CheckForLevelFinished()) game->GameCompleted();
}

}  // namespace game
