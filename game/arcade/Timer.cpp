#include "game/arcade/Timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Decimal.h"
#include "engine/core/Time.h"
#include "game/arcade/ArcadeGame.h"
#include "game/state/MenuManager.h"
#include "game/state/SceneFlow.h"
#include "game/state/StateNames.h"

namespace game {

engine::Handle<Timer> Timer::instance;

namespace {

// The scenes whose game sets the clock's starting time.
bool SceneSetsStartingTime(const std::string& scene) {
    return scene == kMemoryGameScene || scene == kWhackAMoleScene || scene == kMatchItScene;
}

}  // namespace

std::string Timer::ShortestDecimal(float value) { return engine::ShortestDecimal(value); }

void Timer::Awake() {
    timer = gameObject()->GetComponent<engine::Text>();
    gameoverCalled = false;
    gamePaused = true;
    if (SceneSetsStartingTime(ActiveSceneName()))
        if (ArcadeGame* game = ArcadeGame::Current()) seconds = game->startingTime;
    if (timer) timer->text = ShortestDecimal(seconds) + ":00";
    instance = this;
}

void Timer::AddTime(float sec) {
    if (TimeIsUp()) return;
    seconds = std::max(seconds + sec, 0.f);
}

void Timer::Update() {
    if (gameoverCalled && !gameOverShown_) ShowGameOver();
    if (gamePaused) return;

    if (miliseconds <= 0) {
        if (seconds <= 0) {
            minutes -= 1;
            seconds = 59;
        } else {
            seconds -= 1;
        }
        // The part of a hundredth the last frame went past zero is carried into the next
        // second, so a minute of play lasts a minute whatever the frame rate.
        miliseconds = std::max(miliseconds + 100, 0.f);
    }
    miliseconds -= engine::Time::deltaTime * 100;

    secondsString = (seconds < 10 ? "0" : "") + ShortestDecimal(seconds);
    if (timer) {
        const float alpha = timer->color.a;
        timer->color = seconds < 5 ? engine::Color{1, 0, 0, alpha} : engine::Color{1, 1, 1, alpha};
    }
    // A frame that ends just past zero shows "00", never a negative count.
    const int hundredths = std::max(int(std::trunc(miliseconds)), 0);
    milisecondsString = (hundredths < 10 ? "0" : "") + std::to_string(hundredths);

    if (minutes >= 0) {
        if (timer) timer->text = secondsString + ":" + milisecondsString;
        return;
    }
    if (timer) timer->text = "0:00";
    if (!gameoverCalled) {
        gameoverCalled = true;
        gamePaused = true;
        if (ArcadeGame* game = ArcadeGame::Current()) game->GameOver();
        ShowGameOver();
    }
}

void Timer::ShowGameOver() {
    engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas);
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (!menus || !gameOverPanel) {
        gameOverShown_ = true;
        return;
    }
    // A pop-up still open or closing would refuse it; it is asked again next frame, so the
    // end of a game is never lost behind the pause pop-up's closing.
    if (menus->popupOpened || menus->popupFullyOpened) return;
    menus->ShowPopUpMenu(gameOverPanel.get());
    gameOverShown_ = true;
}

}  // namespace game
