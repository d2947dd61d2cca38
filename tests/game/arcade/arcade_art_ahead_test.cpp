// The arcade's pictures are made ahead of the screens that show them: the selection's while
// the main menu is up, and every game's (with its game-over pop-up) while the selection is.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/ScenePreparation.h"
#include "engine/scene/Runtime.h"
#include "game/GameHarness.h"
#include "game/state/SceneFlow.h"
#include "render/RenderTarget.h"

namespace {

using gametest::GameHarness;

// What a window's frame would make ahead now: the scenes prepared after one preparing step.
std::vector<std::string> PreparedNow(engine::SurfaceTarget& target) {
    engine::ScenePreparation& preparation = engine::ScenePreparation::Of(engine::Runtime::Current());
    preparation.Step(engine::Runtime::Current(), target.Canvas(), 1000.0);
    // Every picture asked for is finished here, so none is left on a worker thread.
    for (int i = 0; i < 2000 && target.Canvas().PreparingCount() > 0; ++i) {
        target.Canvas().UploadPrepared(50.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return preparation.Prepared();
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ArcadeArtAhead, TheMainMenuPreparesTheSelectionAndTheSelectionEveryGame) {
    auto target = engine::SurfaceTarget::Create();
    ASSERT_TRUE(target);
    GameHarness h;
    h.BootFresh();
    ASSERT_TRUE(h.RunUntilScene(game::kMainScene, 10));
    h.Frame();
    EXPECT_TRUE(Has(PreparedNow(*target), game::kMiniGameSelectScene));

    ASSERT_TRUE(game::LoadSceneLogged(game::kMiniGameSelectScene));
    ASSERT_TRUE(h.RunUntilScene(game::kMiniGameSelectScene, 1));
    h.Frame();
    const std::vector<std::string> prepared = PreparedNow(*target);
    for (const char* scene : {game::kMemoryGameScene, game::kWhackAMoleScene, game::kMatchItScene, game::kSplitItScene})
        EXPECT_TRUE(Has(prepared, scene)) << scene;
    EXPECT_FALSE(Has(prepared, game::kMiniGameSelectScene)) << "the open scene has used its preparation";
}

}  // namespace
