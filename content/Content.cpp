#include "content/Content.h"

#include <memory>

#include "content/assets/Assets.h"
#include "content/assets/Sounds.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/Scene.h"
#include "game/arcade/ArcadeStatics.h"
#include "game/audio/SoundManager.h"
#include "game/host/Constant.h"
#include "game/host/DesktopHost.h"
#include "game/progress/DailyRewards.h"
#include "game/progress/RacunanjeVremena.h"
#include "game/progress/Rate.h"
#include "game/progress/TimeReward.h"
#include "game/state/GlobalVariables.h"
#include "game/state/Health.h"
#include "game/state/SceneFlow.h"
#include "game/treatment/TreatmentStatics.h"

namespace content {

void LoadAssets(SoundDecoding sounds) {
    RegisterArt();
    RegisterEmoji();
    RegisterResourcePaths();
    // The sounds decode in the background; each source gets its clip once it is ready.
    if (sounds == SoundDecoding::Background) StartSoundDecoding();
}

void RegisterScenes() {
    using engine::SceneManager;
    SceneManager::Register(game::kHealthScene, BuildHealth, game::kHealthSceneIndex);
    SceneManager::Register(game::kSplashScene, BuildSplash, game::kSplashSceneIndex);
    SceneManager::Register(game::kMainScene, BuildMainScene, game::kMainMenuScreen);
    SceneManager::Register(game::kHospitalSelectScene, BuildHospitalSelect, game::kHospitalSelectScreen);
    SceneManager::Register(game::kLevelScene, BuildLevelScene, game::kLevelScreen);
    SceneManager::Register(game::kLoadingScene, BuildLoadingScene, game::kLoadingSceneIndex);
    SceneManager::Register(game::kMiniGameSelectScene, BuildMiniGameSelect, 6);
    SceneManager::Register(kMemoryGameScene, BuildMemoryGame, 7);
    SceneManager::Register(kWhackAMoleScene, BuildWhackAMole, 8);
    SceneManager::Register(kMatchItScene, BuildMatchIt, 9);
    SceneManager::Register(kSplitItScene, BuildSplitIt, 10);
}

std::vector<std::string> FirstScreens() {
    // The channel the Constant will answer, from the host answers it starts with.
    const game::ConstantDefaults& defaults = game::Constant::defaults;
    return {game::Health::ShowsNotice(defaults.isTest ? "none" : defaults.sChannel) ? game::kHealthScene
                                                                                    : game::kSplashScene};
}

void ConfigureHost(const HostAnswers& answers) {
    game::ConstantDefaults& defaults = game::Constant::defaults;
    if (answers.test) defaults.isTest = *answers.test;
    // A host answer given without a word on test mode means: act as that host (test mode
    // would answer "none", 18 and no videos whatever was asked for).
    else if (answers.channel || answers.age || answers.reward)
        defaults.isTest = false;
    if (answers.channel) defaults.sChannel = *answers.channel;
    if (answers.age) defaults.nAge = *answers.age;
    if (answers.reward) defaults.bReward = *answers.reward;
    // The host answers what a new Constant starts with, so both agree on every question.
    game::DesktopHostConfig config;
    config.channel = defaults.sChannel;
    config.age = defaults.nAge;
    config.reward = defaults.bReward;
    config.plan = defaults.nPlan;
    config.status = defaults.nStatus;
    config.adProj = defaults.bAdProj;
    game::Constant::SetHost(std::make_shared<game::DesktopHost>(config));
}

void RunStartupHook() { game::Health::Initialize(); }

}  // namespace content
