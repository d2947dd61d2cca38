/*
 * Deals the split-it levels and keeps their score. SetLevel clears the match flags, draws targets
 * and decoys from allItemSprites, shuffles them onto the loose pictures and refills the pool.
 * CheckIfLevelIsFinished deals again once objectsMatched reaches the level's number. A positive
 * points value tells SetLevel that a level was just finished, so points must be zero at the first
 * deal.
 */
#include "game/arcade/SplitItGameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/arcade/ArcadePictures.h"
#include "game/arcade/SplitItGameItem.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"

namespace game {

using arcade::RendererOf;
using arcade::TakeRandom;

// The row is centred on zero: three targets stand at -1.4, 0 and 1.4. Targets and decoys add up to
// four in each size.
SplitItGameManager::LevelSize SplitItGameManager::SizeFor(int passed) {
    if (passed <= 2) return {2, 2, -0.7f};
    if (passed <= 5) return {3, 1, -1.4f};
    return {4, 0, -2.1f};
}

// Limits are one higher than in SizeFor, because SetLevel picks the size before it raises
// levelsPassed: a deal made at 3 has three targets and is checked at 4, which asks for 3.
int SplitItGameManager::MatchesToFinish(int passed) {
    if (passed <= 3) return 2;
    if (passed <= 6) return 3;
    return 4;
}

void SplitItGameManager::Awake() {
    ArcadeGame::Awake();
    points = 0;
    levelsPassed = 0;
    objectsMatched = 0;
    SetLevel();
    BeginStartDelay();
    splitItGameManager = this;
}

void SplitItGameManager::SetLevel() {
    for (auto& loose : offeredObjects) {
        if (auto* item = loose ? loose->GetComponent<SplitItGameItem>() : nullptr) {
            item->objectMatched = false;
            item->insideAppropriateObject = false;
            item->insideUnappropriateObject = false;
        }
    }
    objectsMatched = 0;

    const LevelSize size = SizeFor(levelsPassed);
    float x = size.firstX;
    for (int i = 0; i < size.targets && i < int(missionObjects.size()) && !allItemSprites.empty(); ++i) {
        engine::GameObject* target = missionObjects[size_t(i)].get();
        // Out of the pool until the shuffle below, so the same entry is not drawn again as a
        // decoy.
        engine::SpriteRef picture = TakeRandom(allItemSprites);
        if (auto* r = RendererOf(target)) r->sprite = picture;
        if (target) target->SetLocalPosition({x, 0, 0});
        x += kTargetSpacing;
        offeredSprites.push_back(picture);
    }
    for (int i = 0; i < size.decoys && !allItemSprites.empty(); ++i)
        offeredSprites.push_back(TakeRandom(allItemSprites));

    // The loose pictures, in random order; every picture goes back into the pool.
    for (size_t j = 0; !offeredSprites.empty(); ++j) {
        engine::SpriteRef picture = TakeRandom(offeredSprites);
        // The picture returns to the pool even when no loose object is left to show it.
        if (j < offeredObjects.size())
            if (auto* r = RendererOf(offeredObjects[j].get())) r->sprite = picture;
        allItemSprites.push_back(picture);
    }

    // The deal on the log: the targets in use, then the loose pictures.
    std::string dealt = "split it level " + std::to_string(levelsPassed + (points > 0 ? 2 : 1)) + ":";
    for (int i = 0; i < size.targets && i < int(missionObjects.size()); ++i) {
        auto* r = RendererOf(missionObjects[size_t(i)].get());
        dealt += " " + (r && r->sprite ? r->sprite->name : std::string("-"));
    }
    dealt += " |";
    for (auto& loose : offeredObjects) {
        auto* r = RendererOf(loose.get());
        dealt += " " + (r && r->sprite ? r->sprite->name : std::string("-"));
    }
    engine::Log::Write(dealt);

    if (points > 0) {
        if (Timer* clock = Timer::instance.get()) clock->AddTime(timeForLevelCompleted);
        levelsPassed += 1;
        ShowScore();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelCompleteSound();
    }
}

void SplitItGameManager::AddPointsForMatchedPair(int pts) {
    // A loss stops at zero: points 0 with pts -1 stays 0.
    points = std::max(points + pts, 0);
    ShowScore();
}

void SplitItGameManager::CheckIfLevelIsFinished() {
    // SetLevel zeroes objectsMatched, so the count starts anew for the next level.
    if (objectsMatched == MatchesToFinish(levelsPassed)) SetLevel();
}

void SplitItGameManager::ShowScore() {
    if (scoreText) scoreText->text = std::to_string(Score());
}

}  // namespace game
