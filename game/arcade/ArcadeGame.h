// What the four arcade games share: the start two seconds after the scene opens, the
// pause and resume pattern with the clock, the back key and the application pause, and
// the end of a game when the clock runs out (the "game over: SCORE" log line, the best
// score under the game's own saved key, and the game-over pop-up's texts).
//
// Back key: while playing it pauses (the pause pop-up opens); with the pause pop-up fully
// open the menus close it and the game resumes after the resume delay; on the game-over
// pop-up it leaves for the arcade selection. Anything else (the first two seconds, a
// pop-up still opening or closing) ignores it.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace game {

class MenuManager;

class ArcadeGame : public engine::Component {
public:
    static constexpr float kStartDelay = 2.f;

    // The clock's start in seconds (read by the clock when it is created).
    float startingTime = 60;
    // How long the resume button (and the back key) waits before play goes on.
    float resumeDelay = 1.2f;
    engine::Handle<engine::GameObject> pausePopupPanel;

    // The game-over pop-up's texts and the badge shown when the best score is beaten.
    engine::Handle<engine::Text> finalScoreText;
    engine::Handle<engine::Text> bestScoreText;
    engine::Handle<engine::GameObject> newBestBadge;

    // The game of the current scene; null outside the arcade scenes.
    static ArcadeGame* Current();

    // The manager's own pause flag (static in the memory game, so it is reached virtually).
    virtual bool GamePaused() const = 0;
    virtual void SetGamePaused(bool paused) = 0;
    // The score as the game shows it.
    virtual int Score() const = 0;
    // The saved key of this game's best score.
    virtual std::string BestScoreKey() const = 0;

    void StartGame();
    void PauseGame();
    void UnpauseGame(float delay);

    // Called once by the clock when it runs out, before it shows the game-over pop-up:
    // the game stops taking input, logs "game over: SCORE" and keeps a beaten best score.
    void GameOver();
    bool IsGameOver() const { return gameOver_; }

    // Keeps the higher of `score` and the best kept under `key` (0 when none yet), written
    // at once; true when `score` beat it. `bestAfter` receives the best now kept.
    static bool RecordBestScore(const std::string& key, int score, int* bestAfter = nullptr);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Leaving the app mid-game pauses it, as the pause button does.
    void OnApplicationPause(bool paused) override;

protected:
    // Sets the flags, schedules StartGame. Managers call it at the end of their Awake.
    void BeginStartDelay();
    // The menu manager used for the pop-ups: the one on "Canvas" unless told otherwise.
    virtual MenuManager* PopUpMenus() const;
    virtual void OnPause() {}
    virtual void OnResume() {}

private:
    engine::Routine Resume(float delay);
    bool gameOver_ = false;
    bool pausedByPlayer_ = false;  // PauseGame stopped the game (not the start delay)
    bool resumePending_ = false;   // a resume waits out its delay
};

}  // namespace game
