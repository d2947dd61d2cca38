// A phone starts the game again in the same process: a second session must start as the
// first one did, whatever the first left in the process's statics.
#include "app/Session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/store/SettingsStore.h"

namespace {

struct SessionRun {
    std::vector<std::string> log;
    std::vector<std::string> store;
    int exitCode = -1;
};

// One whole session on a fresh store, as the desktop's main steps it.
SessionRun PlaySession(const std::string& storePath, std::vector<std::string> args) {
    std::filesystem::remove(storePath);
    SessionRun run;
    engine::Log::SetSink([&run](const std::string& line) { run.log.push_back(line); });
    int exitCode = 0;
    {
        args.insert(args.end(), {"--headless", "--store", storePath});
        auto session = app::Session::Start(args, exitCode);
        EXPECT_NE(session, nullptr) << "exit " << exitCode;
        if (session) {
            while (session->Step()) {
            }
            run.exitCode = session->Finish();
        }
    }
    for (const auto& e : engine::Services::Store().All()) run.store.push_back(e.DumpLine());
    engine::Log::SetSink(nullptr);
    return run;
}

TEST(Session, ALaterSessionInOneProcessStartsAsTheFirstDid) {
    const std::string dir = ::testing::TempDir();
    const std::vector<std::string> firstPatient = {
        "--seed", "3", "--seconds", "34", "--script", std::string(VET_EXAMPLES_DIR) + "/first-patient.txt"};
    const SessionRun first = PlaySession(dir + "/session-first.db", firstPatient);
    // A session between them as another channel's host, on a set clock, with a prepared save:
    // none of it may reach the next session.
    PlaySession(dir + "/session-between.db",
                {"--seed", "5", "--seconds", "30", "--channel", "oppo", "--age", "12", "--clock", "2026-12-31 20:00:00",
                 "--set", "StarsNumber=24", "--script", std::string(VET_EXAMPLES_DIR) + "/channel-buttons.txt"});
    const SessionRun second = PlaySession(dir + "/session-second.db", firstPatient);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(second.exitCode, 0);
    // The first run really played: it cured its patient and saved its star.
    bool starSaved = false;
    for (const std::string& line : first.store)
        starSaved |= line.rfind("StarsNumber", 0) == 0 && line != "StarsNumber int 0";
    EXPECT_TRUE(starSaved) << "the first session earned no star; the comparison would prove little";
    EXPECT_EQ(second.log, first.log);
    // VremeQuit is the leaving time on the wall clock; every other value is the game's own.
    auto withoutWallClock = [](std::vector<std::string> lines) {
        std::erase_if(lines, [](const std::string& l) { return l.rfind("VremeQuit", 0) == 0; });
        return lines;
    };
    EXPECT_EQ(withoutWallClock(second.store), withoutWallClock(first.store));
}

}  // namespace
