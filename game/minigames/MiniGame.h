// What every in-level mini-game shares: the level starts it (MissionGame::StartGame), a
// progress bar that grows one share per point, and the completion sequence that hands
// the mission back to the level exactly once per game.
//
// A game derives from MiniGame<Itself>, keeps its own static `points` (int or float) and
// calls the helpers:
//
//   class CraneGameManager : public game::minigames::MiniGame<CraneGameManager> {
//   public:
//       static int points;                                      // read by the fill routine
//       void StartGame() override {                             // the level's start
//           BeginGame();                                        // a new game may complete again
//           StartCoroutine(StartGameCoroutine());
//       }
//   private:
//       engine::Routine StartGameCoroutine() {
//           co_await engine::Seconds(0.1);
//           ResetProgressBar(float(maxPoints));                 // empty bar, one share = 1/maxPoints
//           ...
//       }
//       void Caught() {
//           ++points;
//           UpdateProgressBar();                                // +fill speed now, then the fill routine
//           if (points == maxPoints) GameCompleted();
//       }
//       void BeforeCompletion() override { gameFinished = true; }
//   };
//
// Hooks, all optional:
//  - OnProgressBarFilled(): a fill routine stopped (target reached or bar full); a game whose
//    end is decided by the bar (the bone puzzle) checks for it here and calls GameCompleted.
//  - BeforeCompletion(): runs first when the completion sequence starts.
//  - CompletionCleanup(): step 5 of the sequence, after the transition; by default it logs
//    "Game finished!". A game that logs earlier, or resets itself here, overrides it.
//  - TellLevel(): step 6, by default: show the doctor menu, then start the level's
//    FinishedUsingItemCoroutine on the level itself, so it outlives this panel.
//
// The completion sequence (started by GameCompleted, at most once between two BeginGame):
//   success sound and the level's success particles; 1.5 s; "TransitionAnimation" on the
//   level's transitionAnimationHolder; 0.45 s; CompletionCleanup(); TellLevel().
// The level is told only while the current mission is this game's panel (the object
// carrying the game, or an ancestor of it), so a stray completion can never end another
// mission or cure a patient twice.
#pragma once

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/graphics/UIGraphics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/treatment/MissionGame.h"

namespace game::minigames {

namespace detail {
// Steps of the completion sequence that need the level controller; each does nothing
// when the level is gone.
void PlaySuccess();
void PlayTransition();
void LogGameFinished();
// Hides the level's items bar, which an earlier item may have left up: a mini-game shows
// its own bar, or none.
void HideLevelItemsBar();
// Shows the doctor menu and starts the level's FinishedUsingItemCoroutine, if the level's
// current mission is `panel` or one of its ancestors.
void TellLevelFinished(engine::GameObject* panel);
}  // namespace detail

template <class Derived>
class MiniGame : public engine::Behaviour<Derived>, public MissionGame {
public:
    // Set in the scene.
    engine::Handle<engine::Image> progressBar;  // a filled image, 0 empty to 1 full
    float progressBarFillSpeed = 0.02f;         // added per step, one step every 0.02 s
    // 1 / the points needed; computed by ResetProgressBar.
    float onePointFillAmount = 0;

    // Counts no point itself: the caller adds to Derived::points first. Raises the bar by
    // one fill step at once and starts the fill routine, which fills on towards
    // onePointFillAmount x points (read afresh every step, so a routine still running when
    // another point arrives fills on to the new target).
    void UpdateProgressBar() {
        if (progressBar) progressBar->fillAmount = std::min(1.f, progressBar->fillAmount + progressBarFillSpeed);
        this->StartCoroutine(FillProgressBar());
    }

    // Starts the completion sequence, once per game.
    void GameCompleted() {
        if (completionStarted_) return;
        completionStarted_ = true;
        completing_ = true;
        this->StartCoroutine(GameCompletedCoroutine());
    }

    // The completion sequence has started in this game (and the level is, or will be, told).
    bool CompletionStarted() const { return completionStarted_; }
    // From the start of the completion sequence until the level has been told.
    bool Completing() const override { return completing_; }

protected:
    // A new game: its completion may run again, and the level's items bar makes way. Call
    // it from StartGame.
    void BeginGame() {
        completionStarted_ = false;
        completing_ = false;
        detail::HideLevelItemsBar();
    }

    // Empties the bar and sets one point's share.
    void ResetProgressBar(float pointsNeeded) {
        if (progressBar) progressBar->fillAmount = 0;
        onePointFillAmount = pointsNeeded > 0 ? 1.f / pointsNeeded : 0.f;
    }

    virtual void OnProgressBarFilled() {}
    virtual void BeforeCompletion() {}
    virtual engine::Routine CompletionCleanup() {
        detail::LogGameFinished();
        co_return;
    }
    virtual void TellLevel() { detail::TellLevelFinished(this->gameObject()); }

private:
    float Target() const { return onePointFillAmount * float(Derived::points) - 0.01f; }

    engine::Routine FillProgressBar() {
        for (;;) {
            engine::Image* bar = progressBar.get();
            if (!bar) break;
            if (bar->fillAmount < Target()) {
                bar->fillAmount = std::min(1.f, bar->fillAmount + progressBarFillSpeed);
                co_await engine::Seconds(0.02);
            } else {
                break;
            }
            if (progressBar && progressBar->fillAmount >= 1) break;
        }
        OnProgressBarFilled();
    }

    engine::Routine GameCompletedCoroutine() {
        BeforeCompletion();
        detail::PlaySuccess();
        co_await engine::Seconds(1.5);
        detail::PlayTransition();
        co_await engine::Seconds(0.45);
        co_await CompletionCleanup();
        completing_ = false;
        TellLevel();
    }

    bool completionStarted_ = false;
    bool completing_ = false;
};

}  // namespace game::minigames
