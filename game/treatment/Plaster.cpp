/*
 * Runs both the tray pieces and the piece under the finger, told apart by createdPlaster. A press
 * on a piece stores its sprite in the level and raises onPressed. A following piece chases the
 * pointer in Update until a trigger contact sticks it to a wound or feeds it to the mouth, or
 * until the button is up and it is destroyed. The count of stuck plasters is kept in LevelManager,
 * shared by all pieces.
 */
#include "game/treatment/Plaster.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace treatment;

namespace {

void SetScrollOn(const engine::Handle<GameObject>& tray, bool on) {
    if (auto* scroll = tray ? tray->GetComponent<engine::ScrollRect>() : nullptr) scroll->SetEnabled(on);
}

}  // namespace

bool Plaster::IsPlaster() const { return gameObject()->name.find(names::kPlaster) != std::string::npos; }

bool Plaster::IsFood() const { return gameObject()->name.find(names::kFood) != std::string::npos; }

void Plaster::OnPointerDown(const engine::PointerEvent&) {
    LevelManager* lm = LevelManager::levelManager.get();
    if (!lm) return;
    if (engine::Image* image = ImageOf(gameObject())) lm->clickedPlasterImage = image->sprite;
    onPressed.Invoke();
}

void Plaster::Update() {
    if (createdPlaster) {
        GameObject* o = gameObject();
        const Vec3 goal = ScreenToWorld(engine::Input::mousePosition(), kFollowDepth);
        // The share of the remaining way covered this frame: at 1/60 s it is 20/60, a third. From
        // 0.05 s on the clamp holds it at 1, so a slow frame lands on the pointer and does not
        // shoot past it.
        const float t = std::clamp(engine::Time::deltaTime * kFollowFactor, 0.f, 1.f);
        o->SetPosition(Vec3::Lerp(o->position(), goal, t));
        if (!engine::Input::GetMouseButton()) GameObject::Destroy(o);
    }
    // Checked by tray pieces too, so the tray scrolls again even when no following piece is left.
    if (engine::Input::GetMouseButtonUp()) {
        LevelManager* lm = LevelManager::levelManager.get();
        if (!lm) return;
        if (IsPlaster()) SetScrollOn(lm->plastersScrollRect, true);
        if (IsFood()) SetScrollOn(lm->foodScrollRect, true);
    }
}

void Plaster::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* touching = other ? other->gameObject() : nullptr;
    if (!touching || !createdPlaster) return;
    if (touching->name == "ShawedWound" && IsPlaster())
        StickOn(touching);
    else if (touching->name == names::kMouth && IsFood())
        Eat(touching);
}

void Plaster::StickOn(GameObject* wound) {
    StartCoroutine(GoToAppropriatePosition(wound->position()));
    gameObject()->SetParent(wound, true);
    gameObject()->SetRotation(wound->rotation());
    // The contact test compares the wound's name, so renaming it is what closes it to other
    // plasters.
    wound->name = "WoundFixed";  // takes no second plaster
    if (SoundManager* s = Sound()) s->PlayPlasterSound();
    // Compared for equality after counting, so the second plaster starts the finish and a third
    // would not start it again.
    if (++LevelManager::plastersPasted == kPlastersNeeded) StartCoroutine(WaitAndThanFinish());
}

void Plaster::Eat(GameObject* mouth) {
    LevelManager* lm = LevelManager::levelManager.get();
    if (!lm || eaten_) return;
    // Tested before eaten_ is set, so a piece refused by a full bar is not marked as eaten.
    if (FillOf(ChildImageOf(lm->itemsProgressbar.get(), 0)) >= kFullBar) return;
    eaten_ = true;
    lm->FillProgressBarForAmount(kBiteAmount);
    PlayState(mouth, names::kMouthChew);
    if (SoundManager* s = Sound()) s->PlayChewingSound();
    PlayState(gameObject(), names::kFoodEaten);
}

engine::Routine Plaster::GoToAppropriatePosition(Vec3 target) {
    // Ends the following in Update, which would otherwise pull the piece back to the pointer and
    // destroy it once the finger lifts.
    createdPlaster = false;
    GameObject* o = gameObject();
    // Each step covers only part of the gap, so the loop needs a distance at which to stop. At
    // 1/60 s a step takes a quarter of the way, and a gap of 1 falls below 0.02 after 14 steps.
    while (Vec2::Distance(o->position().xy(), target.xy()) > kArrivedDistance) {
        const float t = std::clamp(kGlideFactor * engine::Time::deltaTime, 0.f, 1.f);
        const Vec2 xy = Vec2::Lerp(o->position().xy(), target.xy(), t);
        o->SetPosition({xy.x, xy.y, 0});
        co_await engine::Seconds(0.02);
    }
    // Closes the last small gap and restores the target's z, which the glide held at 0.
    o->SetPosition(target);
}

engine::Routine Plaster::WaitAndThanFinish() {
    co_await engine::Seconds(kFinishDelay);
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->FinishedUsingItem();
}

void Plaster::CheckOnMouseUpIfPlasterIsPlaced() {
    auto* drag = gameObject()->GetComponent<ItemDragScritp>();
    // A piece without an ItemDragScritp, or with a draggingSpeed of 0, stays.
    if (drag && drag->draggingSpeed > 0) GameObject::Destroy(gameObject());
}

}  // namespace game
