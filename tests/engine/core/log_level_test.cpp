// The log's levels: a quieter level drops the more talkative lines from the output,
// while the capture used by tests still sees every line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct LogLevelTest : ::testing::Test {
    std::vector<std::string> written;
    void SetUp() override {
        engine::Log::ResetForTests();
        // The sink captures the fixture and appends to written. TearDown has to remove it, or a
        // later log line would call into a destroyed fixture.
        engine::Log::SetSink([this](const std::string& line) { written.push_back(line); });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        // The level is shared by the whole process, so a test that changed it must not leave it
        // for the next one.
        engine::Log::SetLevel(engine::LogLevel::Info);
    }
    void WriteOneOfEach() {
        engine::Log::Error("e");
        engine::Log::Write("i");
        engine::Log::Debug("d");
    }
};

TEST_F(LogLevelTest, EachLevelWritesItsOwnLinesAndTheQuieterOnes) {
    // Expected lines follow the order in WriteOneOfEach. Info, for example, lets "e" and "i"
    // through and drops only "d".
    const struct {
        engine::LogLevel level;
        std::vector<std::string> expected;
    } cases[] = {
        {engine::LogLevel::Error, {"e"}},
        {engine::LogLevel::Info, {"e", "i"}},
        {engine::LogLevel::Debug, {"e", "i", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The sink only appends, so without this each case would also see the lines of the case
        // before.
        written.clear();
        engine::Log::SetLevel(c.level);
        WriteOneOfEach();
        EXPECT_EQ(written, c.expected);
    }
}

TEST_F(LogLevelTest, InfoIsTheDefaultAndCaptureKeepsFilteredLines) {
    EXPECT_EQ(engine::Log::Level(), engine::LogLevel::Info);
    // At Error the sink gets one line of three, so finding "i" and "d" below shows that capture
    // happens ahead of the filter.
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Log::StartCapture();
    WriteOneOfEach();
    engine::Log::StopCapture();
    EXPECT_EQ(written, std::vector<std::string>{"e"});
    EXPECT_TRUE(engine::Log::Contains("d"));
    EXPECT_TRUE(engine::Log::Contains("i"));
    // Captured lines outlast StopCapture, as the checks above rely on, so they are dropped
    // explicitly.
    engine::Log::ClearCaptured();
}

TEST(LogLevelNames, OnlyTheThreeNamesParse) {
    EXPECT_EQ(engine::Log::ParseLevel("error"), engine::LogLevel::Error);
    EXPECT_EQ(engine::Log::ParseLevel("info"), engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::ParseLevel("debug"), engine::LogLevel::Debug);
    // Matching is exact: a capital letter, a trailing space or an unknown word is refused, not
    // corrected.
    for (const char* bad : {"", "Info", "warn", "debug "}) EXPECT_FALSE(engine::Log::ParseLevel(bad)) << bad;
}

}  // namespace
