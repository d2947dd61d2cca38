// Script files: the lines the README calls errors are refused with the line's number and one
// readable reason; good lines keep their meaning.
#include "app/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/UIGraphics.h"
#include "engine/scene/GameObject.h"
#include "harness/Harness.h"

namespace {

// Returns an empty string when the text parses, so a bad line that is wrongly accepted fails the
// caller's checks on the message instead of passing unnoticed.
std::string ErrorOf(const std::string& text) {
    std::string error;
    auto actions = app::ParseScriptText(text, "s.txt", error);
    return actions ? "" : error;
}

TEST(Script, BadLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* line;
        const char* reason;  // a part of the message
    };
    // Hex, inf and nan are here because the standard C number parsers accept them, while a script
    // must not. The huge values check that finite numbers are limited as well. After a path, a
    // last word that reads as a number counts as the duration, so 'inf' there is a bad duration
    // and not part of the path.
    const Case cases[] = {
        {"0x1 up", "expected a time in seconds first, got '0x1'"},
        {"inf up", "expected a time"},
        {"nan up", "expected a time"},
        {"-1 up", "expected a time"},
        {"1 down 5", "down needs X Y as two numbers, got '5'"},
        {"1 down nan 5", "down needs X Y as two numbers"},
        {"1 down 5 nan", "down needs X Y as two numbers"},
        {"1 down 1 2 3", "down needs X Y as two numbers, got '1 2 3'"},
        {"1 down 0x10 5", "down needs X Y"},
        {"1 down 64088888888888888888888888888888888888888888 0", "down needs X Y"},
        {"1 move 5 -1e7", "move needs X Y"},
        {"1 move 5", "move needs X Y [SECONDS]"},
        {"1 move 1 2 3 4", "move needs X Y [SECONDS]"},
        {"1 move 1 2 1e9", "move: bad duration '1e9'"},
        {"1 move 1 2 -1", "move: bad duration '-1'"},
        {"1 move 1 2 nan", "move: bad duration 'nan'"},
        {"1 move Canvas/Menu/PlayButton 1e12", "move: bad duration '1e12'"},
        {"1 move Canvas/Menu/PlayButton inf", "move: bad duration 'inf'"},
        {"1 key home", "only 'key back' is known"},
        {"1 up now", "up takes nothing more"},
        {"1 clock \"2026-13-01 00:00:00\"", "clock:"},
        {"1 jump", "unknown action 'jump'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line comes third, after a valid action and a comment, so the expected number 3
        // also proves that comment lines are counted. The first action is at 0.5, before the times
        // of 1 in the table, so the rule on time order does not hide the reason under test.
        const std::string error = ErrorOf(std::string("0.5 up\n# a comment\n") + c.line + "\n");
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix check.
        EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Times may not run backwards from one line to the next.
    EXPECT_NE(ErrorOf("1 up\n0.5 up\n").find("earlier than the line before"), std::string::npos);
}

TEST(Script, ANulByteIsReportedWithTheLineAndItsPrintablePart) {
    // The explicit length is needed because a string built from a plain literal would end at the
    // NUL. The count is 5 for the first line with its break, 14 for '2 press Canvas', 1 for the
    // NUL and 5 for '/Menu', which makes 25 and leaves out the final line break.
    const std::string error = ErrorOf(std::string("1 up\n2 press Canvas\0/Menu\n", 25));
    EXPECT_EQ(error, "s.txt:2: a NUL byte after '2 press Canvas'");
    // Other control bytes in a message are written out, so the message stays one line.
    const std::string escaped = ErrorOf("1 jump\x1b[31m\n");
    // The doubled backslash stands for one real backslash: the message holds four visible
    // characters in place of the single escape byte.
    EXPECT_EQ(escaped, "s.txt:1: unknown action 'jump\\x1b[31m'");
}

TEST(Script, GoodLinesKeepTheirMeaning) {
    std::string error;
    auto actions = app::ParseScriptText(
        "1 down 640 360\n"
        "1.5 move 900 400 0.5\n"
        "2 move Canvas/Menu/PlayButton 0.25\n"
        "2.5 move Canvas/Menu/Play Button\n"
        "3 down Canvas/Menu/PlayButton\n"
        "3.5 up\n"
        "4 move -10 .5\n"
        "1e1 key back\n"
        "11 clock \"2026-12-23 09:00:00\" # set the date\n",
        "s.txt", error);
    // These two checks must stop the test, since the lines below dereference the result and index
    // it up to 8.
    ASSERT_TRUE(actions) << error;
    ASSERT_EQ(actions->size(), 9u);
    const auto& a = *actions;
    EXPECT_EQ(a[0].kind, app::Action::DownAt);
    EXPECT_EQ(a[0].point, (engine::Vec2{640, 360}));
    EXPECT_EQ(a[1].kind, app::Action::MoveAt);
    EXPECT_DOUBLE_EQ(a[1].seconds, 0.5);
    EXPECT_EQ(a[2].kind, app::Action::MovePath);
    EXPECT_EQ(a[2].text, "Canvas/Menu/PlayButton");
    EXPECT_DOUBLE_EQ(a[2].seconds, 0.25);
    // 'Button' is not a number, so it stays part of the path, space included, and the line has no
    // duration.
    EXPECT_EQ(a[3].text, "Canvas/Menu/Play Button");
    EXPECT_EQ(a[4].kind, app::Action::DownPath);
    // A minus sign and a missing leading zero are both valid in coordinates.
    EXPECT_EQ(a[6].point, (engine::Vec2{-10, 0.5f}));
    // An exponent is allowed in a time: 1e1 is 10, which also keeps the order between 4 and 11.
    EXPECT_DOUBLE_EQ(a[7].time, 10);
    // The quotes and the trailing comment are not part of the stored text.
    EXPECT_EQ(a[8].text, "2026-12-23 09:00:00");
}

TEST(Script, AFolderIsNotAScript) {
    // The process id keeps test runs that share a temporary folder from using the same directory.
    const std::string dir = ::testing::TempDir() + "/script_folder_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_FALSE(app::ParseScript(dir, error));
    // Errors about the file as a whole name the path without a line number.
    EXPECT_EQ(error, dir + ": is a folder, not a script file");
    EXPECT_FALSE(app::ParseScript(dir + "/missing.txt", error));
    EXPECT_EQ(error, dir + "/missing.txt: cannot be read");
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// "dump" shows what each Text says, on the object's one line, so a run can check a screen's
// words in each language.
TEST(ScriptDump, TextsAreShownInDoubleQuotesOnTheirLine) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::CreateUI("Panel", nullptr, {100, 100});
    auto* label = engine::GameObject::CreateUI("Label", root, {100, 40})->AddComponent<engine::Text>();
    // Holds a line break, double quotes and a backslash, the characters that would make a quoted,
    // one-line dump ambiguous if written as they are.
    label->text = "Time left \n00:09:05 \"ok\" \\";
    engine::GameObject::CreateUI("Empty", root, {10, 10})->AddComponent<engine::Text>();
    h.Frame();
    app::DumpSubtree("Panel");
    EXPECT_TRUE(h.LogContains("dump:   Label ")) << "one line per object";
    EXPECT_TRUE(h.LogContains("[Text \"Time left \\n00:09:05 \\\"ok\\\" \\\\\"]"));
    // An empty Text is still listed, so a missing word can be told from a missing component.
    EXPECT_TRUE(h.LogContains("[Text \"\"]"));
    // The time stands after the line break in the label, and it must turn up in the log exactly
    // once.
    EXPECT_EQ(h.LogCount("00:09:05"), 1);
}

}  // namespace
