/*
 * Turns the time an item is held against a body part into progress, sound and animation. The rule
 * row found by the object's name decides whether contact is matched by target name or against the
 * wounds list. Trigger-stay calls add time to a slot per target and show the sum on the bar, while
 * enter, exit and pointer release switch the effects. droppingStarted says that the working
 * effects are on, and ended_ lets a start report its end to the level only once. A start must have
 * run first, since it sets the filling speed.
 */
#include "game/treatment/HoldingItemOverItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Physics2D.h"
#include "game/audio/SoundManager.h"
#include "game/treatment/ItemDragScritp.h"
#include "game/treatment/ItemRules.h"
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentNames.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using namespace treatment;

namespace {

// Matches the five numbered time and done fields. HoldingTime and Done send any index outside 0 to
// 3 to the fifth field, so a larger count would make wounds share that slot.
constexpr int kMaxWounds = 5;

void LogDone(int number) { engine::Log::Write("Zavrseno drzanje item " + std::to_string(number) + "!"); }

}  // namespace

// Gives a reference, so callers both read and write the slot through it.
float& HoldingItemOverItem::HoldingTime(int k) {
    switch (k) {
        case 0:
            return holdingTimeItemOne;
        case 1:
            return holdingTimeItemTwo;
        case 2:
            return holdingTimeItemThree;
        case 3:
            return holdingTimeItemFour;
        default:
            return holdingTimeItemFive;
    }
}

bool& HoldingItemOverItem::Done(int k) {
    switch (k) {
        case 0:
            return item1Done;
        case 1:
            return item2Done;
        case 2:
            return item3Done;
        case 3:
            return item4Done;
        default:
            return item5Done;
    }
}

// Stops a start that is still waiting, so two quick calls leave one reset instead of a second one
// wiping progress already made.
void HoldingItemOverItem::HoldingItemStartGame() {
    StopCoroutine("HoldingItemStartGameCoroutine");
    StartCoroutine("HoldingItemStartGameCoroutine", HoldingItemStartGameCoroutine());
}

// Until the delay has passed, the times, done flags and ended_ of the previous run still stand.
engine::Routine HoldingItemOverItem::HoldingItemStartGameCoroutine() {
    co_await engine::Seconds(kStartDelay);
    droppingStarted = false;
    ended_ = false;
    for (int k = 0; k < kMaxWounds; ++k) {
        HoldingTime(k) = 0;
        Done(k) = false;
    }
    // The speed is bar share per second: a neededTime of 2 gives 0.5, so a target with share 0.5
    // takes one second. The floor keeps a neededTime of zero from dividing by zero.
    progressBarFillingSpeed = 1.f / std::max(neededTime, 1e-3f);
    if (LevelManager* lm = LevelManager::levelManager.get()) {
        SetActive(lm->itemsProgressbar.get(), true);
        SetFill(ImageOf(lm->itemsProgressbar.get()), 0);
    }
}

// An item without a drag component counts as not held and so makes no progress.
bool HoldingItemOverItem::IsHeld() const {
    auto* drag = gameObject()->GetComponent<ItemDragScritp>();
    return drag && drag->isHoldingItem;
}

// The cap makes the slot equal to the limit exactly, which the callers' "less than limit" tests
// rely on, and keeps one long contact from using up another target's part of the bar.
void HoldingItemOverItem::Grow(int k, float limit) {
    float& t = HoldingTime(k);
    t = std::min(limit, t + progressBarFillingSpeed * engine::Time::deltaTime);
}

void HoldingItemOverItem::SetBar(float fill) {
    if (LevelManager* lm = LevelManager::levelManager.get())
        SetFill(ChildImageOf(lm->itemsProgressbar.get(), 0), std::min(fill, 1.f));
}

// The target's collider goes off even when the end was already reported; only the report itself is
// guarded by ended_.
void HoldingItemOverItem::EndWithFinish(engine::Collider2D* other) {
    if (other) other->SetEnabled(false);  // ends every further contact with this target
    if (ended_) return;
    ended_ = true;
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->StartCoroutine(lm->FinishedUsingItemCoroutine());
}

// The other way to end, used when several targets or wounds must all be done. No collider is
// touched here.
void HoldingItemOverItem::EndWithFullBar() {
    if (ended_) return;
    ended_ = true;
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->StartCoroutine(lm->FillProgressBar(1));
}

// Looked up by object name at each call, so renaming the object changes its behaviour at once.
const HoldRule& HoldingItemOverItem::Rule() const { return ItemRuleOf(gameObject()->name).hold; }

