// The command line: numbers are plain decimal text, and a bad value is one line naming it.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Success gives an empty string, so comparing the result with a full message also proves that the
// parse was refused.
std::string ErrorOf(std::vector<std::string> args) {
    std::string error;
    return app::ParseCommandLine(args, error) ? "" : error;
}

TEST(CommandLine, NumbersAreDecimalText) {
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds", "0x10"}, {"--seconds", " 5"}, {"--seconds", "5 "}, {"--seconds", "nan"},
        {"--seconds", "inf"},  {"--seconds", "-1"}, {"--seconds", ""},   {"--screenshot", "0x2:a.png"},
        {"--seed", " 3"},      {"--seed", "-3"},    {"--age", "201"},    {"--screenshot", " 2:a.png"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + " '" + args[1] + "'");
        const std::string error = ErrorOf(args);
        // With a start position of 0, rfind can match only at the front, so this is a "starts
        // with" test; the hint after the value is left open.
        EXPECT_EQ(error.rfind("bad value for " + args[0] + ": '" + args[1] + "'", 0), 0u) << error;
    }
    std::string error;
    auto o = app::ParseCommandLine({"--seconds", "16", "--screenshot", "2.5:a.png", "--seed", "7"}, error);
    // The fatal check must come first, because the lines below dereference the result and its
    // optional fields.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seconds, 16);
    EXPECT_EQ(o->screenshots[0].time, 2.5);
    EXPECT_EQ(*o->seed, 7u);
}

TEST(CommandLine, ControlBytesInAnErrorAreWrittenOut) {
    // The newline byte 0x0a comes back as four visible characters, which keeps the message on one
    // line.
    EXPECT_EQ(ErrorOf({"--seconds", "5\n6"}), "bad value for --seconds: '5\\x0a6' (expected a number of seconds >= 0)");
    EXPECT_EQ(ErrorOf({"--x\x1b[2J"}), "unknown option --x\\x1b[2J (see --help)");
}

TEST(CommandLine, LogLevel) {
    std::string error;
    // No arguments at all is a valid command line and leaves the level at Info.
    auto o = app::ParseCommandLine({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->logLevel, engine::LogLevel::Info);
    o = app::ParseCommandLine({"--log-level", "error"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->logLevel, engine::LogLevel::Error);
    EXPECT_EQ(ErrorOf({"--log-level", "loud"}), "bad value for --log-level: 'loud' (expected error, info or debug)");
    EXPECT_EQ(ErrorOf({"--log-level"}), "option --log-level needs a value");
}

}  // namespace
