// The treatments done by holding an item over a body part for a while: eye drops over
// both eyes, nose drops, the ultrasound probe over the belly, the mouth spray, the ear
// lamp, and the creme, cotton stick and alcohol cotton rubbed over the wounds. Contact
// time (only while the item is held) fills the items progress bar; the item's sound
// and animation play while it works; the item ends once its targets are done.
//
// Needs an ItemDragScritp, an Animator and a 2D trigger collider beside it. What the
// item does comes from its row in ItemRules: the targets it is held over, by name
// ("LeftEye", "RightEye", "Nose", "StomackPlace", "Mouth", "Ear"), with their hold
// times, or the wounds it treats, by identity (`wounds`: four or five for the creme
// and the cotton stick, the first two for the alcohol cotton; each with an Image and
// a collider, the image on its first child being its highlight); its sounds and
// animation states. A working sound still on when the item is hidden or its scene
// unloads is stopped then. It is the item's MissionGame: StartGame is
// HoldingItemStartGame.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace game {

struct HoldRule;

class HoldingItemOverItem : public engine::Behaviour<HoldingItemOverItem>, public MissionGame {
public:
    static constexpr float kStartDelay = 0.6f;

    float holdingTimeItemOne = 0, holdingTimeItemTwo = 0, holdingTimeItemThree = 0, holdingTimeItemFour = 0,
          holdingTimeItemFive = 0;
    bool item1Done = false, item2Done = false, item3Done = false, item4Done = false, item5Done = false;
    std::vector<engine::Handle<engine::GameObject>> wounds;
    float neededTime = 1;
    float progressBarFillingSpeed = 0;
    bool droppingStarted = false;

    // Called by the level when the item's mission comes up.
    void HoldingItemStartGame();
    void StartGame() override { HoldingItemStartGame(); }
    engine::Routine HoldingItemStartGameCoroutine();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // The pointer's release.
    void LateUpdate() override;
    void OnDisable() override;

    // The k-th (0..4) hold time and done flag.
    float& HoldingTime(int k);
    bool& Done(int k);

private:
    bool IsHeld() const;
    void Grow(int k, float limit);
    void SetBar(float fill);
    void EndWithFinish(engine::Collider2D* other);
    void EndWithFullBar();
    const HoldRule& Rule() const;
    static int TargetIndex(const HoldRule& rule, const engine::GameObject* target);
    void StartWork(const HoldRule& rule);
    void EndWork(const HoldRule& rule);
    void RubWound(const HoldRule& rule, int k);
    void FinishWound(const HoldRule& rule, int k);
    void StopWorking();

    bool ended_ = false;           // the item has reported its end
    bool contactSoundOn_ = false;  // a looping contact sound (the probe's) is on
};

}  // namespace game
