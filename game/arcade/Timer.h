// The arcade clock: a countdown on the clock's text, shown as "SS:HH" (seconds, then
// hundredths). It starts paused and is started by the scene's game two seconds in; the
// games pause it, and add or take time. When it runs out it shows "0:00", ends the game
// once and shows the game-over pop-up through the menus of "Canvas".
//
// The displayed seconds are `seconds` in shortest decimal form with a leading "0" below
// 10, red below 5 seconds (the text keeps its alpha). The count never goes below zero;
// time added once the clock has run out changes nothing. The hundredths a frame runs past
// zero are carried into the next second (a minute lasts a minute) and never shown
// negative.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class Timer : public engine::Behaviour<Timer> {
public:
    engine::Handle<engine::Text> timer;
    float minutes = 0;  // -1 once the time is up
    float seconds = 20;
    float miliseconds = 0;
    std::string secondsString;
    std::string milisecondsString;
    bool gameoverCalled = false;
    engine::Handle<engine::GameObject> gameOverPanel;
    bool gamePaused = true;

    static engine::Handle<Timer> instance;

    // Takes its text, starts paused, takes the starting time of the scene's game (by the
    // scene's name) and shows it as "S:00".
    void Awake() override;
    void Update() override;

    // seconds = max(seconds + sec, 0); nothing once the time is up.
    void AddTime(float sec);
    bool TimeIsUp() const { return minutes < 0; }

    // "20", "7.5": the shortest text that reads back as the same float.
    static std::string ShortestDecimal(float value);

private:
    void ShowGameOver();
    bool gameOverShown_ = false;
};

}  // namespace game
