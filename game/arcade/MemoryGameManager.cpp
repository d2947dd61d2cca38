/*
 * Runs the memory game: deals pairs of cards, judges two turned cards and keeps the score. Awake
 * resets the shared state and starts Deal, which lays out a level after a short wait. CheckCards
 * reads clickedCards, marks a pair found or turns both cards back, and after the level's last pair
 * starts the next Deal. Two level counters link them: levelInPlay_ is the level on the board,
 * while currentLevel, once a deal is done, is the one the next Deal will lay out.
 */
#include "game/arcade/MemoryGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeNames.h"
#include "game/arcade/CardScript.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"
#include "game/state/MenuManager.h"

namespace game {

// Static, so these values outlive a manager; Awake sets them again for each new game.
std::vector<engine::Handle<CardScript>> MemoryGameManager::clickedCards;
int MemoryGameManager::hits = 0;
int MemoryGameManager::pairs = 0;
int MemoryGameManager::currentLevel = 1;
bool MemoryGameManager::gamePaused = true;

// Cards, pictures, columns x rows, and the first card's place in grid pitches; every
// level is centred on the origin.
const std::array<MemoryGameManager::LevelLayout, MemoryGameManager::kLevels> MemoryGameManager::kLevelTable{{
    {6, 3, 2, 3, -0.5f, 1.f},
    {6, 3, 3, 2, -1.f, 0.5f},
    {12, 6, 3, 4, -1.f, 1.5f},
    {12, 6, 4, 3, -1.5f, 1.f},
    {16, 8, 4, 4, -1.5f, 1.5f},
    {20, 10, 4, 5, -1.5f, 2.f},
    {20, 10, 5, 4, -2.f, 1.5f},
    {30, 15, 5, 6, -2.f, 2.5f},
    {30, 15, 6, 5, -2.5f, 2.f},
    {36, 18, 6, 6, -2.5f, 2.5f},
}};

void MemoryGameManager::ResetStatics() {
    ArcadeTally::ResetStatics();
    clickedCards.clear();
    hits = pairs = 0;
    currentLevel = 1;
    gamePaused = true;
}

// Cards fill the grid row by row, left to right and downwards. Level 1 has 2 columns, so with
// pitch 1.4 card 3 is in column 1, row 1 and lies at x = (-0.5 + 1) * 1.4 = 0.7, y = 0. The clamp
// keeps a level outside 1 to 10 within the table.
engine::Vec3 MemoryGameManager::CardPosition(int level, int i, float pitch) {
    const LevelLayout& l = kLevelTable[size_t(std::clamp(level, 1, kLevels) - 1)];
    const int column = i % l.columns, row = i / l.columns;
    return {(l.firstX + float(column)) * pitch, (l.firstY - float(row)) * pitch, 0};
}

void MemoryGameManager::Awake() {
    ArcadeGame::Awake();
    gamePaused = true;
    currentLevel = 1;
    pairs = 0;
    levelsPassed = 0;
    hits = 0;
    engine::Random& random = engine::Random::Global();
    if (!cardBacks.empty()) backImage = cardBacks[size_t(random.Range(0, int(cardBacks.size())))];
    memoryGameManager = this;
    clickedCards.clear();
    BeginStartDelay();
    StartCoroutine("Deal", Deal());
}

MenuManager* MemoryGameManager::PopUpMenus() const {
    return menuManager ? menuManager->GetComponent<MenuManager>() : nullptr;
}

void MemoryGameManager::SetAppropriateLevel() { StartCoroutine("Deal", Deal()); }

engine::Routine MemoryGameManager::Deal() {
    // Emptied before the wait, so the cards picked so far are not compared again.
    clickedCards.clear();
    co_await engine::Seconds(0.3);

    const LevelLayout& layout = kLevelTable[size_t(currentLevel - 1)];
    const int p = layout.pictures;
    engine::Random& random = engine::Random::Global();

    // The previous level's pictures go back into the pool; then p different ones are drawn.
    listOfAllSprites.insert(listOfAllSprites.end(), selectedSprites.begin(), selectedSprites.end());
    selectedSprites.clear();
    // Drawn pictures leave the pool, so no pool entry serves two pairs. A pool smaller than p ends
    // the loop early, and the cards left without a picture get a null image below.
    while (int(selectedSprites.size()) < p && !listOfAllSprites.empty()) {
        const size_t k = size_t(random.Range(0, int(listOfAllSprites.size())));
        selectedSprites.push_back(listOfAllSprites[k]);
        listOfAllSprites.erase(listOfAllSprites.begin() + std::ptrdiff_t(k));
    }

    // Each pair index twice, in random order.
    std::vector<int> left;
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < p; ++k) left.push_back(k);
    randomizedIndices.clear();
    // One index is taken out per pass, so the result has exactly 2 * p entries, enough for the
    // card loop below. With p = 3, 0 1 2 0 1 2 may become 2 0 1 1 0 2.
    while (!left.empty()) {
        const size_t k = size_t(random.Range(0, int(left.size())));
        randomizedIndices.push_back(left[k]);
        left.erase(left.begin() + std::ptrdiff_t(k));
    }

