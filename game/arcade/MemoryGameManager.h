// The memory card game ("MemoryGame"): face-down cards in a grid, two turned at a time;
// two cards with the same picture stay found. When every pair of a level is found the
// next, larger level is dealt and the clock gains time. Score: pairs found and levels
// passed, each with its weight.
//
// Levels 1 to 7 end on their last pair as the level table says; levels 8 to 10 end on
// their last pair too (15, 15 and 18 pairs), so the board is never left cleared with
// nothing to play, and level 10 is dealt again after itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "game/arcade/ArcadeGame.h"
#include "game/arcade/ArcadeTally.h"

namespace game {

class CardScript;

class MemoryGameManager : public engine::Behaviour<MemoryGameManager, ArcadeGame>,
                          public ArcadeTally<MemoryGameManager> {
public:
    static constexpr int kLevels = 10;
    static constexpr const char* kBestScoreKey = "ArcadeBestMemory";

    struct LevelLayout {
        int cards, pictures, columns, rows;
        float firstX, firstY;  // in grid pitches
    };
    static const std::array<LevelLayout, kLevels> kLevelTable;

    std::vector<engine::Handle<CardScript>> cards;
    std::vector<engine::SpriteRef> cardBacks;
    engine::SpriteRef backImage;
    std::vector<engine::SpriteRef> listOfAllSprites;
    std::vector<engine::SpriteRef> selectedSprites;
    std::vector<int> randomizedIndices;
    float distanceBetweenCards = 1.4f;
    float timeForLevelCompleted = 10;
    engine::Handle<engine::Text> pointsText;
    int pointsForPair = 1;
    int pointsForCompletedLevel = 2;
    engine::Handle<engine::GameObject> menuManager;
    engine::Handle<engine::GameObject> gameOverPopupPanel;

    static std::vector<engine::Handle<CardScript>> clickedCards;
    static int hits;
    static int pairs;
    static int currentLevel;
    static bool gamePaused;
    static inline engine::Handle<MemoryGameManager>& memoryGameManager = instance;

    void Awake() override;

    // Deals the next level (after 0.3 s).
    void SetAppropriateLevel();
    // Shows the game-over pop-up through the menus of `menuManager` (for scene bindings).
    void FinishedGame();
    // Compares the two turned cards after 0.5 s; started by the second card pressed.
    engine::Routine CheckCards();
    void ShowScore();

    // The level being played (1 to 10); 0 before the first deal.
    int LevelInPlay() const { return levelInPlay_; }
    // Where card position i of a level lies, in world units.
    static engine::Vec3 CardPosition(int level, int i, float pitch);

    bool GamePaused() const override { return gamePaused; }
    void SetGamePaused(bool paused) override { gamePaused = paused; }
    int Score() const override;
    std::string BestScoreKey() const override { return kBestScoreKey; }

    static void ResetStatics();

protected:
    MenuManager* PopUpMenus() const override;

private:
    engine::Routine Deal();
    int levelInPlay_ = 0;
};

}  // namespace game
