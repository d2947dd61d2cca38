// "MemoryGame": up to 36 face-down cards on the play mat, dealt level by level from the
// middle of the screen; the clock and the score above, the pause button at the top left.
// A card flips over (its picture on a white face), flips back, or bounces and vanishes
// with its pair.
#include <string>

#include "content/prefabs/ArcadePieces.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/CardScript.h"
#include "game/arcade/MemoryGameManager.h"
#include "game/guidance/HintHand.h"
#include "game/guidance/PressFeedback.h"

namespace content {

using engine::ClipBuilder;
using engine::ClipRef;
using engine::GameObject;

namespace {

constexpr int kCards = 36;
constexpr float kPitch = 1.45f;     // world units between card centres
constexpr float kCardSize = 1.36f;  // the card's pressable square
constexpr float kGridScale = 0.9f;  // the whole grid, so that six rows fit on the board
constexpr float kFlipSeconds = 0.3f;
// Cards not dealt in a level wait off the screen's right edge.
constexpr engine::Vec3 kOffBoard{14, 0, 0};

struct CardClips {
    ClipRef idle, turnFront, turnBack, done;
};

CardClips MakeCardClips() {
    const float half = kFlipSeconds / 2;
    CardClips c;
    c.idle = ClipBuilder(game::names::kCardIdle, 0.1f).Scale("", {{0, 1}}).Active("Face", {{0, false}}).Build();
    c.turnFront = ClipBuilder(game::names::kTurnFront, kFlipSeconds)
                      .LocalScale("", {{0, {1, 1}, true}, {half, {0, 1.08f}, true}, {kFlipSeconds, {1, 1}}})
                      .Active("Face", {{0, false}, {half, true}})
                      .Event(half, game::names::kTurnToImage)
                      .Build();
    c.turnBack = ClipBuilder(game::names::kTurnBack, kFlipSeconds)
                     .LocalScale("", {{0, {1, 1}, true}, {half, {0, 1.08f}, true}, {kFlipSeconds, {1, 1}}})
                     .Active("Face", {{0, true}, {half, false}})
                     .Event(half, game::names::kTurnToBack)
                     .Build();
    c.done = ClipBuilder(game::names::kDoneAnimation, 0.7f)
                 .Scale("", {{0, 1, true}, {0.18f, 1.22f, true}, {0.36f, 1, true}, {0.5f, 1.05f, true}, {0.7f, 0}})
                 .Rotation("", {{0.36f, 0, true}, {0.7f, 180}})
                 .Active("Face", {{0, true}})
                 .Event(0.7f, game::names::kPaired)
                 .Build();
    return c;
}

game::CardScript* Card(int i, GameObject* parent, const CardClips& clips) {
    GameObject* card = FieldSprite("Card" + std::to_string(i), parent, {}, kArcadeFieldOrder + 2, kOffBoard);
    FieldSprite("Face", card, "card_face", kArcadeFieldOrder + 1)->SetActive(false);
    card->AddComponent<engine::BoxCollider2D>()->size = {kCardSize, kCardSize};
    auto* animator = card->AddComponent<engine::Animator>();
    animator->AddState(game::names::kCardIdle, clips.idle);
    animator->AddState(game::names::kTurnFront, clips.turnFront);
    animator->AddState(game::names::kTurnBack, clips.turnBack);
    animator->AddState(game::names::kDoneAnimation, clips.done);
    animator->defaultState = game::names::kCardIdle;
    card->AddComponent<game::PressFeedback>()->pressedScale = game::PressFeedback::kSquash;
    return card->AddComponent<game::CardScript>();
}

// The hint hand: a card still face down.
void MemoryHints(game::HintHand* hint) {
    hint->AddRule("memory", []() -> std::optional<game::HintTarget> {
        for (game::CardScript* card : GameObject::FindObjectsOfType<game::CardScript>())
            if (!card->done && !card->turned) return game::HintTarget{card->gameObject(), {}};
        return std::nullopt;
    });
}

}  // namespace

void BuildMemoryGame() {
    auto* manager = GameObject::Create("MemoryGameManager")->AddComponent<game::MemoryGameManager>();
    ArcadeScreen a = StartArcadeScreen("memory_bg", manager);

    manager->startingTime = 60;
    manager->timeForLevelCompleted = 10;
    manager->pointsForPair = 1;
    manager->pointsForCompletedLevel = 2;
    manager->distanceBetweenCards = kPitch;
    manager->pointsText = a.score;
    manager->menuManager = a.screen.canvas;
    manager->gameOverPopupPanel = a.gameOverPopUp;
    auto& sprites = engine::SpriteLibrary::Global();
    manager->cardBacks = {sprites.Find("card_back_sky"), sprites.Find("card_back_coral"),
                          sprites.Find("card_back_mint")};
    manager->listOfAllSprites = ArcadePictures();

    // The cards sit a little below the middle, clear of the clock and the score: the six
    // rows of the last levels, drawn at nine tenths, reach from just under the badges (y 100
    // on the screen) to just inside the board's dotted edge (y 662), and six columns stay
    // clear of the badges on either side.
    GameObject* cards = GameObject::Create("Cards");
    cards->SetLocalPosition({0, -0.29f, 0});
    cards->SetLocalScale({kGridScale, kGridScale, 1});
    const CardClips clips = MakeCardClips();
    for (int i = 0; i < kCards; ++i) manager->cards.emplace_back(Card(i, cards, clips));
    MemoryHints(a.hint);
}

}  // namespace content