    for (int i = 0; i < 2 * p && i < int(cards.size()); ++i) {
        CardScript* card = cards[size_t(i)].get();
        if (!card) continue;
        card->index = randomizedIndices[size_t(i)];
        card->image = card->index < int(selectedSprites.size()) ? selectedSprites[size_t(card->index)] : nullptr;
        card->SetSprite(backImage);
        card->gameObject()->SetLocalPosition(CardPosition(currentLevel, i, distanceBetweenCards));
    }
    // Goes over all cards, also those past 2 * p, so no found or turned mark survives from the
    // last level.
    for (auto& handle : cards) {
        CardScript* card = handle.get();
        if (!card) continue;
        card->done = false;
        card->turned = false;
        card->SetSprite(backImage);
        if (card->anim) card->anim->Play(names::kCardIdle);
    }

    // The first deal finds currentLevel at 1 and brings no bonus; later ones reward the level just
    // finished.
    if (currentLevel > 1) {
        if (Timer* clock = Timer::instance.get()) clock->AddTime(timeForLevelCompleted);
        levelsPassed += 1;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelCompleteSound();
    }
    hits = 0;
    ShowScore();
    levelInPlay_ = currentLevel;
    // The deal on the log, card by card, so a run can be followed and replayed by hand.
    std::string dealt = "memory level " + std::to_string(levelInPlay_) + ":";
    for (int k : randomizedIndices) dealt += " " + std::to_string(k);
    engine::Log::Write(dealt);
    // Stops at 10, the last table row, so the index at the top of Deal stays in range.
    if (currentLevel <= 9) currentLevel += 1;
}

engine::Routine MemoryGameManager::CheckCards() {
    co_await engine::Seconds(0.5);
    if (clickedCards.size() < 2) co_return;
    CardScript* first = clickedCards[0].get();
    CardScript* second = clickedCards[1].get();
    // A check that ends after the clock ran out leaves the cards as they are: the game
    // is over and its score already told.
    if (IsGameOver()) co_return;
    if (!first || !second) {
        clickedCards.clear();
        co_return;
    }
    if (first->index == second->index) {
        for (CardScript* card : {first, second}) {
            card->done = true;
            if (card->anim) card->anim->Play(names::kDoneAnimation);
        }
        clickedCards.clear();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayPairFoundSound();
        hits += 1;
        pairs += 1;
        ShowScore();
        // Deal has already advanced currentLevel: during level 2 it is 3, whose row asks for 6
        // pairs instead of 3. The zero test guards the index before the first deal.
        if (levelInPlay_ > 0 && hits >= kLevelTable[size_t(levelInPlay_ - 1)].pictures) SetAppropriateLevel();
    } else {
        for (CardScript* card : {first, second}) {
            if (card->anim) card->anim->Play(names::kTurnBack);
            card->turned = false;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayCardFlipSound();
        }
        clickedCards.clear();
    }
}

// With the default weights, 4 pairs and 1 passed level give 1 * 4 + 2 * 1 = 6.
int MemoryGameManager::Score() const { return pointsForPair * pairs + pointsForCompletedLevel * levelsPassed; }

void MemoryGameManager::ShowScore() {
    if (pointsText) pointsText->text = std::to_string(Score());
}

void MemoryGameManager::FinishedGame() {
    if (!gameOverPopupPanel) return;
    if (MenuManager* menus = PopUpMenus()) menus->ShowPopUpMenu(gameOverPopupPanel.get());
}

}  // namespace game
