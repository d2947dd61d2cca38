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
#include "game/treatment/LevelManager.h"
#include "game/treatment/Patient.h"
#include "game/treatment/TreatmentUtil.h"

namespace game {

using engine::GameObject;
using namespace treatment;

namespace {

constexpr int kMaxWounds = 5;

void LogDone(int number) { engine::Log::Write("Zavrseno drzanje item " + std::to_string(number) + "!"); }

}  // namespace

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

void HoldingItemOverItem::HoldingItemStartGame() {
    StopCoroutine("HoldingItemStartGameCoroutine");
    StartCoroutine("HoldingItemStartGameCoroutine", HoldingItemStartGameCoroutine());
}

engine::Routine HoldingItemOverItem::HoldingItemStartGameCoroutine() {
    co_await engine::Seconds(kStartDelay);
    droppingStarted = false;
    ended_ = false;
    for (int k = 0; k < kMaxWounds; ++k) {
        HoldingTime(k) = 0;
        Done(k) = false;
    }
    progressBarFillingSpeed = 1.f / std::max(neededTime, 1e-3f);
    if (LevelManager* lm = LevelManager::levelManager.get()) {
        SetActive(lm->itemsProgressbar.get(), true);
        SetFill(ImageOf(lm->itemsProgressbar.get()), 0);
    }
}

bool HoldingItemOverItem::IsHeld() const {
    auto* drag = gameObject()->GetComponent<ItemDragScritp>();
    return drag && drag->isHoldingItem;
}

void HoldingItemOverItem::Grow(int k, float limit) {
    float& t = HoldingTime(k);
    t = std::min(limit, t + progressBarFillingSpeed * engine::Time::deltaTime);
}

void HoldingItemOverItem::SetBar(float fill) {
    if (LevelManager* lm = LevelManager::levelManager.get())
        SetFill(ChildImageOf(lm->itemsProgressbar.get(), 0), std::min(fill, 1.f));
}

void HoldingItemOverItem::EndWithFinish(engine::Collider2D* other) {
    if (other) other->SetEnabled(false);  // ends every further contact with this target
    if (ended_) return;
    ended_ = true;
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->StartCoroutine(lm->FinishedUsingItemCoroutine());
}

void HoldingItemOverItem::EndWithFullBar() {
    if (ended_) return;
    ended_ = true;
    if (LevelManager* lm = LevelManager::levelManager.get()) lm->StartCoroutine(lm->FillProgressBar(1));
}

void HoldingItemOverItem::OnTriggerEnter2D(engine::Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target) return;
    const std::string& n = gameObject()->name;
    if (n == "UltraSound" && target->name == "StomackPlace") {
        if (SoundManager* s = Sound()) s->PlayUltrasoundSound();
        ultrasoundOn_ = true;
        SetImageOn(target, false);
    } else if (n == "EarLamp" && target->name == "Ear") {
        if (SoundManager* s = Sound()) s->PlayTurnOnLampSound();
    }
}

