// The grown-up is told once a session, on screen and in the log, when progress waits in memory.
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Services.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/GameTest.h"
#include "game/host/HostOverlay.h"
#include "game/state/SavingNotice.h"
#include "game/text/Texts.h"

using namespace engine;

// Runs the notice check first against a store that saves, then against one that cannot, in a scene
// holding a single bare object. The quiet case comes first because the log is never cleared
// between the two.
struct SavingNoticeTest : gametest::GameTest {
    void SetUp() override {
        SceneManager::Register(
            "Menu", [](Scene&) { GameObject::Create("Menu"); }, 0);
    }
};

TEST_F(SavingNoticeTest, ShownOnceWhenWritesWaitAndNeverWhenTheyLand) {
    h.Boot("Menu");
    game::SavingNotice::Check();
    h.Advance(0.1);
    EXPECT_FALSE(h.LogContains("notice: progress cannot be saved right now")) << "a store that saves says nothing";
    EXPECT_FALSE(game::HostOverlay::Get()->toastShown());

    // A store whose folder is gone: its writes wait in memory.
    const auto missing = std::filesystem::temp_directory_path() / ("vetclinic-notice-" + std::to_string(::getpid())) /
                         "no-folder" / "settings.db";
    Services::SetStore(SettingsStore::Open(missing.string()));
    // There must be a write to hold back; the assertion below proves it is waiting, so the later
    // checks test the notice and not a healthy store.
    PlayerPrefs::AddInt("StarsNumber", 1);
    ASSERT_TRUE(Services::Store().SavingHeld());
    // Three checks over three frames: a notice repeated on each call would log three lines, not
    // one.
    for (int frame = 0; frame < 3; ++frame) {
        game::SavingNotice::Check();
        h.Advance(1.0 / 60);
    }
    int lines = 0;
    for (const auto& line : h.Log()) lines += line == "notice: progress cannot be saved right now";
    EXPECT_EQ(lines, 1);
    game::HostOverlay* overlay = game::HostOverlay::Get();
    ASSERT_TRUE(overlay->toastShown());
    EXPECT_EQ(overlay->toastText(), game::Tr(game::TextId::SavingPaused));
    // The store is shared by the whole process, so later tests get a working one.
    Services::SetStore(SettingsStore::OpenInMemory());
}
