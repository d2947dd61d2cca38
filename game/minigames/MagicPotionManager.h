// The magic potion game ("MagicPotionGame"): a recipe of potions drawn without repeats from
// eight kinds; the child drags potions to the cauldron, where each flies to the pouring
// place, tips and pours a coloured stream that colours the brew. A kind on the recipe and
// not yet poured is ticked off; all ticked, the shared completion sequence runs. A wrong
// kind makes the cauldron puff, the recipe swaps out and a new one is drawn.
//
//   MagicPotionManager  on the panel: the recipe, judging a pour, the brew's colour
//   PotionScript        on every pourable potion (potion = true: an ItemDragScritp named
//                       "Potion", an animator with "PotionPour" and "PotionIdle", a box
//                       trigger, a stream ParticleSystem as child 0) and every mission
//                       potion of the recipe (potion = false: an Image and an animator with
//                       "MissionPotionIdle" and "MissionPotionUsed"; their shared parent's
//                       animator has "SwapMissionPotions")
// The cauldron is an object named "Cauldron" with a trigger; the potion flies to the level's
// `potionPouringPosition`.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/MiniGame.h"

namespace game {

class MagicPotionManager : public minigames::MiniGame<MagicPotionManager>, public PotionPouring {
public:
    static engine::Handle<MagicPotionManager> magicPotionManager;
    static constexpr int kKinds = 8;

    std::vector<engine::Handle<engine::GameObject>> missionItems;  // the recipe's potions, at most 8
    std::vector<engine::SpriteRef> allPotions;                     // by potion index 0..7
    std::vector<int> indices;                                      // kinds not on the recipe
    std::vector<int> usedIndices;                                  // kinds on it, as drawn
    float potionsDraggingSpeed = 25;
    float potionsReturningSpeed = 25;  // kept for the scene; the potions return by their drag
    bool firstTimeStarted = false;
    bool pouringSequenceStarted = false;
    engine::Handle<engine::Image> liquidImage;
    engine::Handle<engine::GameObject> puffParticleHolder;

    void Awake() override;
    void StartGame() override;
    void ClearFirstTimeStarted() override { firstTimeStarted = false; }
    bool PouringSequenceStarted() const override { return pouringSequenceStarted; }

    // A pour has ended: ticks the kind off the recipe, or starts the wrong-potion path.
    void CheckIfPotionIsMission(int index);
    void RestartMissionPotions() { StartCoroutine(RestartMissionCoroutine()); }
    void ChangeLiquidColor(engine::Color c) { StartCoroutine(ChangeColorCoroutine(c)); }
    engine::Routine ChangeColorCoroutine(engine::Color c);

private:
    engine::Routine StartGameCoroutine();
    engine::Routine RestartMissionCoroutine();
    void SetUpRecipe();
    void CheckIfGameIsFinished();
};

class PotionScript : public engine::Behaviour<PotionScript> {
public:
    int potionIndex = 0;
    bool potion = false;  // true on a pourable potion, false on a mission potion
    bool potionUsed = false;
    engine::Vec3 startPosition;  // world
    bool holdingThisPotion = false;
    float startSpeed = 0;
    bool pouring = false;

    void Awake() override;
    // A panel shown again (a later patient's game) has every potion back in its place.
    void OnEnable() override;

    bool WantsPointer() const override { return potion; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void GoToPouringPositionAndPour() { StartCoroutine(GoToPouringPositionAndPourCoroutine()); }

private:
    void Release();
    void SetColliderOn(bool on);
    engine::Routine GoToPouringPositionAndPourCoroutine();
};

}  // namespace game
