// Power cuts at random writes and syncs of the store, as a disk without a battery loses them:
// after each restart the store opens, nothing is set aside, and no saved value is older than
// its last write that returned saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PowerLossVfs.h"
#include "engine/store/SettingsStore.h"

using engine::Log;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// A counter's value may be anything from its last saved write to its last tried one.
struct Counter {
    int saved = 0, tried = 0;
};

// A value that is set, not grown: the last saved one or any tried after it.
struct Setting {
    std::set<std::string> allowed{""};
};

long CutsToMake() {
    const char* text = std::getenv("VET_POWER_CUTS");
    return text ? std::atol(text) : 1500;
}

}  // namespace

TEST(SettingsStorePowerLoss, NoSavedValueGoesBackPastItsLastSyncedWrite) {
    const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                         ("vetclinic-power-loss-" + std::to_string(::getpid()));
    const std::string path = (dir / "settings.db").string();
    Log::ResetForTests();
    Log::SetSink([](const std::string&) {});
    engine::testing::PowerLossVfs vfs;
    std::mt19937 random(20270104);
    const long cuts = CutsToMake();
    long runs = 0, made = 0, torn = 0, wentBack = 0, setAside = 0, writes = 0;

    while (made < cuts) {
        ++runs;
        fs::remove_all(dir);
        fs::create_directories(dir);
        Counter stars, best;
        Setting day, leave;
        auto store = SettingsStore::Open(path);
        // Before the cut: a store with something in it, all saved.
        for (int i = 0; i < 3; ++i) store->AddInt("StarsNumber", 1);
        stars = {3, 3};
        vfs.Arm(1 + static_cast<long>(random() % 90), random());

        // Every write that returns while the store holds nothing back is on disk.
        auto settle = [&](Counter* counter, Setting* setting, const std::string& text) {
            const bool saved = !store->SavingHeld() && !vfs.PowerIsOff();
            if (counter && saved) counter->saved = counter->tried;
            if (setting) {
                if (saved) setting->allowed.clear();
                setting->allowed.insert(text);
            }
        };
        for (int op = 0; op < 40 && !vfs.PowerIsOff(); ++op) {
            ++writes;
            switch (random() % 10) {
                case 0:
                case 1:
                case 2:
                case 3:
                    store->AddInt("StarsNumber", 1);
                    ++stars.tried;
                    settle(&stars, nullptr, {});
                    break;
                case 4:
                case 5: {
                    const int score = static_cast<int>(random() % 200);
                    store->RaiseInt("BestScoreMemory", score);
                    best.tried = std::max(best.tried, score);
                    settle(&best, nullptr, {});
                    break;
                }
                case 6: {
                    const int d = 1 + static_cast<int>(random() % 7);
                    store->SetInt("LevelReward", d);
                    settle(nullptr, &day, std::to_string(d));
                    break;
                }
                case 7: {
                    const std::string when = "2026-12-" + std::to_string(10 + random() % 19) + " 10:00:00";
                    store->SetString("VremeQuit", when);
                    settle(nullptr, &leave, when);
                    break;
                }
                case 8:
                    store->Save();
                    break;
                default:
                    store.reset();  // the game closed and started again
                    store = SettingsStore::Open(path);
            }
        }
        store.reset();
        if (!vfs.PowerIsOff()) {
            vfs.Disarm();
            continue;  // the run ended before its cut
        }
        ++made;
        torn += vfs.Restart();

        auto again = SettingsStore::Open(path);
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".broken-") != std::string::npos) ++setAside;
        const int starsNow = again->GetInt("StarsNumber"), bestNow = again->GetInt("BestScoreMemory");
        const std::string dayNow = again->HasKey("LevelReward") ? std::to_string(again->GetInt("LevelReward")) : "";
        const std::string leaveNow = again->GetString("VremeQuit");
        const bool ok = starsNow >= stars.saved && starsNow <= stars.tried && bestNow >= best.saved &&
                        bestNow <= best.tried && day.allowed.count(dayNow) && leave.allowed.count(leaveNow);
        if (!ok) {
            ++wentBack;
            ADD_FAILURE() << "after cut " << made << ": stars " << starsNow << " (saved " << stars.saved << ", tried "
                          << stars.tried << "), best " << bestNow << " (saved " << best.saved << "), day '" << dayNow
                          << "', leave '" << leaveNow << "'";
        }
        // And the store writes again after the restart.
        again->AddInt("StarsNumber", 1);
        EXPECT_FALSE(again->SavingHeld());
    }
    fs::remove_all(dir);
    Log::ResetForTests();
    std::printf(
        "power loss: %ld runs, %ld writes, %ld power cuts, %ld unsynced writes dropped or torn, "
        "%ld stores set aside, %ld values gone back\n",
        runs, writes, made, torn, setAside, wentBack);
    EXPECT_EQ(setAside, 0) << "a power cut must never leave a store that cannot be read";
    EXPECT_EQ(wentBack, 0);
    EXPECT_GT(torn, 0) << "the cuts must have dropped or torn some writes, or they tested nothing";
}

