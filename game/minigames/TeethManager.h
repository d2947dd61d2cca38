// The teeth game: three teeth, drawn at random among all, show cavities. The drill
// turns each cavity into a hole, the fix material fills each hole, the polisher cleans
// each filled tooth; a tool works on a tooth while it touches it, and once all three
// teeth have had enough of its work it goes home and the next tool comes. After the
// last polish the level moves on.
//
// What the panel ("TeethGame") must provide: `allCavities` (one overlay per tooth, each
// an Image and a collider, drawn over the clean tooth, its first picture one of the
// cavity pictures), the three tools (TeethTool, ItemDragScritp, a collider; child 0 a
// particle system, or for the fix material an Animator with "TeethPasteIdle" whose own
// child 0 is the paste's Image), and the sprites by tooth shape.
//
// Overlays are named by their stage: "Cavity" -> "TeethHole" -> "FixedTooth" ->
// "CleanTooth" (image off). Pictures are told apart by their sprite names, below.
//
// The game follows the shared pattern of MiniGame.h, without a bar and without a log line
// at its end; the drill's flag is cleared as the ending starts (the drill is long put away).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/minigames/MiniGame.h"

namespace game {

class TeethManager : public minigames::MiniGame<TeethManager> {
public:
    using Obj = engine::Handle<engine::GameObject>;
    static constexpr int kPickedTeeth = 3;

    // The pictures by tooth shape 0, 1, 2, as the sprites are named.
    static constexpr std::array<std::string_view, 3> kCavityPictures{"MiniGames1_9", "MiniGames1_10", "MiniGames1_12"};
    static constexpr std::array<std::string_view, 3> kHolePictures{"MiniGames1_15", "MiniGames1_16", "MiniGames1_17"};
    static constexpr std::array<std::string_view, 3> kPastePictures{"MiniGames1_18", "MiniGames1_19", "MiniGames1_20"};

    std::vector<Obj> allCavities;
    std::vector<Obj> selectedTeeth;
    std::vector<int> indices;
    Obj drill, fixMaterial, polisher;
    std::array<float, kPickedTeeth> missionCounters{};
    bool teethGameStarted = false;
    float fixingToothTime = 1;
    std::vector<engine::SpriteRef> holeSprite, pasteSprite, cavitySprite;

    static engine::Handle<TeethManager> teethManager;

    void Awake() override;

    void StartGame() override { StartTeethGame(); }
    void StartTeethGame();
    // The ending, after the last polish (once per game).
    void FinishedPlayingTeethGame() { GameCompleted(); }

    // The picked tooth `overlay` is (0 to 2), or -1.
    int PickedIndex(const engine::GameObject* overlay) const;

protected:
    void BeforeCompletion() override { teethGameStarted = false; }
    engine::Routine CompletionCleanup() override { co_return; }

private:
    engine::Routine StartGameCoroutine();
};

// The shape (0 to 2) whose picture in `pictures` the sprite is, or -1.
int ShapeOf(const engine::SpriteRef& sprite, const std::array<std::string_view, 3>& pictures);

}  // namespace game
