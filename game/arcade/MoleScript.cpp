/*
 * Drives one creature as a chain of timed pops: each ActivateMole draws a kind and a speed, starts
 * the animation and schedules the next pop. PauseMole breaks the chain and UnpauseMole starts it
 * again. A press is judged by the moleType of the current pop and changes the shared score and the
 * clock through WhackAMoleManager and Timer.
 */
#include "game/arcade/MoleScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/Timer.h"
#include "game/arcade/WhackAMoleManager.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

// Names the timed call, so CancelInvoke can find the one ScheduleNextPop made.
constexpr const char* kPop = "ActivateMole";

}  // namespace

void MoleScript::Awake() {
    engine::GameObject* hole = gameObject()->Parent();
    anim = hole ? hole->GetComponent<engine::Animator>() : nullptr;
    // Zero until a speed is first drawn; UnpauseMole tests for it.
    animationSpeed = 0;
    invokeTime = engine::Random::Global().Range(2.f, 4.f);
    ScheduleNextPop(invokeTime);
}

void MoleScript::ScheduleNextPop(float delay) {
    Invoke(kPop, delay, [this] { ActivateMole(); });
}

void MoleScript::SetSprite(const engine::SpriteRef& sprite) {
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

void MoleScript::ActivateMole() {
    engine::Random& random = engine::Random::Global();
    invokeTime = random.Range(1.f, 3.f);
    animationSpeed = random.Range(0.5f, 1.f);
    moleType = random.Range(0, kTypes);
    // Kinds by example: 8 is the clock, 7 a pet, 10 a germ.
    SetSprite(IsClock(moleType) ? timeSprite : IsPet(moleType) ? goodSprite : badSprite);
    // Each pop on the log, so a run can be followed (and a script can hit the right ones).
    engine::GameObject* hole = gameObject()->Parent();
    engine::Log::Write("mole " + (hole ? hole->name : std::string()) + ": " +
                       (IsClock(moleType) ? "clock"
                        : IsPet(moleType) ? "pet"
                                          : "germ"));
    // Cleared on each pop, so a creature hit last time can be hit again.
    moleWhacked = false;
    if (anim) {
        anim->speed = animationSpeed;
        anim->Play(names::kMoleActive, 0, 0);
    }
    // The wait covers the animation, then the rest: speed 0.5 and a rest of 3 give 1 / 0.5 + 3 = 5
    // s, speed 1 and a rest of 1 give 2 s.
    ScheduleNextPop(1 / animationSpeed + invokeTime);
}

void MoleScript::PauseMole() {
    // Only the animator is stopped; animationSpeed keeps the pop's own speed, which UnpauseMole
    // puts back.
    if (anim) anim->speed = 0;
    CancelInvoke(kPop);
}

void MoleScript::UnpauseMole() {
    // One pop is pending at a time, however often the mole is told to go on.
    CancelInvoke(kPop);
    engine::Random& random = engine::Random::Global();
    if (animationSpeed > 0) {
        const float t = anim ? anim->GetNormalizedTime() : 0;
        invokeTime = random.Range(1.f, 3.f);
        if (anim) anim->speed = animationSpeed;
        ScheduleNextPop(1 / animationSpeed - t + invokeTime);
    } else {
        // Paused before any speed was drawn, so one is drawn here; the division below needs it
        // above zero.
        invokeTime = random.Range(1.f, 3.f);
        animationSpeed = random.Range(0.5f, 1.f);
        if (anim) anim->speed = animationSpeed;
        ScheduleNextPop(1 / animationSpeed + invokeTime);
    }
}

void MoleScript::OnPointerDown(const engine::PointerEvent&) {
    WhackAMoleManager* manager = WhackAMoleManager::whackAMoleManager.get();
    if (!manager || manager->gamePaused || moleWhacked) return;
    Timer* clock = Timer::instance.get();
    if (clock && clock->gamePaused) return;

    moleWhacked = true;
    // Hit animations run at speed 1, however slow the pop was.
    if (anim) anim->speed = 1;
    SoundManager* sound = SoundManager::Instance();
    if (IsClock(moleType)) {
        if (clock) clock->AddTime(manager->timeForClockSmashed);
        if (anim) anim->Play(names::kTimeWhacked, 0, 0);
        if (sound) sound->PlayTimeBonusSound();
    } else if (IsPet(moleType)) {
        // Only guarded by a positive score: a score smaller than the loss goes below zero.
        if (WhackAMoleManager::points > 0) {
            WhackAMoleManager::points -= manager->pointsDecreasedForWrongMoleWhacked;
            manager->ShowScore();
        }
        // Time is taken even when the score is zero and loses nothing.
        if (clock) clock->AddTime(-manager->wrongMoleWhackedDecreaseTime);
        if (anim) anim->Play(names::kBadMoleWhacked, 0, 0);
        if (sound) sound->PlayWrongHitSound();
    } else {
        WhackAMoleManager::points += manager->pointsForGoodMoleWhacked;
        if (clock) clock->AddTime(manager->moleWhackedTimeAdd);
        manager->ShowScore();
        if (anim) anim->Play(names::kMoleWhacked, 0, 0);
        if (sound) sound->PlayMoleWhackSound();
    }
}

}  // namespace game
