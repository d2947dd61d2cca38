// Whack-a-mole ("WhackAMole"): creatures pop out of holes at random moments. A germ is
// to be hit (score and time gained), a pet is not (score and time lost), a clock gives
// time. The game runs against the clock and ends when it runs out; pausing it freezes
// every creature and resuming lets them go on where they were.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "game/arcade/ArcadeGame.h"
#include "game/arcade/ArcadeTally.h"

namespace game {

class MoleScript;

class WhackAMoleManager : public engine::Behaviour<WhackAMoleManager, ArcadeGame>,
                          public ArcadeTally<WhackAMoleManager> {
public:
    static constexpr const char* kBestScoreKey = "ArcadeBestWhackAMole";

    engine::Handle<engine::Text> scoreText;
    float timeForClockSmashed = 5;
    float moleWhackedTimeAdd = 1;
    int pointsForGoodMoleWhacked = 1;
    float wrongMoleWhackedDecreaseTime = 3;
    int pointsDecreasedForWrongMoleWhacked = 1;
    bool gamePaused = true;
    // The parent of the holes; each hole's child 0 carries a MoleScript.
    engine::Handle<engine::GameObject> allMoles;
    static inline engine::Handle<WhackAMoleManager>& whackAMoleManager = instance;

    void Awake() override;
    void ShowScore();

    bool GamePaused() const override { return gamePaused; }
    void SetGamePaused(bool paused) override { gamePaused = paused; }
    int Score() const override { return points; }
    std::string BestScoreKey() const override { return kBestScoreKey; }

protected:
    // Every creature freezes before the pop-up opens, and goes on before play resumes.
    void OnPause() override;
    void OnResume() override;

private:
    template <class F>
    void ForEachMole(F&& f);
};

}  // namespace game
