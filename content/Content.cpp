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
#include "game/text/Language.h"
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
    SceneManager::Register(game::kMiniGameSelectScene, BuildMiniGameSelect, game::kMiniGameSelectSceneIndex);
    SceneManager::Register(game::kMemoryGameScene, BuildMemoryGame, game::kMemoryGameSceneIndex);
    SceneManager::Register(game::kWhackAMoleScene, BuildWhackAMole, game::kWhackAMoleSceneIndex);
    SceneManager::Register(game::kMatchItScene, BuildMatchIt, game::kMatchItSceneIndex);
    SceneManager::Register(game::kSplitItScene, BuildSplitIt, game::kSplitItSceneIndex);
}

std::vector<std::string> FirstScreens() {
    // The channel the Constant will answer, from the host answers it starts with.
    const game::ConstantDefaults& defaults = game::Constant::defaults;
    return {game::Health::ShowsNotice(defaults.isTest ? "none" : defaults.sChannel) ? game::kHealthScene
                                                                                    : game::kSplashScene};
}

void ConfigureHost(const HostAnswers& answers) {
    game::ConstantDefaults& defaults = game::Constant::defaults;
    std::string deviceLanguage;
    if (answers.deviceLocales && !answers.test && !answers.channel && !answers.age && !answers.reward) {
        deviceLanguage = game::Language::Match(*answers.deviceLocales);
        defaults.isTest = false;
        defaults.sChannel = deviceLanguage == "zh" ? "none" : "overseas";
        defaults.nAge = kGameAgeRating;
        // No advertising network on a desktop or in a page: no rewarded videos to offer.
        defaults.bReward = false;
    }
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
    config.language = deviceLanguage;
    if (!deviceLanguage.empty()) game::Language::FollowDevice(deviceLanguage);
    config.keepPhoto = answers.keepPhoto;
    game::Constant::SetHost(std::make_shared<game::DesktopHost>(config));
}

void RunStartupHook() { game::Health::Initialize(); }

}  // namespace content
