// Match it ("MatchIt"): six dimmed target pictures above two endless conveyor tracks, the
// upper one riding right and the lower one left. The child drags a picture from a track
// onto the target with the same picture: the target lights up and scores a point. Six
// lit targets deal a new level (new targets, new track pictures) and give the clock time.
// Pictures are compared by their sprites' names.
//
// Each track is a ring of pictures spaced evenly: a picture reaching its track's far end
// (the trigger "RightColliderUp" or "LeftColliderDown") moves behind the track's last
// picture, so the track never runs dry and never jumps on screen.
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

class MatchiItItem;

class MatchItManager : public engine::Behaviour<MatchItManager, ArcadeGame>, public ArcadeTally<MatchItManager> {
public:
    static constexpr const char* kBestScoreKey = "ArcadeBestMatchIt";
    static constexpr int kTargets = 6;
    static constexpr int kOffered = 20;

    engine::Handle<engine::Text> scoreText;
    bool gamePaused = true;
    float itemsMovingSpeed = 1.2f;
    float timeForLevelCompleted = 10;
    int pointsForLevelCompleted = 2;
    bool firstTimeLevelCreation = true;
    std::vector<engine::SpriteRef> resultSprites;
    std::vector<engine::SpriteRef> offeredSprites;
    std::vector<engine::SpriteRef> allItemSprites;
    std::vector<engine::Handle<engine::GameObject>> missionObjects;
    engine::Handle<engine::GameObject> item;  // the track picture's template
    std::vector<engine::Handle<engine::GameObject>> offeredItems;
    int offeredItemsListLength = 10;
    float distanceBetweenItemsInTracks = 2;
    engine::Handle<engine::GameObject> leftColliderUp;
    engine::Handle<engine::GameObject> rightColliderDown;
    engine::Handle<engine::GameObject> lastUpperElement;
    engine::Handle<engine::GameObject> lastLowerElement;
    // Carried for scene bindings; the game-over pop-up is the clock's.
    engine::Handle<engine::GameObject> gameOverPanel;
    static inline engine::Handle<MatchItManager>& matchItManager = instance;

    void Awake() override;

    // Deals a level: six targets, twenty track pictures.
    void SetLevel();
    void RandomizeOfferedSpritesAndDivideToUpperAndLowerTracks();
    void ShowScore();

    // A picture let go of: back to the tail of its track, and scored when it was over the
    // target with its picture that is not lit yet.
    void Dropped(MatchiItItem& picture);
    // The place behind the tail of a track, where a wrapping or dropped picture goes.
    engine::Vec3 BehindTail(bool lowerTrack) const;
    void BecomeTail(engine::GameObject* picture, bool lowerTrack);

    bool GamePaused() const override { return gamePaused; }
    void SetGamePaused(bool paused) override { gamePaused = paused; }
    int Score() const override { return points + levelsPassed * pointsForLevelCompleted; }
    std::string BestScoreKey() const override { return kBestScoreKey; }
};

}  // namespace game
