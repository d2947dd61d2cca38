/*
 * Turns contact between a tool and a patch or tick into progress; one component serves both kinds
 * and tells them apart by object names. Enter starts the sound and, for the razor, the particles;
 * Stay adds contact time until percentageShawed reaches 1; Exit switches the effects off. The step
 * that crosses 1 fills the level's progress bar, and because Stay ignores a finished object, that
 * amount is added once. Delayed work runs in routines that keep the tool in a Handle across their
 * wait.
 */
#include "game/treatment/ShawingWound.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using namespace treatment;

namespace {

// Gives null for a null tool, for one without children and for a first child without a particle
// system, so the play and stop helpers need only one test.
engine::ParticleSystem* ToolParticles(const GameObject* tool) {
    return tool && tool->ChildCount() > 0 ? tool->Child(0)->GetComponent<engine::ParticleSystem>() : nullptr;
}

void PlayToolParticles(const GameObject* tool) {
    if (auto* p = ToolParticles(tool)) p->Play();
}

void StopToolParticles(const GameObject* tool) {
    if (auto* p = ToolParticles(tool)) p->Stop();
}

GameObject* Touching(engine::Collider2D* other) { return other ? other->gameObject() : nullptr; }

}  // namespace

// A null tool gives false, so the trigger handlers can pass on the result of Touching untested.
bool ShawingWound::IsPatchTouchedByRazor(const GameObject* tool) const {
    return tool && gameObject()->name == names::kWound && tool->name == names::kShawingItem;
}

bool ShawingWound::IsTickTouchedBySpray(const GameObject* tool) const {
    return tool && gameObject()->name == names::kTick && tool->name == names::kTickRemovalBottle;
}

void ShawingWound::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* tool = Touching(other);
    if (IsPatchTouchedByRazor(tool) && !Finished()) {
        if (SoundManager* s = Sound()) s->PlayShavingSound();
        PlayToolParticles(tool);
    } else if (IsTickTouchedBySpray(tool)) {
        if (SoundManager* s = Sound()) s->PlaySpraySound();
    }
}

void ShawingWound::OnTriggerStay2D(engine::Collider2D* other) {
    GameObject* tool = Touching(other);
    if (Finished()) return;
    if (IsPatchTouchedByRazor(tool))
        Shave(tool);
    else if (IsTickTouchedBySpray(tool))
        Spray(tool);
}

void ShawingWound::Shave(GameObject* razor) {
    // At a shawingSpeed of 1 and a deltaTime of 0.02 this adds 0.02, so about 50 steps of contact
    // finish the patch.
    percentageShawed += shawingSpeed * engine::Time::deltaTime;
    if (Finished()) {
        LevelManager* lm = LevelManager::levelManager.get();
        if (GameObject* sparkle = lm ? lm->sparcleParticle.get() : nullptr) {
            const engine::Vec3 at = gameObject()->position();
            // Only x and y come from the patch; the sparkle keeps its own z.
            sparkle->SetPosition({at.x, at.y, sparkle->position().z});
            PlayParticles(sparkle);
        }
        if (SoundManager* s = Sound()) s->StopShavingSound();
        StopToolParticles(razor);
        if (lm) lm->FillProgressBarForAmount(kPatchAmount);
    }
    // Started on the finishing step as well, so the last share of alpha is shown too.
    StartCoroutine(ShowShawedPart());
}

void ShawingWound::Spray(GameObject* spray) {
    percentageShawed += shawingSpeed * engine::Time::deltaTime;
    // Enter starts only the spray's sound, so the mist is started here, and started again if a
    // delayed stop from an earlier exit ended it during new contact.
    if (auto* mist = ToolParticles(spray); mist && !mist->isPlaying()) mist->Play();
    if (!Finished()) return;
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->FillProgressBarForAmount(kTickAmount);
    StartCoroutine(StopSprayingAfterADelayAndDestroy(spray));
    if (SoundManager* s = Sound()) s->PlayTickRemoveSound();
}

void ShawingWound::OnTriggerExit2D(engine::Collider2D* other) {
    GameObject* tool = Touching(other);
    if (IsPatchTouchedByRazor(tool)) {
        if (SoundManager* s = Sound()) s->StopShavingSound();
        StopToolParticles(tool);
    } else if (IsTickTouchedBySpray(tool)) {
        if (SoundManager* s = Sound()) s->StopSpraySound();
        StartCoroutine(StopSprayingAfterADelay(tool));
    }
}

engine::Routine ShawingWound::ShowShawedPart() {
    co_await engine::Seconds(engine::Time::fixedDeltaTime);
    GameObject* parent = gameObject()->Parent();
    // The clamp keeps alpha in range when steps do not add up exactly: 0.99 + 0.02 becomes 1.
    if (engine::Image* skin = ImageOf(parent)) skin->color.a = std::min(1.f, skin->color.a + kShawedAlphaStep);
    // The patch's own picture, the fur, goes as the skin shows.
    if (engine::Image* fur = ImageOf(gameObject())) fur->color.a = std::max(0.f, fur->color.a - kShawedAlphaStep);
}

engine::Routine ShawingWound::StopSprayingAfterADelay(engine::Handle<GameObject> tool) {
    co_await engine::Seconds(kSprayLinger);
    StopToolParticles(tool.get());
}

engine::Routine ShawingWound::StopSprayingAfterADelayAndDestroy(engine::Handle<GameObject> tool) {
    co_await engine::Seconds(kSprayLinger);
    if (SoundManager* s = Sound()) s->StopSpraySound();
    StopToolParticles(tool.get());
    // Comes last, because this routine belongs to the object being destroyed and must first switch
    // off the sound and the mist.
    GameObject::Destroy(gameObject());
}

}  // namespace game
