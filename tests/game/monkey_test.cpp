// The monkey over every registered scene: seeded random taps, drags, back keys and pauses aimed
// at each screen's own buttons and pieces. A session fails on a crash or a sanitizer report (the
// test build has both), on an error line in the log, or when it leaves a treatment level whose
// patient the level controller can no longer cure.
#include "app/Monkey.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "GameHarness.h"
#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/state/GlobalVariables.h"
#include "game/state/MenuManager.h"
#include "game/state/SceneFlow.h"
#include "game/treatment/LevelManager.h"

using game::GlobalVariables;
using game::LevelManager;

namespace {

// Lines the engine and the game write when something went wrong.
const std::regex kErrorLine(
    "cannot |can't |could not |couldn't |no scene named|unknown error|not a readable|no sound file|no art listed|"
    "no sounds listed",
    std::regex::icase);

std::string FirstErrorLine(const std::vector<std::string>& log) {
    for (const std::string& line : log)
        if (std::regex_search(line, kErrorLine)) return line;
    return {};
}

// Run in a child process, so the session itself is left as it was: lets go of everything,
// closes what is open, and has the controller finish the patient's missions one by one. The
// patient must end cured, and the high five must give its star. 0 when it does, else the step
// that failed.
int CureInChild(gametest::GameHarness& h) {
    h.Up();
    h.Resume();
    h.Advance(3);
    for (int i = 0; i < 3 && h.Menus() && h.Menus()->popupOpened; ++i) {
        h.BackKey();
        h.Advance(1);
    }
    LevelManager* lm = LevelManager::levelManager.get();
    if (!lm || h.SceneName() != game::kLevelScene) return 0;  // the back key left the level: nothing to cure
    if (!lm->InTreatment()) {
        lm->SetCurrentLevel();
        h.Advance(1);
    }
    if (!lm->InTreatment()) return 10;
    const int stars = GlobalVariables::numberOfStars;
    const int mark = static_cast<int>(h.Log().size());
    // A patient the session has cured already only waits for its high five.
    for (int round = 0; round < 20 && !lm->Cured() && h.LogIndex("All items used!", mark) < 0; ++round) {
        lm->FinishedUsingItem();
        h.Advance(3);
    }
    if (!lm->Cured() && h.LogIndex("All items used!", mark) < 0) return 11;
    lm->HighFivePressed();
    if (!h.RunUntil([&] { return !lm->InTreatment(); }, 30)) return 12;
    if (GlobalVariables::numberOfStars != engine::SaturatingAdd(stars, 1)) return 13;
    return 0;
}

// Empty when the level's patient can still be cured (or the session is not in a level).
std::string CureProblem(gametest::GameHarness& h) {
    if (h.SceneName() != game::kLevelScene || !LevelManager::levelManager) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) _exit(CureInChild(h));
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "waitpid failed";
    if (!WIFEXITED(status)) return "the cure crashed";
    if (WEXITSTATUS(status) != 0)
        return "the patient can no longer be cured (step " + std::to_string(WEXITSTATUS(status)) + ")";
    return {};
}

// One session: the game started as the app starts, taken to `scene`, then `events` events.
void Session(const std::string& scene, std::uint64_t seed, int events) {
    const std::string where = scene + " seed " + std::to_string(seed);
    SCOPED_TRACE(where);
    gametest::GameHarness h(seed);
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene(game::kMainScene, 15));
    if (scene != game::kMainScene) {
        engine::SceneManager::LoadScene(scene);
        h.Advance(2);
    }
    app::Monkey monkey(seed, events, h.runtime());
    int frames = 0;
    while (!monkey.done() && frames < events * 400) {
        monkey.BeforeFrame();
        h.Frame();
        ++frames;
        if (frames % 1500 == 0) {
            EXPECT_EQ(CureProblem(h), "") << "frame " << frames;
        }
    }
    EXPECT_TRUE(monkey.done());
    EXPECT_EQ(CureProblem(h), "") << "at the end";
    EXPECT_EQ(FirstErrorLine(h.Log()), "");
}

// Every registered scene but the start-up ones, which the session passes through anyway.
std::vector<std::string> ScenesToPlay() {
    gametest::GameHarness h(1);
    std::vector<std::string> names;
    for (const auto& entry : h.runtime().RegisteredScenes())
        if (entry.name != game::kHealthScene && entry.name != game::kSplashScene && entry.name != game::kLoadingScene)
            names.push_back(entry.name);
    return names;
}

// The check itself sees a level that cannot finish: a patient whose missions were lost.
TEST(Monkey, TheCureCheckSeesAStuckLevel) {
    gametest::GameHarness h(5);
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene(game::kMainScene, 15));
    engine::SceneManager::LoadScene(game::kLevelScene);
    h.Advance(2);
    ASSERT_TRUE(LevelManager::levelManager);
    EXPECT_EQ(CureProblem(h), "");
    LevelManager::levelManager->SetCurrentLevel();
    h.Advance(1);
    LevelManager::levelManager->missionItems.clear();
    EXPECT_EQ(CureProblem(h), "the patient can no longer be cured (step 11)");
}

class MonkeyOnScene : public ::testing::TestWithParam<std::string> {};

// Each scene gets a session of its own (the suite runs them side by side).
TEST_P(MonkeyOnScene, PlaysWithoutFault) {
    const std::uint64_t seed = std::hash<std::string>()(GetParam()) % 1000;
    Session(GetParam(), seed, 60);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyOnScene, ::testing::ValuesIn(ScenesToPlay()),
                         [](const ::testing::TestParamInfo<std::string>& scene) { return scene.param; });

// The treatment level, with its items and mini-games, at more length.
TEST(Monkey, TheTreatmentLevelAtLength) { Session(game::kLevelScene, 101, 300); }
TEST(Monkey, TheTreatmentLevelAtLengthAgain) { Session(game::kLevelScene, 102, 300); }

}  // namespace