void HoldingItemOverItem::OnTriggerStay2D(engine::Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target || !IsHeld()) return;
    const std::string& n = gameObject()->name;
    const std::string& t = target->name;
    SoundManager* sound = Sound();

    if (n == "EyeDropsBottle" && (t == "LeftEye" || t == "RightEye")) {
        const int k = t == "LeftEye" ? 0 : 1;
        if (Done(k)) return;
        Grow(k, 0.5f);
        SetBar(holdingTimeItemOne + holdingTimeItemTwo);
        if (HoldingTime(k) >= 0.5f) {
            Done(k) = true;
            LogDone(k + 2);  // "2" for the left eye, "3" for the right
            if (item1Done && item2Done) EndWithFullBar();
        }
    } else if (n == "NoseDropsBottle" && t == "Nose") {
        if (item1Done) return;
        if (!droppingStarted) {
            if (sound) sound->PlayNoseDropsSound();
            droppingStarted = true;
            PlayState(gameObject(), "NoseDropsActive");
        }
        Grow(0, 1);
        SetBar(holdingTimeItemOne);
        if (holdingTimeItemOne >= 1) {
            item1Done = true;
            if (Patient* p = CurrentPatient()) SetChildImageOn(p->nose.get(), false);
            if (sound) sound->StopNoseDropsSound();
            droppingStarted = false;
            EndWithFinish(other);
        }
    } else if (n == "UltraSound" && t == "StomackPlace") {
        if (item1Done) return;
        Grow(0, 1);
        SetBar(holdingTimeItemOne);
        if (holdingTimeItemOne >= 1) {
            item1Done = true;
            if (sound) sound->StopUltrasoundSound();
            ultrasoundOn_ = false;
            EndWithFinish(other);
        }
    } else if (n == "MouthSpray" && t == "Mouth") {
        if (item1Done) return;
        if (!droppingStarted) {
            if (sound) sound->PlaySpraySound();
            droppingStarted = true;
            if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), "MouthOpen");
            if (gameObject()->ChildCount() > 0) PlayParticles(gameObject()->Child(0));
        }
        Grow(0, 1);
        SetBar(holdingTimeItemOne);
        if (holdingTimeItemOne >= 1) {
            item1Done = true;
            if (sound) sound->StopSpraySound();
            droppingStarted = false;
            EndWithFinish(other);
        }
    } else if (n == "EarLamp" && t == "Ear") {
        if (item1Done) return;
        Grow(0, 1);
        SetBar(holdingTimeItemOne);
        SetChildImageOn(gameObject(), true);  // the lamp's light
        if (holdingTimeItemOne >= 1) {
            item1Done = true;
            EndWithFinish(other);
        }
    } else if (n == "Creme" || n == "CottonStickItem" || n == "AlcoholCoton") {
        const int count = n == "AlcoholCoton" ? 2 : kMaxWounds;
        for (int k = 0; k < count && size_t(k) < wounds.size(); ++k)
            if (wounds[size_t(k)].get() == target) {
                RubWound(k);
                break;
            }
    }
}

void HoldingItemOverItem::RubWound(int k) {
    if (Done(k)) return;  // a finished wound takes no more time
    const std::string& n = gameObject()->name;
    SoundManager* sound = Sound();
    const bool alcohol = n == "AlcoholCoton";
    if (!droppingStarted) {
        droppingStarted = true;
        if (n == "Creme") {
            if (sound) sound->PlayCremeSound();
            PlayState(gameObject(), "CremeActive");
        } else if (sound) {
            sound->PlayRubbingSound();
        }
    }
    const float limit = alcohol ? 0.5f : 1.f / float(std::max<size_t>(wounds.size(), 1));
    Grow(k, limit);
    float sum = 0;
    for (int i = 0; i < (alcohol ? 2 : kMaxWounds); ++i) sum += HoldingTime(i);
    SetBar(sum);
    if (HoldingTime(k) < limit) return;

    if (alcohol) {
        Done(k) = true;
        LogDone(k + 1);
        droppingStarted = false;
        if (sound) sound->StopRubbingSound();
        if (LevelManager* lm = LevelManager::levelManager.get())
            if (GameObject* sparkle = lm->sparcleParticle.get()) {
                const engine::Vec3 at = wounds[size_t(k)]->position();
                sparkle->SetPosition({at.x, at.y, sparkle->position().z});
                PlayParticles(sparkle);
            }
        if (item1Done && item2Done) EndWithFullBar();
        return;
    }
    FinishWound(k);
}

void HoldingItemOverItem::FinishWound(int k) {
    const std::string& n = gameObject()->name;
    SoundManager* sound = Sound();
    GameObject* wound = wounds[size_t(k)].get();
    Done(k) = true;
    LogDone(k + 1);
    LevelManager* lm = LevelManager::levelManager.get();
    if (engine::Image* img = ImageOf(wound); img && lm) img->sprite = lm->fixedThornAndWoundSprite;
    if (wound->name == "ThornWound" || wound->name == "SmallWound") SetChildImageOn(wound, false);

    const int tracked = std::min<int>(int(wounds.size()), kMaxWounds);
    bool all = true;
    for (int i = 0; i < tracked; ++i) all = all && Done(i);
    if (all) EndWithFullBar();

    if (n == "CottonStickItem" && k < 4) {
        // The stick gets dirtier with each of the first four wounds.
        engine::Image* first = ChildImageOf(gameObject(), 0);
        engine::Image* second = ChildImageOf(gameObject(), 1);
        if (first) {
            engine::Color c = first->color;
            c.a += 0.25f;
            first->color = c;
            if (second) second->color = c;
        }
    }
    if (droppingStarted) {
        droppingStarted = false;
        if (n == "Creme") {
            if (sound) sound->StopCremeSound();
            PlayState(gameObject(), "CremeIdle");
        } else if (sound) {
            sound->StopRubbingSound();
        }
    }
}