// Gives -1 for an unlisted name, and also for rules without targets, which is why wound items play
// no contact effects on entering.
int HoldingItemOverItem::TargetIndex(const HoldRule& rule, const GameObject* target) {
    for (int k = 0; k < rule.targetCount; ++k)
        if (rule.targets[size_t(k)].name == target->name) return k;
    return -1;
}

// Callers check droppingStarted first, since contact is reported again and again and the sound and
// animation would otherwise restart each time.
void HoldingItemOverItem::StartWork(const HoldRule& rule) {
    droppingStarted = true;
    if (SoundManager* s = Sound(); s && rule.workStart) (s->*rule.workStart)();
    if (!rule.workState.empty()) PlayState(gameObject(), rule.workState);
    if (!rule.mouthWorkState.empty())
        if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), rule.mouthWorkState);
    if (rule.particlesWhileWorking && gameObject()->ChildCount() > 0) PlayParticles(gameObject()->Child(0));
}

// Does not check droppingStarted itself; on exit and release the rule decides whether it may run
// with no work going on.
void HoldingItemOverItem::EndWork(const HoldRule& rule) {
    if (SoundManager* s = Sound(); s && rule.workStop) (s->*rule.workStop)();
    droppingStarted = false;
    if (!rule.idleState.empty()) PlayState(gameObject(), rule.idleState);
    if (rule.particlesWhileWorking && gameObject()->ChildCount() > 0) StopParticles(gameObject()->Child(0));
    if (!rule.mouthIdleState.empty())
        if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), rule.mouthIdleState);
}

// Holding is not required here: the contact effects begin on touch, while progress waits for
// IsHeld.
void HoldingItemOverItem::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target) return;
    const HoldRule& rule = Rule();
    if (TargetIndex(rule, target) < 0) return;
    if (SoundManager* s = Sound(); s && rule.contactStart) (s->*rule.contactStart)();
    if (rule.contactSoundLoops) contactSoundOn_ = true;
    if (rule.contactHidesTarget) SetImageOn(target, false);
}

void HoldingItemOverItem::OnTriggerStay2D(engine::Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target || !IsHeld()) return;
    const HoldRule& rule = Rule();
    if (rule.targetCount > 0) {
        const int k = TargetIndex(rule, target);
        // A finished target is left alone, so its share stays full and the work effects do not
        // start again over it.
        if (k < 0 || Done(k)) return;
        HoldTarget goal = rule.targets[size_t(k)];
        if (rule.HasWork() && !droppingStarted) StartWork(rule);
        Grow(k, goal.share);
        // The bar shows all targets together: with one eye finished at 0.5 and the other at 0.2 it
        // stands at 0.7.
        float sum = 0;
        for (int i = 0; i < rule.targetCount; ++i) sum += HoldingTime(i);
        SetBar(sum);
        if (rule.lightWhileHeld) SetChildImageOn(gameObject(), true);
        if (HoldingTime(k) < goal.share) return;
        Done(k) = true;
        if (goal.logNumber) LogDone(goal.logNumber);
        if (rule.targetHighlightOffWhenDone) SetChildImageOn(target, false);
        if (rule.HasWork()) {
            if (SoundManager* s = Sound(); s && rule.workStop) (s->*rule.workStop)();
            // With the flag cleared, a later exit or release runs EndWork only if the rule allows
            // it without work.
            droppingStarted = false;
        }
        // Stopped here because finishing may switch off the target's collider. Clearing the flag
        // keeps StopWorking from ending the same sound again.
        if (rule.contactSoundLoops) {
            if (SoundManager* s = Sound(); s && rule.contactEnd) (s->*rule.contactEnd)();
            contactSoundOn_ = false;
        }
        if (rule.endsOnFinish) {
            EndWithFinish(other);
            return;
        }
        bool all = true;
        for (int i = 0; i < rule.targetCount; ++i) all = all && Done(i);
        if (all) EndWithFullBar();
        return;
    }
    // Bounded by the list as well as the rule, so a rule for five wounds also works with four.
    for (int k = 0; k < rule.woundCount && size_t(k) < wounds.size(); ++k)
        if (wounds[size_t(k)].get() == target) {
            RubWound(rule, k);
            break;
        }
}

