#include "game/arcade/ArcadeGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "game/arcade/Timer.h"
#include "game/audio/SoundManager.h"
#include "game/host/ExitQuestion.h"
#include "game/state/MenuManager.h"
#include "game/state/NavigationButtons.h"
#include "game/state/SceneFlow.h"
#include "game/state/StateNames.h"

namespace game {

namespace {

engine::Handle<ArcadeGame>& CurrentGame() {
    static engine::Handle<ArcadeGame> current;
    return current;
}

MenuManager* CanvasMenus() {
    engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas);
    return canvas ? canvas->GetComponent<MenuManager>() : nullptr;
}

void SetClockPaused(bool paused) {
    if (Timer* clock = Timer::instance.get()) clock->gamePaused = paused;
}

}  // namespace

ArcadeGame* ArcadeGame::Current() { return CurrentGame().get(); }

void ArcadeGame::Awake() { CurrentGame() = this; }

// The handle is cleared only while it still names this game, so a game that registered itself
// before this one was destroyed stays registered.
void ArcadeGame::OnDestroy() {
    if (CurrentGame().get() == this) CurrentGame().reset();
}

// With the pause flag already up, PauseGame returns early until StartGame has run, so no pause
// pop-up can open during the delay.
void ArcadeGame::BeginStartDelay() {
    SetGamePaused(true);
    Invoke("StartGame", kStartDelay, [this] { StartGame(); });
}

MenuManager* ArcadeGame::PopUpMenus() const { return CanvasMenus(); }

void ArcadeGame::StartGame() {
    if (gameOver_) return;
    SetGamePaused(false);
    SetClockPaused(false);
}

void ArcadeGame::PauseGame() {
    if (GamePaused() || gameOver_) return;
    pausedByPlayer_ = true;
    OnPause();
    SetGamePaused(true);
    SetClockPaused(true);
    if (MenuManager* menus = PopUpMenus()) menus->ShowPopUpMenu(pausePopupPanel.get());
}

void ArcadeGame::UnpauseGame(float delay) {
    // Resume pressed again (or the back key on top of it) while play is about to go on
    // is the same resume, not a second one.
    if (resumePending_ || gameOver_) return;
    resumePending_ = true;
    StartCoroutine(Resume(delay));
}

engine::Routine ArcadeGame::Resume(float delay) {
    co_await engine::Seconds(delay);
    resumePending_ = false;
    // The clock that ran out stays stopped: a resume never restarts a finished game.
    if (gameOver_) co_return;
    // Only what a pause stopped is started again; a resume without a pause clears the flags.
    if (pausedByPlayer_) OnResume();
    pausedByPlayer_ = false;
    SetGamePaused(false);
    SetClockPaused(false);
}

void ArcadeGame::GameOver() {
    if (gameOver_) return;
    gameOver_ = true;
    SetGamePaused(true);
    CancelInvoke("StartGame");
    const int score = Score();
    engine::Log::Write("game over: " + std::to_string(score));

    int best = 0;
    const bool beaten = RecordBestScore(BestScoreKey(), score, &best);
    if (finalScoreText) finalScoreText->text = std::to_string(score);
    if (bestScoreText) bestScoreText->text = std::to_string(best);
    if (newBestBadge) newBestBadge->SetActive(beaten);
    if (beaten) engine::Log::Write("new best score: " + std::to_string(score));
    if (SoundManager* sound = SoundManager::Instance()) {
        if (beaten)
            sound->PlayNewBestScoreSound();
        else
            sound->PlayGameOverSound();
    }
}

// With 40 saved, a score of 55 stores 55 and returns true, while 40 writes nothing and returns
// false. With no key yet, a score of -3 stores 0 and returns false, so the key exists after the
// first game even when nothing was beaten.
bool ArcadeGame::RecordBestScore(const std::string& key, int score, int* bestAfter) {
    const bool kept = engine::PlayerPrefs::HasKey(key);
    const int before = kept ? engine::PlayerPrefs::GetInt(key, 0) : 0;
    // A first game that ends below zero keeps 0 as the best, never a negative best.
    const int after = std::max(before, score);
    // Every write of the store is committed when it returns, so the new best survives a kill.
    if (!kept || after != before) engine::PlayerPrefs::SetInt(key, after);
    if (bestAfter) *bestAfter = after;
    return score > before;
}

void ArcadeGame::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    if (HostQuestionShown()) return;  // the parent gate over the game answers it
    MenuManager* menus = PopUpMenus();
    // While a pop-up opens or closes the key is ignored; at the end of a game that is the
    // game-over pop-up, whose score a child pressing back as the clock runs out must see.
    const bool settled = menus && menus->PopUpSettledForBackKey();
    if (menus && menus->popupOpened && !settled) return;
    if (gameOver_) {
        // Until the game-over pop-up stands open (it may wait for a closing pop-up first).
        const Timer* clock = Timer::instance.get();
        if (menus && clock && clock->gameOverPanel && !settled) return;
        if (auto* nav = engine::GameObject::FindObjectOfType<NavigationButtons>())
            nav->GoBackToMiniGameSelect();
        else
            LoadSceneLogged(kMiniGameSelectScene);
        return;
    }
    if (!menus) return;
    if (!menus->popupOpened) {
        PauseGame();
    } else if (menus->currentPopUpMenu && pausePopupPanel &&
               menus->currentPopUpMenu->gameObject() == pausePopupPanel.get()) {
        // The menus close the pause pop-up on this same key; play goes on as after the
        // resume button.
        UnpauseGame(resumeDelay);
    }
}

void ArcadeGame::OnApplicationPause(bool paused) {
    if (paused) PauseGame();
}

}  // namespace game
