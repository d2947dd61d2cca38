// "MiniGameSelect": the four arcade games as four big picture buttons in the playroom,
// and the way back to the main menu. The hint hand points at the first game that can be
// played.
#include <array>
#include <optional>

#include "content/prefabs/Hints.h"
#include "content/prefabs/PopUps.h"
#include "content/prefabs/Screen.h"
#include "content/prefabs/Ui.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/guidance/HintHand.h"
#include "game/state/MenuManager.h"
#include "game/state/PlayMiniGame.h"
#include "game/state/SceneFlow.h"

namespace content {

using engine::GameObject;
using engine::Handle;

namespace {

// One row of the table below. The text fields are bare pointers, so they must point at strings
// that outlive the table, as literals do.
struct ArcadeEntry {
    const char* button;
    const char* scene;
    ButtonFace face;
    const char* picture;
};

// Order matters twice: it sets the buttons from left to right, and it is the order in which the
// hint rule tries them.
constexpr std::array<ArcadeEntry, 4> kArcadeGames{{
    {"MemoryGameButton", game::kMemoryGameScene, ButtonFace::Sky, "emoji_cards"},
    {"WhackAMoleButton", game::kWhackAMoleScene, ButtonFace::Mint, "emoji_mole"},
    {"MatchItButton", game::kMatchItScene, ButtonFace::Coral, "emoji_puzzle"},
    {"SplitItButton", game::kSplitItScene, ButtonFace::Sky, "emoji_apple"},
}};

// A big round button with the game's picture; its PlayMiniGame opens the game's scene.
GameObject* ArcadeButton(GameObject* parent, const ArcadeEntry& entry, engine::Vec2 position) {
    // The click action is left empty because it needs the PlayMiniGame component, which can only
    // be added once the button exists; OnClick supplies it below.
    GameObject* button = RoundButton(entry.button, parent, entry.face, entry.picture, position, 230, {});
    Handle<game::PlayMiniGame> play = button->AddComponent<game::PlayMiniGame>();
    std::string scene = entry.scene;
    play->gameScene = scene;
    OnClick(button, [play, scene] {
        if (play) play->ActivateMiniGame(scene);
    });
    return button;
}

}  // namespace

void BuildMiniGameSelect() {
    Screen s = StartScreen("minigame_select_bg");

    GameObject* games = GameObject::CreateUI("Games", s.canvas);
    games->StretchToParent();
    // Four entries sit evenly around the middle: x runs -435, -145, 145, 435, while y alternates
    // between 10 and -40. A fifth would land at 725 and break the symmetry, so adjust the start
    // and the step with the table.
    for (size_t i = 0; i < kArcadeGames.size(); ++i)
        ArcadeButton(games, kArcadeGames[i], {-435.f + 290.f * float(i), i % 2 == 0 ? 10.f : -40.f});

    Handle<game::MenuManager> manager = s.menus;
    OnClick(BackButton(s.canvas), [manager] {
        if (manager) manager->LoadScene(game::kMainScene);
    });

    // Made after the games and the back button, so that as a later sibling it draws over them.
    GameObject* popUps = PopUpsHolder(s.canvas);
    s.menus->disabledObjects = {MessagePopUp(popUps, s.menus)};

    game::HintHand* hint = HintHandOverlay(s.canvas, s.menus);
    Handle<GameObject> list = games;
    // Button state is read afresh on each call, so if the first button is not interactable the
    // second is offered. A destroyed list or no usable button gives no target.
    hint->AddRule("arcade", [list]() -> std::optional<game::HintTarget> {
        for (int i = 0; list && i < list->ChildCount(); ++i) {
            GameObject* entry = list->Child(i);
            const auto* button = entry->GetComponent<engine::Button>();
            if (entry->activeInHierarchy() && button && button->interactable) return game::HintTarget{entry, {}};
        }
        return std::nullopt;
    });
}

}  // namespace content
