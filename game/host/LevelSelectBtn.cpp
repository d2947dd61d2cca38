/*
 * Turns a press on a numbered level button into the level's scene, a rewarded video, a tip, or a
 * log line when no such scene is registered. Start binds the click; FixedUpdate and
 * LoadSelectScene each read the saved unlock number afresh, so an unlock written by the video
 * callback reaches the buttons without any message between them.
 */
#include "game/host/LevelSelectBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/host/Constant.h"
#include "game/host/HostNames.h"
#include "game/host/RewardController.h"
#include "game/text/Texts.h"

namespace game {

int LevelSelectBtn::UnlockedLevel() { return engine::PlayerPrefs::GetInt(kUnlockKey, 1); }

void LevelSelectBtn::Start() {
    if (!lockImg) lockImg = gameObject()->FindChild(names::kLock);
    if (!buttonNum)
        if (engine::GameObject* num = gameObject()->FindChild("Num")) buttonNum = num->GetComponent<engine::Text>();
    if (buttonNum) buttonNum->text = std::to_string(levelName);
    if (levelName == 1) {
        if (lockImg) lockImg->SetActive(false);
        // A stored 0 would make level 1 fail the unlocked test, so it is raised to 1; an absent
        // key already reads as 1.
        if (UnlockedLevel() == 0) engine::PlayerPrefs::SetInt(kUnlockKey, 1);
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a handle and tests it at click time, so it does not keep a raw
        // pointer to a button that may be gone.
        engine::Handle<LevelSelectBtn> self = this;
        button->onClick.AddListener([self] {
            if (self) self->LoadSelectScene();
        });
    }
}

void LevelSelectBtn::FixedUpdate() {
    if (lockImg) lockImg->SetActive(UnlockedLevel() < levelName);
}

void LevelSelectBtn::LoadSelectScene() {
    const int unlocked = UnlockedLevel();
    Constant* constant = Constant::instance.get();
    if (unlocked >= levelName) {
        const std::string scene = std::to_string(levelName);
        // A level without a scene of its own is refused rather than crashing the game.
        if (!engine::SceneManager::IsRegistered(scene)) {
            engine::Log::Write("level " + scene + " has no scene");
            return;
        }
        engine::SceneManager::LoadScene(scene);
        engine::PlayerPrefs::SetInt(kCurrentKey, levelName);
        return;
    }
    if (!constant) return;
    const bool videos = RewardController::Instance && RewardController::Instance->isReward;
    if (!videos) {
        constant->showTip(Tr(TextId::LevelLocked));
    } else if (levelName == unlocked + 1) {
        // With 3 unlocked, button 4 gets here and button 5 gets the tip below. The number is
        // copied so that the callback needs nothing of the button when the video ends.
        const int level = levelName;
        constant->openVideo([level] {
            engine::Log::Write("解锁新关卡");
            // Never lowers what is unlocked already (a late video for an earlier level).
            if (UnlockedLevel() < level) engine::PlayerPrefs::SetInt(kUnlockKey, level);
        });
    } else {
        constant->showTip(Tr(TextId::UnlockEarlier));
    }
}

}  // namespace game