void HoldingItemOverItem::OnTriggerExit2D(engine::Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target) return;
    const std::string& n = gameObject()->name;
    const std::string& t = target->name;
    SoundManager* sound = Sound();
    if (n == "NoseDropsBottle" && t == "Nose") {
        if (!droppingStarted) return;
        if (sound) sound->StopNoseDropsSound();
        droppingStarted = false;
        PlayState(gameObject(), "NoseDropsInactive");
    } else if (n == "EarLamp" && t == "Ear") {
        if (sound) sound->PlayTurnOnLampSound();
        SetChildImageOn(gameObject(), false);
    } else if (n == "MouthSpray" && t == "Mouth") {
        if (sound) sound->StopSpraySound();
        droppingStarted = false;
        if (gameObject()->ChildCount() > 0) StopParticles(gameObject()->Child(0));
        if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), "MouthClosed");
    } else if (n == "UltraSound" && t == "StomackPlace") {
        if (sound) sound->StopUltrasoundSound();
        ultrasoundOn_ = false;
        SetImageOn(target, true);
    } else if (n == "AlcoholCoton" || n == "CottonStickItem") {
        droppingStarted = false;
        if (sound) sound->StopRubbingSound();
    } else if (n == "Creme") {
        if (sound) sound->StopCremeSound();
        droppingStarted = false;
        PlayState(gameObject(), "CremeIdle");
    }
}

void HoldingItemOverItem::LateUpdate() {
    if (!engine::Input::GetMouseButtonUp()) return;
    const std::string& n = gameObject()->name;
    SoundManager* sound = Sound();
    if (n == "NoseDropsBottle") {
        if (!droppingStarted) return;
        if (sound) sound->StopNoseDropsSound();
        droppingStarted = false;
        PlayState(gameObject(), "NoseDropsInactive");
    } else if (n == "Creme") {
        if (!droppingStarted) return;
        if (sound) sound->StopCremeSound();
        droppingStarted = false;
        PlayState(gameObject(), "CremeIdle");
    } else if (n == "EarLamp") {
        SetChildImageOn(gameObject(), false);
    } else if (n == "MouthSpray") {
        if (sound) sound->StopSpraySound();
        droppingStarted = false;
        if (gameObject()->ChildCount() > 0) StopParticles(gameObject()->Child(0));
        if (Patient* p = CurrentPatient()) PlayState(p->mouth.get(), "MouthClosed");
    } else if (n == "CottonStickItem" || n == "AlcoholCoton") {
        droppingStarted = false;
        if (sound) sound->StopRubbingSound();
    }
}

void HoldingItemOverItem::StopWorking() {
    SoundManager* sound = Sound();
    if (!sound) return;
    const std::string& n = gameObject()->name;
    if (droppingStarted) {
        if (n == "NoseDropsBottle")
            sound->StopNoseDropsSound();
        else if (n == "MouthSpray")
            sound->StopSpraySound();
        else if (n == "Creme")
            sound->StopCremeSound();
        else if (n == "CottonStickItem" || n == "AlcoholCoton")
            sound->StopRubbingSound();
    }
    if (ultrasoundOn_) sound->StopUltrasoundSound();
}

void HoldingItemOverItem::OnDisable() {
    // Hidden or unloaded while working: the looping sound must not outlive the item.
    StopWorking();
    droppingStarted = false;
    ultrasoundOn_ = false;
}

}  // namespace game