void HoldingItemOverItem::RubWound(const HoldRule& rule, int k) {
    if (Done(k)) return;  // a finished wound takes no more time
    if (!droppingStarted) StartWork(rule);
    // A rule with no positive share splits the bar evenly: four wounds get 0.25 each, five get
    // 0.2. The inner max avoids dividing by zero.
    const float limit = rule.woundShare > 0 ? rule.woundShare : 1.f / float(std::max<size_t>(wounds.size(), 1));
    Grow(k, limit);
    float sum = 0;
    // Slots beyond the wounds list stay at zero after the reset, so they add nothing.
    for (int i = 0; i < rule.woundCount; ++i) sum += HoldingTime(i);
    SetBar(sum);
    if (HoldingTime(k) < limit) return;

    if (!rule.woundsHeal) {
        // Cleaned, not healed: the wound sparkles; both done fill the bar.
        Done(k) = true;
        LogDone(k + 1);
        EndWork(rule);
        if (LevelManager* lm = LevelManager::levelManager.get())
            if (GameObject* sparkle = lm->sparcleParticle.get()) {
                const engine::Vec3 at = wounds[size_t(k)]->position();
                // Keeps the sparkle's own depth and moves it only in x and y.
                sparkle->SetPosition({at.x, at.y, sparkle->position().z});
                PlayParticles(sparkle);
            }
        bool all = true;
        for (int i = 0; i < rule.woundCount; ++i) all = all && Done(i);
        if (all) EndWithFullBar();
        return;
    }
    FinishWound(rule, k);
}

void HoldingItemOverItem::FinishWound(const HoldRule& rule, int k) {
    GameObject* wound = wounds[size_t(k)].get();
    Done(k) = true;
    LogDone(k + 1);
    LevelManager* lm = LevelManager::levelManager.get();
    // The creme's highlight recognises healed wounds by their sprite name, so this swap matters
    // for more than looks.
    if (engine::Image* img = ImageOf(wound); img && lm) img->sprite = lm->fixedThornAndWoundSprite;
    if (wound->name == "ThornWound" || wound->name == names::kSmallWound) SetChildImageOn(wound, false);

    // Counts the wounds really present, not the rule's number: with four wounds the fifth flag,
    // never set, must not hold up the end.
    const int tracked = std::min<int>(int(wounds.size()), kMaxWounds);
    bool all = true;
    for (int i = 0; i < tracked; ++i) all = all && Done(i);
    if (all) EndWithFullBar();

    if (rule.dirtiesPerWound && k < 4) {
        // The stick gets dirtier with each of the first four wounds.
        engine::Image* first = ChildImageOf(gameObject(), 0);
        engine::Image* second = ChildImageOf(gameObject(), 1);
        if (first) {
            engine::Color c = first->color;
            // Four steps of 0.25 add at most 1 to the alpha. The second image takes the whole
            // colour of the first, not only its alpha.
            c.a += 0.25f;
            first->color = c;
            if (second) second->color = c;
        }
    }
    // Ends the work per wound, so that rubbing the next one starts the sound and animation afresh.
    if (droppingStarted) EndWork(rule);
}

// Held time is not cleared on leaving, so coming back to an unfinished target goes on from where
// it stopped.
void HoldingItemOverItem::OnTriggerExit2D(engine::Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target) return;
    const HoldRule& rule = Rule();
    // Items held over named parts answer only to those; the wound items to any exit.
    if (rule.targetCount > 0 && TargetIndex(rule, target) < 0) return;
    if (SoundManager* s = Sound(); s && rule.contactEnd) (s->*rule.contactEnd)();
    if (rule.contactSoundLoops) contactSoundOn_ = false;
    if (rule.contactHidesTarget) SetImageOn(target, true);
    if (rule.lightWhileHeld) SetChildImageOn(gameObject(), false);
    if (rule.HasWork() && (droppingStarted || !rule.exitNeedsWork)) EndWork(rule);
}

// Answers any pointer release, wherever it happens. releaseNeedsWork keeps rules that set it from
// replaying the idle state when nothing was running.
void HoldingItemOverItem::LateUpdate() {
    if (!engine::Input::GetMouseButtonUp()) return;
    const HoldRule& rule = Rule();
    if (rule.lightWhileHeld) SetChildImageOn(gameObject(), false);
    if (rule.HasWork() && (droppingStarted || !rule.releaseNeedsWork)) EndWork(rule);
}

// Stops sounds only. contactEnd is called just for looping contact sounds, so hiding the item does
// not play a one-shot one.
void HoldingItemOverItem::StopWorking() {
    SoundManager* sound = Sound();
    if (!sound) return;
    const HoldRule& rule = Rule();
    if (droppingStarted && rule.workStop) (sound->*rule.workStop)();
    if (contactSoundOn_ && rule.contactEnd) (sound->*rule.contactEnd)();
}

void HoldingItemOverItem::OnDisable() {
    // Hidden or unloaded while working: the looping sound must not outlive the item.
    StopWorking();
    // Cleared only after StopWorking, which reads both flags to know what is still sounding.
    droppingStarted = false;
    contactSoundOn_ = false;
}

}  // namespace game
