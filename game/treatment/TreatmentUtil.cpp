/*
 * Wraps component lookups in null checks, so treatment code can act on objects that may be
 * missing. The image helpers build on one another: ChildImageOf picks a child and hands it to
 * ImageOf, and the setters switch whatever image comes back. Nothing found is kept, so a lookup
 * runs again at the next call.
 */
#include "game/treatment/TreatmentUtil.h"

#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"

namespace game::treatment {

Patient* CurrentPatient() {
    LevelManager* lm = LevelManager::levelManager.get();
    // The manager is tested first, since without one there is no patient field to read.
    return lm && lm->patient ? lm->patient->GetComponent<Patient>() : nullptr;
}

using engine::GameObject;

SoundManager* Sound() { return SoundManager::Instance(); }

engine::Image* ImageOf(const GameObject* obj) { return obj ? obj->GetComponent<engine::Image>() : nullptr; }

// Only the upper bound of index is tested, so callers must pass 0 or more.
engine::Image* ChildImageOf(const GameObject* obj, int index) {
    return obj && index < obj->ChildCount() ? ImageOf(obj->Child(index)) : nullptr;
}

void SetImageOn(const GameObject* obj, bool on) {
    if (engine::Image* i = ImageOf(obj)) i->SetEnabled(on);
}

void SetChildImageOn(const GameObject* obj, bool on, int index) {
    if (engine::Image* i = ChildImageOf(obj, index)) i->SetEnabled(on);
}

void SetButtonOn(const GameObject* obj, bool on) {
    if (auto* b = obj ? obj->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}

// Both levels are counted before Child(0) is taken, so a hand with a childless first child gives
// null.
GameObject* HighFiveButtonObject(const GameObject* hand) {
    if (!hand || hand->ChildCount() < 1) return nullptr;
    GameObject* c = hand->Child(0);
    return c->ChildCount() > 0 ? c->Child(0) : nullptr;
}

void PlayState(const GameObject* obj, std::string_view state) {
    if (auto* a = obj ? obj->GetComponent<engine::Animator>() : nullptr) a->Play(state);
}

void PlayParticles(const GameObject* obj) {
    if (auto* p = obj ? obj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr) p->Play();
}

void StopParticles(const GameObject* obj) {
    if (auto* p = obj ? obj->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr) p->Stop();
}

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

engine::Vec3 ScreenToWorld(engine::Vec2 screen, float depth) {
    // A live main camera decides the point; the default mapping below serves only when there is
    // none. There depth is added to the view's z: a cameraZ of -10 with depth 10 gives z 0.
    if (engine::Camera* cam = engine::Camera::main()) return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    engine::ViewMapping view = engine::ViewMapping::Current();
    return {view.ToWorld(screen), view.cameraZ + depth};
}

float FillOf(const engine::Image* image) { return image ? image->fillAmount : 0.f; }

void SetFill(engine::Image* image, float fill) {
    if (image) image->fillAmount = fill;
}

}  // namespace game::treatment
