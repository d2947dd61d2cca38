// Split it ("SplitIt"): a row of two to four target pictures and four loose pictures
// below, some like a target, the others decoys. The child drags a loose picture onto the
// target with the same picture: it scores and vanishes; a drop on a wrong target costs
// points (never below zero). A level ends when every target is matched; the next one is
// dealt, with more targets as the game goes on, and the clock gains time. Pictures are
// compared by their sprites' names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeGame.h"
#include "game/arcade/ArcadeTally.h"

namespace game {

class SplitItGameManager : public engine::Behaviour<SplitItGameManager, ArcadeGame>,
                           public ArcadeTally<SplitItGameManager> {
public:
    static constexpr const char* kBestScoreKey = "ArcadeBestSplitIt";
    static constexpr float kTargetSpacing = 1.4f;  // local units between targets

    engine::Handle<engine::Text> scoreText;
    float timeForLevelCompleted = 8;
    int pointsForLevelCompleted = 2;
    int pointsForMatchedObjects = 1;
    int pointsLostForBadMatchedObjects = 1;
    bool gamePaused = true;
    std::vector<engine::SpriteRef> offeredSprites;
    std::vector<engine::SpriteRef> allItemSprites;
    std::vector<engine::Handle<engine::GameObject>> offeredObjects;  // the four loose pictures
    std::vector<engine::Handle<engine::GameObject>> missionObjects;  // the four targets
    float offeredObjectsReturningSpeed = 6;
    int objectsMatched = 0;
    static inline engine::Handle<SplitItGameManager>& splitItGameManager = instance;

    struct LevelSize {
        int targets, decoys;
        float firstX;
    };
    // The size of a deal made with `levelsPassed` passed levels.
    static LevelSize SizeFor(int levelsPassed);
    // The correct drops that end a level, by the passed levels after its deal.
    static int MatchesToFinish(int levelsPassed);

    void Awake() override;

    void SetLevel();
    void AddPointsForMatchedPair(int pts);
    void CheckIfLevelIsFinished();
    void ShowScore();

    bool GamePaused() const override { return gamePaused; }
    void SetGamePaused(bool paused) override { gamePaused = paused; }
    int Score() const override { return points + pointsForLevelCompleted * levelsPassed; }
    std::string BestScoreKey() const override { return kBestScoreKey; }
};

}  // namespace game