// One I/O error at a random write or sync (a full disk for a moment, a failing sector): the
// write it hit is kept in memory and tried again, so after the game quits every value is the
// last one written. Nothing is lost and nothing is set aside.
TEST(SettingsStoreIoErrors, AFailedWriteIsSavedLaterAndNothingIsLost) {
    const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                         ("vetclinic-io-errors-" + std::to_string(::getpid()));
    const std::string path = (dir / "settings.db").string();
    Log::ResetForTests();
    Log::SetSink([](const std::string&) {});
    engine::testing::PowerLossVfs vfs;
    std::mt19937 random(404);
    const long runsToMake = CutsToMake() / 2;
    long runs = 0, held = 0, lost = 0, setAside = 0;
    double now = 0;
    for (; runs < runsToMake; ++runs) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        vfs.FailOnce(1 + static_cast<long>(random() % 60));
        int stars = 0, best = 0, day = 0;
        std::string leave;
        auto store = SettingsStore::Open(path);
        bool wasHeld = false;
        for (int op = 0; op < 30; ++op) {
            switch (random() % 6) {
                case 0:
                case 1:
                    store->AddInt("StarsNumber", 1);
                    ++stars;
                    break;
                case 2: {
                    const int score = static_cast<int>(random() % 200);
                    store->RaiseInt("ArcadeBestMemory", score);
                    best = std::max(best, score);
                    break;
                }
                case 3:
                    day = 1 + static_cast<int>(random() % 7);
                    store->SetInt("LevelReward", day);
                    break;
                case 4:
                    leave = "2026-12-" + std::to_string(10 + random() % 19) + " 10:00:00";
                    store->SetString("VremeQuit", leave);
                    break;
                default:
                    now += 1.0;
                    store->Tick(now);  // a frame, a second later
            }
            wasHeld = wasHeld || store->SavingHeld();
        }
        store->Save();  // the quit
        held += wasHeld;
        store.reset();
        vfs.Disarm();
        auto again = SettingsStore::Open(path);
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".broken-") != std::string::npos) ++setAside;
        const bool kept = again->GetInt("StarsNumber") == stars && again->GetInt("ArcadeBestMemory") == best &&
                          again->GetInt("LevelReward") == day && again->GetString("VremeQuit") == leave;
        if (!kept) {
            ++lost;
            ADD_FAILURE() << "run " << runs << ": stars " << again->GetInt("StarsNumber") << " of " << stars
                          << ", best " << again->GetInt("ArcadeBestMemory") << " of " << best;
        }
    }
    fs::remove_all(dir);
    Log::ResetForTests();
    std::printf(
        "io errors: %ld runs, %ld errors injected, %ld runs held writes in memory, %ld stores set aside, "
        "%ld runs lost a value\n",
        runs, vfs.ErrorsInjected(), held, setAside, lost);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(setAside, 0);
    EXPECT_GT(held, 0) << "some errors must have hit a write, or this tested nothing";
}
