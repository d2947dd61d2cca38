// How the level reaches the mission objects whose components live in other folders
// (the mini-game panels, the razor and tick spray, the tweezers and clamp, the X-ray
// plate) and the magic potion game's pouring state. These are mix-ins beside
// engine::Component, found on a mission object with GetComponent; when an object has
// none, the level leaves that step undone and the mission waits.
//
// The in-level mini-games get MissionGame through game::minigames::MiniGame<Itself>
// (game/minigames/MiniGame.h); a tool that runs its own mission takes it beside its component:
//
//   class ShawingItem : public engine::Behaviour<ShawingItem>, public game::MissionGame {
//       void StartGame() override { StartShawingWoundsGame(); }
//   };
#pragma once

#include "engine/scene/GameObject.h"

namespace game {

// A mission object the level starts by name. What StartGame stands for, per object:
//   "BonesPuzzleGame", "CraneGame", "SeekAndDestroyBacterias": StartGame()
//   "MagicPotionGame": starts StartGameCoroutine; the level then calls ClearFirstTimeStarted()
//   "MouthMiniGame": starts StartGameCoroutine
//   "SewingWound": StartGameCooutine, on the component of the child "NeedleControler"
//   "TeethGame": StartTeethGame()
//   "ShawingItem", "TickRemovalBottle": StartShawingWoundsGame()
//   "PincetteItem", "ClampItem": starts StartPinceteAntthornsGameCoroutine on the item
//   "Rendgen": SetStartPosition() (the level shows the plate and plays "RendgenIdle")
class MissionGame {
public:
    virtual ~MissionGame() = default;
    virtual void StartGame() = 0;
    // Called by the level right after StartGame; the magic potion clears its firstTimeStarted.
    virtual void ClearFirstTimeStarted() {}
    // True while the game's completion sequence runs (the child watches its success).
    virtual bool Completing() const { return false; }
};

// The magic potion game: whether a potion is being poured (potions cannot be picked
// up meanwhile).
class PotionPouring {
public:
    virtual ~PotionPouring() = default;
    virtual bool PouringSequenceStarted() const = 0;
};

// The MissionGame on `obj` itself, or null.
inline MissionGame* MissionGameOn(const engine::GameObject* obj) {
    return obj ? obj->GetComponent<MissionGame>() : nullptr;
}

}  // namespace game
