/*
 * Checks the settings store from two sides: through its own calls, and through the SQLite file
 * beneath them, which helpers here read, patch byte by byte or change with SQL over a second
 * connection. A typical file test fills a store, closes it, damages or blocks the file, then opens
 * it again and compares the values, the captured log lines and the names left in the folder.
 * Closing first matters, since SQLite folds its write-ahead log into the main file when the last
 * connection closes, and only then do the file's bytes hold everything. Tests that need a process
 * to die or run out of disk fork a child; it answers with its exit code, a signal or a pipe,
 * because a failed check inside it would not reach the parent's test result.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

using engine::Log;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own and a running log capture. The test's name and the process
// id are both in the folder's name, so test processes running side by side do not touch each
// other's files. Capture starts before the test body, so what the very first Open reports is
// counted too.
class SettingsStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir =
            fs::path(::testing::TempDir()) / ("settings_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        // A killed earlier run with the same process id may have left this folder behind; its
        // files would turn up in the checks on file names.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
        Log::ResetForTests();
        Log::StartCapture();
    }
    void TearDown() override {
        // Captured lines are cleared as well as stopped, because the tests without this fixture
        // also expect an empty capture. The stores are locals of the test body and closed by now,
        // so the folder can go.
        Log::StopCapture();
        Log::ClearCaptured();
        fs::remove_all(dir);
    }

    // Full paths of the files whose name begins with the prefix, in whatever order the folder
    // lists them. The match is on the beginning, so "settings.db.broken" finds a set-aside main
    // file and also its -wal and -shm: three entries for one breakage.
    std::vector<std::string> FilesNamed(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }

    fs::path dir;
    std::string path;
};

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// string, the same as an empty file, so callers that need the difference check the size or use
// fs::exists.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is closed when the function returns, so the next open, by
// SQLite or by ReadFile, sees all the bytes.
void WriteFile(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file through a connection of its own, as another program would.
void RawExec(const std::string& file, const char* sql) {
    // A failed ASSERT leaves just this function; the calling test goes on. The connection is
    // closed at the end so that no lock stays on the file and, with no store open, the change ends
    // up in the main file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Stays null when the SQL succeeds; sqlite3_free takes a null pointer, so both outcomes share
    // the same clean-up.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Returns "ok" for a file whose pages are sound, otherwise SQLite's findings run together without
// a separator, or the error that stopped the check. The open flags leave out SQLITE_OPEN_CREATE on
// purpose: with it, a missing file would be created empty and pass as "ok".
std::string QuickCheck(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when the open fails, and it must be closed
        // all the same.
        sqlite3_close(db);
        return "cannot open";
    }
    std::string result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
        result = sqlite3_errmsg(db);
    }
    // After a failed prepare the statement is still null, which sqlite3_finalize accepts.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Compares the bytes because == is too lenient for a round trip: it calls -0.f and 0.f equal, so a
// lost sign would go unseen.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// "k12": built by appending, which also keeps GCC 12's false -Wrestrict report on
// `"k" + std::to_string(i)` away at -O2.
std::string Numbered(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

// Entry i of the killed writer: the three types in turn, strings of varying length.
std::string NumberedString(int i) {
    // Entry 5 is "value-5" followed by five x, entry 200 has none again. The number at the front
    // keeps entries distinct even where the padding has the same length.
    return Numbered("value-", i) + std::string(static_cast<std::size_t>(i % 200), 'x');
}
// Everything is computed from i alone, so the parent process can check what a killed child wrote
// without being told the values. Entry 3 is the int 18, entry 4 the float 1.0, entry 5 a string.
// Quarters of these small numbers are exact in a float, which lets the reader compare with ==.
void WriteNumbered(SettingsStore& s, int i) {
    const std::string key = Numbered("k", i);
    if (i % 3 == 0) s.SetInt(key, i * 7 - 3);
    if (i % 3 == 1) s.SetFloat(key, static_cast<float>(i) * 0.25f);
    if (i % 3 == 2) s.SetString(key, NumberedString(i));
}
// Each default is a value WriteNumbered does not produce (INT_MIN, -1, the empty string), so a
// missing key fails the comparison instead of passing by chance. The formulas must stay the same
// as in WriteNumbered.
bool ReadsBackNumbered(SettingsStore& s, int i) {
    const std::string key = Numbered("k", i);
    if (i % 3 == 0) return s.GetInt(key, INT_MIN) == i * 7 - 3;
    if (i % 3 == 1) return s.GetFloat(key, -1.f) == static_cast<float>(i) * 0.25f;
    return s.GetString(key) == NumberedString(i);
}

}  // namespace

TEST(SettingsStore, DefaultsTypesAndOverwrite) {
    auto s = SettingsStore::OpenInMemory();
    EXPECT_FALSE(s->IsPersistent());
    EXPECT_EQ(s->GetInt("absent"), 0);
    EXPECT_EQ(s->GetInt("absent", 7), 7);
    EXPECT_EQ(s->GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(s->GetString("absent"), "");
    EXPECT_EQ(s->GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(s->HasKey("absent"));

    s->SetInt("coins", 42);
    s->SetFloat("volume", 0.75f);
    s->SetString("name", "Mia");
    EXPECT_EQ(s->GetInt("coins", -1), 42);
    EXPECT_EQ(s->GetFloat("volume", -1), 0.75f);
    EXPECT_EQ(s->GetString("name", "?"), "Mia");

    // Neither reading absent keys nor a first write is worth a log line. The check comes before
    // the reads with a wrong type below, which do log.
    EXPECT_TRUE(Log::Captured().empty());
    s->SetInt("coins", 43);
    EXPECT_EQ(s->GetInt("coins"), 43);
    s->SetFloat("volume", 0.5f);  // same type, readable old value: nothing to report
    EXPECT_TRUE(Log::Captured().empty());

    // Read as another type: the default when it is not that type's value, while the key exists.
    EXPECT_EQ(s->GetString("coins", "d"), "d");
    // 0.75 has a fraction and "Mia" is no number, so both reads fall back to the default instead
    // of rounding or giving 0.
    EXPECT_EQ(s->GetInt("volume", -1), -1);
    EXPECT_EQ(s->GetInt("name", -1), -1);
    EXPECT_TRUE(s->HasKey("coins") && s->HasKey("volume") && s->HasKey("name"));

    s->SetString("coins", "many");  // a new type replaces value and type
    EXPECT_EQ(s->GetInt("coins", -1), -1);
    EXPECT_EQ(s->GetString("coins"), "many");
    // "coins" was written three times and changed its type once, yet it is still one entry beside
    // "volume" and "name".
    EXPECT_EQ(s->All().size(), 3u);
}

// A number saved with another type (by hand or by another tool) reads as that number, and a
// value the game cannot read is never overwritten without its old value in the log.
TEST_F(SettingsStoreFile, NumbersSavedAsAnotherTypeReadAsThoseNumbers) {
    // One saved value and what both number reads must make of it. `logged` is a piece of the first
    // captured line; a null there would mean that nothing may be logged.
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> save;
        int asInt;      // INT_MIN: not readable as an int (the default comes back)
        float asFloat;  // NaN: not readable as a float
        const char* logged;
    };
    // Serves as the default passed to GetFloat and as the mark for "not readable". No saved value
    // in the table reads as NaN, so getting one back can only be the default.
    const float no = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"text 37", [](SettingsStore& s) { s.SetString("StarsNumber", "37"); }, 37, 37.f,
         "the string \"37\"; read as the int 37"},
        {"float 37", [](SettingsStore& s) { s.SetFloat("StarsNumber", 37.f); }, 37, 37.f,
         "the float 37; read as the int 37"},
        {"text -4", [](SettingsStore& s) { s.SetString("StarsNumber", "-4"); }, -4, -4.f, "read as the int -4"},
        {"int 3", [](SettingsStore& s) { s.SetInt("StarsNumber", 3); }, 3, 3.f, "the int 3; read as the float 3"},
        {"text 0.5", [](SettingsStore& s) { s.SetString("StarsNumber", "0.5"); }, INT_MIN, 0.5f,
         "which is not a whole number"},
        {"float 2.5", [](SettingsStore& s) { s.SetFloat("StarsNumber", 2.5f); }, INT_MIN, 2.5f,
         "which is not a whole number"},
        {"text abc", [](SettingsStore& s) { s.SetString("StarsNumber", "abc"); }, INT_MIN, no,
         "the string \"abc\", which is not"},
        {"text 0x10", [](SettingsStore& s) { s.SetString("StarsNumber", "0x10"); }, INT_MIN, no, "which is not"},
        {"text ' 5'", [](SettingsStore& s) { s.SetString("StarsNumber", " 5"); }, INT_MIN, no, "which is not"},
        {"text nan", [](SettingsStore& s) { s.SetString("StarsNumber", "nan"); }, INT_MIN, no, "which is not"},
        {"float 1e20", [](SettingsStore& s) { s.SetFloat("StarsNumber", 1e20f); }, INT_MAX, 1e20f,
         "read as the int 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::ClearCaptured();
        auto s = SettingsStore::OpenInMemory();
        c.save(*s);
        // The int read comes first, so its report is the first line. Only for the saved int 3 does
        // this read log nothing, and the first line then comes from the float read: "the int 3;
        // read as the float 3".
        EXPECT_EQ(s->GetInt("StarsNumber", INT_MIN), c.asInt);
        EXPECT_EQ(s->GetInt("StarsNumber", INT_MIN), c.asInt);  // the second read logs nothing more
        const float f = s->GetFloat("StarsNumber", no);
        // NaN compares unequal to itself, so EXPECT_EQ would fail even when the expected default
        // came back.
        if (std::isnan(c.asFloat))
            EXPECT_TRUE(std::isnan(f)) << f;
        else
            EXPECT_EQ(f, c.asFloat);
        if (!c.logged) {
            EXPECT_TRUE(Log::Captured().empty());
            continue;
        }
        ASSERT_FALSE(Log::Captured().empty());
        const std::string& first = Log::Captured()[0];
        EXPECT_EQ(first.rfind("settings: key 'StarsNumber' holds ", 0), 0u) << first;
        EXPECT_NE(first.find(c.logged), std::string::npos) << first;
        EXPECT_LE(Log::Captured().size(), 2u);  // at most one line for the int read, one for the float
    }

    // The next star is written over a value the game could not read: the old one is logged.
    auto s = SettingsStore::OpenInMemory();
    s->SetString("StarsNumber", "lots");
    Log::ClearCaptured();
    // The refused value has to reach the log before it is overwritten, since afterwards the file
    // no longer holds it. The exact text is compared because that line is then the one place where
    // "lots" can still be found.
    s->SetInt("StarsNumber", 1);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0],
              "settings: key 'StarsNumber' held the string \"lots\", which is not a whole number; it is replaced by "
              "the new int");
    EXPECT_EQ(s->GetInt("StarsNumber"), 1);
    // A readable text number is replaced without a second report.
    s->SetString("StarsNumber", "37");
    Log::ClearCaptured();
    // GetInt runs first and logs its line about the text 37; the write that follows replaces a
    // value that was readable, so it adds no line.
    s->SetInt("StarsNumber", s->GetInt("StarsNumber") + 1);
    EXPECT_EQ(s->GetInt("StarsNumber"), 38);
    EXPECT_EQ(Log::Captured().size(), 1u);  // only the "read as the int 37" line
}

// A file edited outside the game: an int column holding text, and an int beyond 32 bits.
TEST_F(SettingsStoreFile, HandEditedColumnsReadAsTheirNumbers) {
    // The temporary store creates the prefs table and is closed at the end of this statement,
    // before the raw connection comes in.
    SettingsStore::Open(path)->SetInt("seed", 1);
    // Type 0 is the int type. '12 stars' cannot be turned into a number, so SQLite keeps it as
    // text in the integer column and the read gives the default -7. 99999999999 fits SQLite's
    // 64-bit integers but not an int, and is read as the nearest one, 2147483647. Those two reads
    // are the two log lines expected below.
    RawExec(path,
            "INSERT INTO prefs(key, type, ivalue) VALUES('StarsNumber', 0, '12 stars'); "
            "INSERT INTO prefs(key, type, ivalue) VALUES('appStartedNumber', 0, 99999999999); "
            "INSERT INTO prefs(key, type, ivalue) VALUES('LevelReward', 0, 4.0);");
    auto s = SettingsStore::Open(path);
    EXPECT_EQ(s->GetInt("StarsNumber", -7), -7);
    EXPECT_EQ(s->GetInt("appStartedNumber"), INT_MAX);
    EXPECT_EQ(s->GetInt("LevelReward"), 4);  // the column's integer affinity made 4.0 an int already
    EXPECT_EQ(Log::Captured().size(), 2u);
}

TEST(SettingsStore, ValuesRoundTripExactly) {
    auto s = SettingsStore::OpenInMemory();
    // The default 12345 is not in the list, so a value that was not saved cannot pass for one that
    // was.
    for (int v : {INT_MIN, -1, 0, 1, INT_MAX}) {
        s->SetInt("i", v);
        EXPECT_EQ(s->GetInt("i", 12345), v);
    }
    // Chosen for where a conversion would show: 0.1f has no exact decimal form, -0.f can lose its
    // sign, 1e-45f is the smallest float above zero, and the infinities have no digits at all. A
    // detour through short decimal text would change some of them.
    for (float v : {0.1f, -0.f, 1e-45f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), 3.14159274f}) {
        s->SetFloat("f", v);
        EXPECT_TRUE(SameBits(s->GetFloat("f", 9.f), v)) << v;
    }
    // Tested apart from the others because SQLite turns a bound NaN into NULL. The read must still
    // give a NaN and not the default 9, but its exact bits are not part of the promise.
    s->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(s->GetFloat("f", 9.f)));
    // The explicit lengths keep the zero byte inside "a\0b"; built from a plain literal, the
    // string would end after the "a". The empty string must come back as a saved value and not as
    // "default", and bytes that are not valid UTF-8 must pass through unchanged.
    for (const std::string& v : {std::string(), std::string("a\0b", 3), std::string("Grüße 你好 🐶"),
                                 std::string(100000, 'z'), std::string("\xff\xfe not utf-8")}) {
        s->SetString("s", v);
        EXPECT_EQ(s->GetString("s", "default"), v);
    }
    // Five bytes that begin with a zero byte. If keys were cut at the first zero, this key and the
    // empty key below would be the same one, and the 6 would overwrite the 5.
    const std::string oddKey("\0k\ney", 5);
    s->SetInt(oddKey, 5);
    s->SetInt("", 6);
    EXPECT_EQ(s->GetInt(oddKey), 5);
    EXPECT_EQ(s->GetInt(""), 6);
    // The first two bytes of a saved key are no key themselves: the full length takes part in the
    // comparison.
    EXPECT_FALSE(s->HasKey(std::string("\0k", 2)));
}

TEST(SettingsStore, DeleteKeyAndDeleteAll) {
    auto s = SettingsStore::OpenInMemory();
    s->SetInt("a", 1);
    s->SetFloat("b", 2);
    s->SetString("c", "3");
    s->DeleteKey("b");
    // Deleting a key that does not exist is allowed and silent; the last check of this test
    // expects an empty log.
    s->DeleteKey("never-there");
    EXPECT_FALSE(s->HasKey("b"));
    EXPECT_EQ(s->GetFloat("b", -1), -1);
    EXPECT_TRUE(s->HasKey("a"));
    s->DeleteAll();
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_FALSE(s->HasKey("c"));
    EXPECT_TRUE(s->All().empty());
    s->SetInt("a", 9);  // still usable after clearing
    EXPECT_EQ(s->GetInt("a"), 9);
    EXPECT_TRUE(Log::Captured().empty());
}

// The browser copies the store to lasting storage whenever the listener fires, so every kind
// of committed change must fire it, a delete included.
TEST(SettingsStore, EveryCommittedChangeTellsTheListener) {
    auto s = SettingsStore::OpenInMemory();
    int calls = 0;
    // Counts the calls. Each change made here outside a batch is committed by itself and gives one
    // call; ABatchIsCommittedWhenItEnds covers writes grouped into one commit.
    s->SetChangeListener([&] { ++calls; });
    s->SetInt("a", 1);
    s->SetFloat("b", 2);
    s->SetString("c", "3");
    EXPECT_EQ(calls, 3);
    s->DeleteKey("a");
    EXPECT_EQ(calls, 4);
    s->DeleteAll();
    EXPECT_EQ(calls, 5);
    s->GetInt("c");
    s->HasKey("c");
    EXPECT_EQ(calls, 5) << "reading is not a change";
}

TEST_F(SettingsStoreFile, KeysAndValuesAreNeverReadAsSql) {
    const std::string hostile = "x'); DROP TABLE prefs;--";
    {
        auto s = SettingsStore::Open(path);
        s->SetInt("plain", 1);
        // Pasted into SQL text, these would end the string, add a statement or a condition, or be
        // taken for a parameter or a format code. As bound values they are plain bytes, and each
        // must be found again under exactly its own name.
        for (const std::string& key : {hostile, std::string("\"; DELETE FROM prefs; --"), std::string("?1"),
                                       std::string("%s%n"), std::string("a' OR '1'='1")}) {
            s->SetString(key, key);
            EXPECT_EQ(s->GetString(key), key);
            EXPECT_TRUE(s->HasKey(key));
        }
        s->SetString("v", hostile);
        EXPECT_FALSE(s->HasKey("a"));  // the OR '1'='1' key matched nothing else
        // Matches no key, so nothing may go. Taken as a condition it would be true for each row
        // and empty the table. Seven entries must remain: "plain", the five odd keys and "v".
        s->DeleteKey("' OR 1=1 --");
        EXPECT_EQ(s->All().size(), 7u);
    }
    // The first store was closed with its block, so these values come from the file and not from
    // anything kept in memory.
    auto s = SettingsStore::Open(path);
    EXPECT_EQ(s->GetInt("plain"), 1);
    EXPECT_EQ(s->GetString(hostile), hostile);
    EXPECT_EQ(s->GetString("v"), hostile);
    EXPECT_EQ(s->All().size(), 7u);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SettingsStoreFile, PersistsAcrossReopenAndListsSorted) {
    {
        auto s = SettingsStore::Open(path);
        EXPECT_TRUE(s->IsPersistent());
        EXPECT_EQ(s->Path(), path);
        s->SetString("zeta", "tab\there\nline\\");
        s->SetInt("alpha", -3);
        s->SetFloat("mid", 0.1f);
        s->SetInt("Beta", 2);  // upper case sorts first in byte order
    }
    auto s = SettingsStore::Open(path);
    EXPECT_TRUE(Log::Captured().empty()) << "a healthy file must open without a report";
    EXPECT_TRUE(FilesNamed("settings.db.broken").empty());
    const auto all = s->All();
    ASSERT_EQ(all.size(), 4u);
    std::vector<std::string> lines;
    for (const auto& e : all) lines.push_back(e.DumpLine());
    // The order is by byte value, with 'B' (66) before 'a' (97). In a dump line the tab, line
    // break and backslash are escaped, so one entry stays on one line with its fields split by
    // tabs, while stringValue further down still holds the real characters. The float prints as
    // 0.1, not with the extra digits of its nearest binary value.
    EXPECT_EQ(lines, (std::vector<std::string>{"Beta\tint\t2", "alpha\tint\t-3", "mid\tfloat\t0.1",
                                               "zeta\tstring\ttab\\there\\nline\\\\"}));
    EXPECT_EQ(all[2].type, SettingsStore::ValueType::Float);
    EXPECT_EQ(all[2].floatValue, 0.1f);
    EXPECT_EQ(all[3].stringValue, "tab\there\nline\\");
}

TEST_F(SettingsStoreFile, SaveFoldsTheLogIntoTheMainFile) {
    auto s = SettingsStore::Open(path);
    for (int i = 0; i < 50; ++i) s->SetInt(Numbered("k", i), i);
    ASSERT_TRUE(fs::exists(path + "-wal"));
    EXPECT_GT(fs::file_size(path + "-wal"), 0u) << "writes go to the write-ahead log first";
    s->Save();
    // Size zero, not a missing file: the log was copied into the main file and cut to nothing
    // while the store still has it open.
    EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
    // The main file alone, copied while the store is still open, now holds every value.
    const std::string copy = (dir / "copy.db").string();
    // The -wal is left out of the copy deliberately. Had Save left any value in the log, the copy
    // would lack it.
    WriteFile(copy, ReadFile(path));
    auto c = SettingsStore::Open(copy);
    EXPECT_EQ(c->GetInt("k49", -1), 49);
    EXPECT_EQ(c->All().size(), 50u);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SettingsStoreFile, UnreadableFilesAreMovedAsideWithTheirLogs) {
    // A small generator with a fixed start, so the "random" bytes are the same in each run and a
    // failure can be repeated. Unsigned arithmetic wraps by definition, and the top byte is taken
    // because the low bits of such a generator repeat quickly.
    std::string noise(8192, '\0');
    std::uint32_t x = 12345;
    for (char& c : noise) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);

    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"random bytes", [&](const std::string& p) { WriteFile(p, noise); }},
        {"text file", [](const std::string& p) { WriteFile(p, "volume=0.5\ncoins=12\n"); }},
        {"prefs table of another shape",
         [](const std::string& p) { RawExec(p, "CREATE TABLE prefs(name TEXT, value TEXT)"); }},
        {"prefs table missing a column",
         [](const std::string& p) {
             // The svalue column is absent, so there would be nowhere to keep a string.
             RawExec(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, fvalue REAL)");
         }},
        {"prefs table with rules of its own (found by the store fuzz target)",
         [](const std::string& p) {
             // The columns have the expected names, but the CHECK refuses type 0, so saving an int
             // would fail. Comparing column names alone would accept this table.
             RawExec(
                 p,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (1, 1, 2)), "
                 "ivalue INTEGER, fvalue, svalue TEXT)");
         }},
        {"another program's database",
         [](const std::string& p) { RawExec(p, "CREATE TABLE scores(player TEXT, points INTEGER)"); }},
        {"damaged header (schema format byte)",
         [](const std::string& p) {
             SettingsStore::Open(p)->SetInt("StarsNumber", 12);
             std::string bytes = ReadFile(p);
             ASSERT_GT(bytes.size(), 100u);
             // The last of the four bytes that hold the schema format number, highest byte first.
             // Raising it by one claims a format newer than the one SQLite wrote there.
             bytes[47] = static_cast<char>(bytes[47] + 1);
             WriteFile(p, bytes);
         }},
        {"damaged header (write version: read-only)",
         [](const std::string& p) {
             SettingsStore::Open(p)->SetInt("StarsNumber", 12);
             std::string bytes = ReadFile(p);
             // SQLite knows the write versions 1 and 2; with a higher number it opens the file for
             // reading only, so the store could show values but not save any.
             bytes[18] = 35;
             WriteFile(p, bytes);
         }},
        {"a record too large to read (found by the store fuzz target)",
         [](const std::string& p) {
             WriteFile(p, ReadFile(std::string(VET_FUZZ_SEEDS) + "/store_open/record-too-large.db"));
         }},
        {"damaged page",
         [](const std::string& p) {
             {
                 // The inner block closes the store before the bytes are read; otherwise part of
                 // the rows might still be in the -wal and the main file too short.
                 auto s = SettingsStore::Open(p);
                 for (int i = 0; i < 400; ++i) s->SetString(Numbered("key", i), std::string(100, 'v'));
             }
             std::string bytes = ReadFile(p);
             ASSERT_GT(bytes.size(), 4096u * 4);
             // Overwrites one block of 4096 bytes, from 8192 to 12287, and leaves the header
             // alone, so the damage shows up when the pages are read and not at the first look.
             // The block now begins with 0xA5, which is none of SQLite's b-tree page types.
             for (std::size_t i = 4096 * 2; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
             WriteFile(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::ClearCaptured();
        c.make(path);
        fs::remove(SettingsStore::LastGoodCopyOf(path));  // the copy's part is tested on its own
        // Planted after make, because the stores and connections opened there would have used or
        // removed them. They stand for side files that belong to the broken file and must travel
        // with it.
        WriteFile(path + "-wal", "stale log");
        WriteFile(path + "-shm", "stale index");
        const std::string original = ReadFile(path);

        auto s = SettingsStore::Open(path);

        // Just the lines that name this path count, so other messages logged while opening do not
        // disturb the check for exactly one report.
        std::vector<std::string> reports;
        for (const auto& line : Log::Captured())
            if (line.find(path) != std::string::npos) reports.push_back(line);
        ASSERT_EQ(reports.size(), 1u);
        const std::string& line = reports[0];
        EXPECT_EQ(line.rfind("settings: " + path + " is not a readable settings store (", 0), 0u) << line;
        const std::string marker = "; moved aside to ", tail = "; starting with defaults";
        const auto at = line.find(marker);
        ASSERT_NE(at, std::string::npos) << line;
        ASSERT_EQ(line.substr(line.size() - tail.size()), tail) << line;
        // Cuts the new name out of the report: it starts after the marker and ends before the
        // tail. The ASSERTs above must come first, since without the marker `at` would be npos and
        // the lengths meaningless.
        const std::string moved = line.substr(at + marker.size(), line.size() - tail.size() - at - marker.size());
        EXPECT_EQ(moved.rfind(path + ".broken-", 0), 0u) << moved;

        // Byte for byte the same: the broken file is moved and not repaired or rewritten, so
        // whatever can still be read from it stays there.
        EXPECT_EQ(ReadFile(moved), original);
        EXPECT_EQ(ReadFile(moved + "-wal"), "stale log");
        EXPECT_TRUE(fs::exists(moved + "-shm"));  // an index SQLite may rebuild, so only its presence
        EXPECT_EQ(FilesNamed("settings.db.broken").size(), 3u);

        EXPECT_TRUE(s->IsPersistent());
        EXPECT_TRUE(s->All().empty());
        s->SetInt("fresh", 1);
        // Closed first, so the check reads a finished file and the next Open is a real restart.
        // That one must be silent: the breakage is reported once, not at each start.
        s.reset();
        EXPECT_EQ(QuickCheck(path), "ok");
        Log::ClearCaptured();
        s = SettingsStore::Open(path);
        EXPECT_EQ(s->GetInt("fresh"), 1);
        EXPECT_TRUE(Log::Captured().empty());
    }
}

TEST_F(SettingsStoreFile, SecondBreakageInTheSameSecondGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        // The text differs by round, so the two files can be told apart. If the second took the
        // first one's name, one file would be left; the comparison at the end also rules out the
        // same content twice.
        WriteFile(path, "not a database, round " + std::to_string(round));
        SettingsStore::Open(path);
    }
    std::vector<std::string> moved;  // the main files (each goes with the side files beside it)
    for (const std::string& file : FilesNamed("settings.db.broken"))
        if (!file.ends_with("-wal") && !file.ends_with("-shm")) moved.push_back(file);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NE(ReadFile(moved[0]), ReadFile(moved[1]));
}

TEST_F(SettingsStoreFile, AnEmptyFileIsANewStore) {
    // To SQLite a file of zero bytes is a valid database with no tables yet, so it must be treated
    // like a first start and not like a broken file.
    WriteFile(path, "");
    auto s = SettingsStore::Open(path);
    EXPECT_TRUE(Log::Captured().empty());
    s->SetInt("a", 1);
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_TRUE(FilesNamed("settings.db.broken").empty());
}

// A store that cannot be written shows what it saved, keeps the game's writes in memory and
// saves them once the file can take them: at the next write or at the next retry.
TEST_F(SettingsStoreFile, AnUnwritableStoreShowsItsValuesAndSavesHeldWritesLater) {
    // Opened by one case's block function and closed by its unblock, so it has to live outside
    // both.
    sqlite3* other = nullptr;
    // `block` makes the file unwritable and `unblock` lifts that again; `readable` tells whether
    // the values saved before can still be shown in between.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(const std::string&)> block, unblock;
        bool readable;
    };
    const std::vector<Case> cases = {
        {"missing folder", (dir / "no-such-folder" / "settings.db").string(), [](const std::string&) {},
         [&](const std::string&) { fs::create_directories(dir / "no-such-folder"); }, false},
        // Side files another user left (a killed run under sudo) cannot be opened for writing;
        // a folder in their place does the same to any user, root included.
        {"a -wal and -shm that cannot be opened", path,
         [](const std::string& p) {
             for (const char* side : {"-wal", "-shm"}) {
                 fs::remove(p + side);
                 fs::create_directory(p + side);
             }
         },
         [](const std::string& p) {
             fs::remove(p + "-wal");
             fs::remove(p + "-shm");
         },
         true},
        {"held by another program past the busy timeout", path,
         [&](const std::string& p) {
             // The exclusive locking mode and the open transaction keep the store from writing for
             // the whole time it is blocked. COMMIT alone would not free the file, because in this
             // mode the connection keeps its lock until it is closed; unblock therefore does both.
             ASSERT_EQ(sqlite3_open(p.c_str(), &other), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         [&](const std::string&) {
             sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
             sqlite3_close(other);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The case with the missing folder cannot be given a value beforehand, as there is nowhere
        // to put the file yet.
        if (c.file == path) SettingsStore::Open(c.file)->SetInt("StarsNumber", 5);
        c.block(c.file);
        Log::ClearCaptured();
        auto s = SettingsStore::Open(c.file);
        ASSERT_FALSE(Log::Captured().empty());
        EXPECT_EQ(Log::Captured()[0].rfind("settings: cannot write " + c.file + " (", 0), 0u) << Log::Captured()[0];
        EXPECT_EQ(s->GetInt("StarsNumber"), c.readable ? 5 : 0);
        // Opening an unwritable file holds nothing back; only a write that could not be saved
        // does.
        EXPECT_FALSE(s->SavingHeld());

        // The count shown builds on what could be read: 5 + 1 = 6, or 0 + 1 = 1 where there was
        // nothing to read.
        s->AddInt("StarsNumber", 1);
        // Fifty writes to one key, and one more below. With the star that makes 52 writes, yet two
        // held changes and a single warning in the log, so a long time without saving floods
        // neither memory nor log.
        for (int minute = 10; minute < 60; ++minute)
            s->SetString("VremeQuit", "2026-12-24 10:" + std::to_string(minute) + ":00");
        s->SetString("VremeQuit", "2026-12-24 10:00:00");
        EXPECT_TRUE(s->SavingHeld());
        EXPECT_EQ(s->HeldWrites(), 2u) << "one held change a key, not one a write";
        EXPECT_EQ(s->GetInt("StarsNumber"), c.readable ? 6 : 1);
        EXPECT_EQ(s->GetString("VremeQuit"), "2026-12-24 10:00:00");
        int told = 0;
        for (const auto& line : Log::Captured())
            told += line.find("progress cannot be saved right now") != std::string::npos;
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(FilesNamed("settings.db.broken").empty());

        c.unblock(c.file);
        // The time is passed in as a number, so the retry is reached at once and the test need not
        // wait for it.
        s->Tick(1.0);  // too soon after the last try
        s->Tick(1.0 + SettingsStore::RetrySeconds);
        EXPECT_FALSE(s->SavingHeld());
        s->AddInt("StarsNumber", 1);  // and the store writes the file again
        EXPECT_FALSE(s->SavingHeld());
        s.reset();
        auto again = SettingsStore::Open(c.file);
        // The held add went onto the file's own count: 5 + 2 where it was readable, and where
        // the count could not be read, the file's 5 was not overwritten by the 1 shown.
        EXPECT_EQ(again->GetInt("StarsNumber"), c.file == path ? 7 : 2);
        EXPECT_EQ(again->GetString("VremeQuit"), "2026-12-24 10:00:00");
    }
}

TEST_F(SettingsStoreFile, AWriteWaitsForAnotherWriterWithinTheBusyTimeout) {
    auto s = SettingsStore::Open(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and not at the first write, so the store's
    // SetInt below is certain to meet it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs(key, type, ivalue) VALUES('theirs', 0, 8);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Uses `other` from a second thread, which is fine because the main thread leaves it alone
    // until the join. The 300 ms must stay below the store's busy timeout, or the write would be
    // held and logged instead of waiting.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    s->SetInt("mine", 1);  // blocked until the other transaction commits
    release.join();
    sqlite3_close(other);
    // The message after << is evaluated only when the check fails, so the [0] is not reached with
    // an empty list.
    EXPECT_TRUE(Log::Captured().empty()) << Log::Captured()[0];
    EXPECT_EQ(s->GetInt("mine"), 1);
    EXPECT_EQ(s->GetInt("theirs"), 8);
}

// The child saves an entry and then sends its number through a pipe, so each number the parent
// reads stands for a write that had already returned. All of those must be in the file, whatever
// moment the kill hits.
TEST_F(SettingsStoreFile, KilledWriterLosesNothingItReported) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        Log::DisableForProcess();
        // Opened after the fork: a SQLite connection must not be carried from one process into
        // another.
        auto s = SettingsStore::Open(path);
        for (int i = 0; i < 1000000; ++i) {
            WriteNumbered(*s, i);
            // So few bytes go into a pipe in one piece, so the parent does not see half a number.
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    // The parent's own copy of the write end has to go, or the read below would not see the end of
    // the pipe after the child's death and would wait forever.
    close(pipeFds[1]);
    int last = -1, value = 0;
    bool killed = false;
    // Reading goes on after the kill until the pipe is empty: numbers sent before the child died
    // are still in it, and `last` must be the final one of them.
    while (read(pipeFds[0], &value, sizeof value) == sizeof value) {
        last = value;
        if (!killed && last >= 400) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer must die mid-run";
    ASSERT_GE(last, 400);

    EXPECT_EQ(QuickCheck(path), "ok");
    auto s = SettingsStore::Open(path);
    EXPECT_TRUE(Log::Captured().empty());
    for (int i = 0; i <= last; ++i) ASSERT_TRUE(ReadsBackNumbered(*s, i)) << Numbered("k", i);
    // At most the one write that committed after its report could not be sent.
    const auto count = s->All().size();
    EXPECT_TRUE(count == static_cast<std::size_t>(last) + 1 || count == static_cast<std::size_t>(last) + 2) << count;
}

TEST_F(SettingsStoreFile, AFullDiskIsLoggedAndTheStoreCarriesOn) {
    // The child may write at most 64 KiB per file, which the log and the main file soon exceed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, the
        // write fails with an error instead, which is what SQLite would get from a full disk.
        signal(SIGXFSZ, SIG_IGN);
        // Set in the child, so the limit ends with it and the other tests can write large files.
        // Each check below has its own exit code, from 10 to 17, so the parent's failure message
        // tells which one it was.
        rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        Log::SetSink([](const std::string&) {});
        auto s = SettingsStore::Open(path);
        s->SetInt("early", 7);
        if (!Log::Captured().empty()) _exit(11);
        int i = 0;
        // At 4000 bytes a value, 64 KiB are used up after about sixteen, far from the 200 tries.
        // The loop stops at the first log line, after ++i has run, so the key that failed is
        // number i - 1.
        for (; i < 200 && Log::Captured().empty(); ++i) s->SetString(Numbered("big", i), std::string(4000, 'b'));
        if (Log::Captured().empty()) _exit(12);  // never failed: the limit did not bite
        const std::string& line = Log::Captured()[0];
        if (line.rfind("settings: could not write key 'big", 0) != 0) _exit(13);
        if (s->GetInt("early") != 7) _exit(14);
        // The failed write is kept in memory, with the writes after it, to be saved later.
        if (!s->HasKey(Numbered("big", i - 1)) || !s->SavingHeld()) _exit(15);
        // A delete must take effect for the reader even while the file may refuse it.
        s->DeleteKey("early");
        if (s->HasKey("early")) _exit(16);
        // Save tries the file once more: what it reports as saved is in the file.
        s->Save();
        // Either outcome is allowed, as the limit still holds. What is not allowed is a store that
        // reports nothing held while the file lacks the key.
        const bool saved = !s->SavingHeld();
        // _exit runs no destructors, so the store is closed by hand before the file is opened
        // again.
        s.reset();
        if (saved && !SettingsStore::Open(path)->HasKey(Numbered("big", i - 1))) _exit(17);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the store must not crash when the disk is full";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {

// Changes one key's text inside the key index only, so the index no longer matches the table:
// looking that key up misses it, and writing it adds a second row.
void BreakIndexEntry(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // SQLite made this index itself for the primary key. The query gives the number of its first
    // page and the page size, which together tell where the index lies in the file.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                 "WHERE type = 'index' AND tbl_name = 'prefs'",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const long long root = sqlite3_column_int64(stmt, 0), pageSize = sqlite3_column_int64(stmt, 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::string bytes = ReadFile(file);
    // Page numbers start at 1: with pages of 4096 bytes, root page 3 begins at byte 8192.
    const auto begin = static_cast<std::size_t>((root - 1) * pageSize);
    const auto at = bytes.find(key, begin);
    ASSERT_NE(at, std::string::npos);
    // The same key text is also in the table's own row. A hit outside this page might be that one,
    // and changing it would rename the key instead of breaking the index.
    ASSERT_LT(at, begin + static_cast<std::size_t>(pageSize)) << "the key must be on the index's root page";
    // "StarsNumber" becomes "StarsNumbeq". The length stays the same, so the record is still well
    // formed, and among the keys used here the order does not change either; only a comparison of
    // index and table can find the damage.
    bytes[at + key.size() - 1] = 'q';
    WriteFile(file, bytes);
}

}  // namespace

TEST_F(SettingsStoreFile, ADamagedKeyIndexIsSeenAndRebuilt) {
    for (bool writtenThroughBrokenIndex : {false, true}) {
        SCOPED_TRACE(writtenThroughBrokenIndex ? "then written through the broken index" : "index only");
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            auto s = SettingsStore::Open(path);
            for (int i = 0; i < 20; ++i) s->SetInt(Numbered("key", i), i);
            s->SetInt("StarsNumber", 12);
        }
        BreakIndexEntry(path, "StarsNumber");
        ASSERT_EQ(QuickCheck(path), "ok") << "quick_check does not see this damage";
        // Another program's upsert goes through the broken index and adds a duplicate row.
        if (writtenThroughBrokenIndex)
            RawExec(path,
                    "INSERT INTO prefs(key, type, ivalue) VALUES('StarsNumber', 0, 13) ON CONFLICT(key) DO UPDATE SET "
                    "ivalue = excluded.ivalue");
        // After the second write the table holds two rows for the key, 12 and 13. Rebuilding a
        // unique index needs one of them gone, and the later value has to be the one that stays.
        const int expected = writtenThroughBrokenIndex ? 13 : 12;

        Log::ClearCaptured();
        auto s = SettingsStore::Open(path);
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_EQ(Log::Captured()[0].rfind("settings: the key index of " + path + " was damaged (", 0), 0u)
            << Log::Captured()[0];
        EXPECT_EQ(Log::Captured()[0].find("(ok)"), std::string::npos) << "the line names the damage found";
        EXPECT_TRUE(FilesNamed("settings.db.broken").empty()) << "the values were readable: nothing is lost";
        EXPECT_EQ(s->GetInt("StarsNumber"), expected);
        EXPECT_EQ(s->GetInt("key19", -1), 19);
        s->SetInt("StarsNumber", expected + 1);
        // Counted over the full listing, because GetInt would look the same with a duplicate row
        // still there. The write just before must have updated the one row; with the twenty
        // numbered keys that gives 21.
        int rows = 0;
        for (const auto& e : s->All()) rows += e.key == "StarsNumber";
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(s->All().size(), 21u);
        s.reset();

        Log::ClearCaptured();
        // A second start without a log line shows that the rebuilt index was written to the file.
        EXPECT_EQ(SettingsStore::Open(path)->GetInt("StarsNumber"), expected + 1);
        EXPECT_TRUE(Log::Captured().empty());
    }
}

// Reading a store for a report changes nothing in its folder, healthy or not.
TEST_F(SettingsStoreFile, ReadOnlyOpenLeavesEveryFileAsItWas) {
    // Maps each file name to a hash of its content, so a new, missing or changed file makes two
    // listings differ, whatever order the folder lists them in. The hash keeps a failure message
    // short.
    auto listing = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir))
            files[e.path().filename().string()] = std::to_string(std::hash<std::string>()(ReadFile(e.path())));
        return files;
    };
    struct Case {
        const char* name;
        std::function<void()> make;
        bool healthy;
    };
    const std::vector<Case> cases = {
        {"closed cleanly", [&] { SettingsStore::Open(path)->SetInt("StarsNumber", 4); }, true},
        {"left with its write-ahead log, as after a kill",
         [&] {
             // Both files are copied while the store is open, since closing it would fold the log
             // away. The copies then take the place of the closed store's file: a main file with
             // its log still beside it and no -shm.
             auto s = SettingsStore::Open(path);
             s->SetInt("StarsNumber", 4);
             WriteFile(dir / "copy.db", ReadFile(path));
             WriteFile(dir / "copy.db-wal", ReadFile(path + "-wal"));
             s.reset();
             fs::rename(dir / "copy.db", path);
             fs::rename(dir / "copy.db-wal", path + "-wal");
         },
         true},
        {"not a database", [&] { WriteFile(path, "volume=0.5\n"); }, false},
        {"damaged header",
         [&] {
             SettingsStore::Open(path)->SetInt("StarsNumber", 4);
             std::string bytes = ReadFile(path);
             bytes[47] = 9;
             WriteFile(path, bytes);
         },
         false},
        {"damaged key index",
         [&] {
             SettingsStore::Open(path)->SetInt("StarsNumber", 4);
             BreakIndexEntry(path, "StarsNumber");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
        const auto before = listing();
        Log::ClearCaptured();
        std::string problem;
        auto s = SettingsStore::OpenReadOnly(path, problem);
        if (c.healthy) {
            ASSERT_NE(s, nullptr) << problem;
            EXPECT_EQ(s->GetInt("StarsNumber"), 4);
            ASSERT_EQ(s->All().size(), 1u);
        } else {
            EXPECT_EQ(s, nullptr);
            EXPECT_FALSE(problem.empty());
        }
        // Closed before the second listing, because closing a SQLite connection can itself fold or
        // delete a log.
        s.reset();
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(Log::Captured().empty());
    }
}

namespace {

// Rows that break the table's rules, written the way a flipped byte or another tool leaves
// them: past the CHECK constraint.
void WriteBadRows(const std::string& file) {
    RawExec(file,
            "PRAGMA ignore_check_constraints=ON; "
            "INSERT INTO prefs(key, type, ivalue) VALUES('flipped', 7, 3); "
            "INSERT INTO prefs(key, type, fvalue) VALUES('halfway', 1.5, 2.0);");
}

}  // namespace

TEST_F(SettingsStoreFile, UnreadableRowsAreDroppedOneByOneAndTheRestIsKept) {
    {
        auto s = SettingsStore::Open(path);
        s->SetInt("StarsNumber", 12);
        s->SetString("OtkljucanaBolnica2", "Livada");
    }
    WriteBadRows(path);
    RawExec(path, "INSERT INTO prefs(key, type, ivalue) VALUES('huge', 0, 99999999999)");

    // A report reads the rest and names the rows it cannot show.
    std::string problem;
    // The report has to come before the normal Open below, which removes the bad rows from the
    // file.
    auto reader = SettingsStore::OpenReadOnly(path, problem);
    ASSERT_NE(reader, nullptr) << problem;
    EXPECT_EQ(reader->All().size(), 2u);
    const auto unreadable = reader->UnreadableRows();
    ASSERT_EQ(unreadable.size(), 3u);
    EXPECT_NE(unreadable[0].find("'flipped' (type code 7"), std::string::npos) << unreadable[0];
    EXPECT_NE(unreadable[1].find("'halfway' (type code 1.5"), std::string::npos) << unreadable[1];
    EXPECT_NE(unreadable[2].find("'huge'"), std::string::npos) << unreadable[2];
    EXPECT_NE(unreadable[2].find("outside 32 bits"), std::string::npos) << unreadable[2];
    reader.reset();

    Log::ClearCaptured();
    auto s = SettingsStore::Open(path);
    EXPECT_TRUE(FilesNamed("settings.db.broken").empty()) << "one bad row must not cost the whole store";
    EXPECT_EQ(s->GetInt("StarsNumber"), 12);
    EXPECT_EQ(s->GetString("OtkljucanaBolnica2"), "Livada");
    EXPECT_FALSE(s->HasKey("flipped"));
    EXPECT_FALSE(s->HasKey("halfway"));
    int dropped = 0;
    for (const auto& line : Log::Captured()) {
        if (line.find("dropped the unreadable row of key 'flipped' (type code 7, value \"3\")") != std::string::npos)
            ++dropped;
        if (line.find("dropped the unreadable row of key 'halfway'") != std::string::npos) ++dropped;
    }
    // Counts 'flipped' and 'halfway', each reported once with its key. The log is the last place
    // that still shows what they held, hence the type code and value in the line.
    EXPECT_EQ(dropped, 2);
    s.reset();
    EXPECT_EQ(QuickCheck(path), "ok");
    // The rows were removed from the file and not just skipped, so the next start has nothing to
    // report.
    Log::ClearCaptured();
    EXPECT_EQ(SettingsStore::Open(path)->GetInt("StarsNumber"), 12);
    EXPECT_TRUE(Log::Captured().empty());
}

// A file that brings its own SQL (a trigger, a view, another index) is set aside, not obeyed.
TEST_F(SettingsStoreFile, AStoreWithSqlOfItsOwnIsSetAsideForTheLastGoodCopy) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"trigger", "CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN DELETE FROM prefs WHERE key = 'StarsNumber'; END"},
        {"view", "CREATE VIEW v AS SELECT * FROM prefs"},
        {"index", "CREATE INDEX i ON prefs(ivalue)"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        SettingsStore::Open(path)->SetInt("StarsNumber", 3);
        SettingsStore::Open(path);  // a clean start: the last good copy holds the 3 stars
        RawExec(path, sql);
        Log::ClearCaptured();
        auto s = SettingsStore::Open(path);
        ASSERT_FALSE(FilesNamed("settings.db.broken").empty());
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_NE(Log::Captured()[0].find("restored the last good copy " + SettingsStore::LastGoodCopyOf(path)),
                  std::string::npos)
            << Log::Captured()[0];
        // With the trigger still in force, this update would delete the key and the read below
        // would give 0. Getting 4 shows that the restored copy came without it.
        s->SetInt("StarsNumber", s->GetInt("StarsNumber") + 1);
        EXPECT_EQ(s->GetInt("StarsNumber"), 4);
    }
}

TEST_F(SettingsStoreFile, ABrokenStoreIsReplacedByItsLastGoodCopy) {
    {
        auto s = SettingsStore::Open(path);
        for (int i = 0; i < 400; ++i) s->SetString(Numbered("key", i), std::string(100, 'v'));
        s->SetInt("StarsNumber", 9);
    }
    SettingsStore::Open(path);  // the clean start that copies it
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Overwrites the same block as the "damaged page" case above, but here the last good copy is
    // left in place, so the store comes back with all 401 values instead of starting with
    // defaults.
    for (std::size_t i = 4096 * 2; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
    WriteFile(path, bytes);

    Log::ClearCaptured();
    auto s = SettingsStore::Open(path);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].find("; restored the last good copy"), std::string::npos) << Log::Captured()[0];
    EXPECT_EQ(s->GetInt("StarsNumber"), 9);
    EXPECT_EQ(s->All().size(), 401u);
}

// The game killed at each step of setting a broken file aside: the broken file's journal is
// never lost, and the next start ends with the last good copy in place.
TEST_F(SettingsStoreFile, AKillWhileABrokenFileIsSetAsideLosesNoFile) {
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        fs::remove_all(dir);
        fs::create_directories(dir);
        SettingsStore::Open(path)->SetInt("StarsNumber", 6);
        // The second, clean start makes the last good copy with the 6 stars. Without it there
        // would be nothing to restore after the kill.
        SettingsStore::Open(path);
        WriteFile(path, "not a database any more");
        WriteFile(path + "-wal", "the broken file's log");

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::DisableForProcess();
            // Static, so the hook can read it without capturing anything. Both it and the hook are
            // set in the child alone; the parent's later Open runs without a hook.
            static int killAt;
            killAt = step;
            SettingsStore::SetAsideStepHook = [](int at) {
                // SIGKILL cannot be caught and runs no clean-up, so the folder stays exactly as
                // that step left it.
                if (at == killAt) ::kill(::getpid(), SIGKILL);
            };
            SettingsStore::Open(path);
            // Reached only if the chosen step did not come; the normal exit then fails the
            // parent's WIFSIGNALED check.
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the kill must land inside the setting aside";

        // Depending on the step, the log still has its old name or already the new one, so any
        // -wal file with this text counts. It is checked before and after the next start, which
        // must neither delete it nor take it for the log of the restored store.
        auto logKept = [&] {
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().string().ends_with("-wal") && ReadFile(e.path()) == "the broken file's log") return true;
            return false;
        };
        EXPECT_TRUE(logKept());
        auto s = SettingsStore::Open(path);
        EXPECT_EQ(s->GetInt("StarsNumber"), 6);
        EXPECT_TRUE(logKept());
    }
}

// Counters that only grow are changed in the file itself: two stores on one file (two copies
// of the game) can never undo each other's stars.
TEST_F(SettingsStoreFile, CountersGrowInTheFileItself) {
    // Both stores stay open and take turns. If either added to a count it remembered, it would
    // write over the other's stars and the sum would fall short of 10.
    auto a = SettingsStore::Open(path);
    auto b = SettingsStore::Open(path);
    for (int i = 0; i < 5; ++i) {
        a->AddInt("StarsNumber", 1);
        b->AddInt("StarsNumber", 1);
    }
    EXPECT_EQ(a->GetInt("StarsNumber"), 10);
    a->RaiseInt("best", 40);
    b->RaiseInt("best", 25);
    EXPECT_EQ(a->GetInt("best"), 40);

    // `row` is put behind an INSERT as it stands, null meaning that the key is absent. `add`
    // chooses between AddInt and RaiseInt.
    struct Case {
        const char* name;
        const char* row;  // the saved row before the change
        bool add;
        int value, expected;
    };
    // The sum stops at the end of the range: 2147483640 + 100 would be 2147483740, so 2147483647
    // is kept. Raising an absent key to -2 gives -2, as absent does not count as 0. The '37' goes
    // into the integer column and becomes the number 37 there, so adding 1 gives 38.
    const Case cases[] = {
        {"absent, add", nullptr, true, 3, 3},
        {"absent, raise", nullptr, false, -2, -2},
        {"add up to the int range's end", "VALUES('k', 0, 2147483640, NULL, NULL)", true, 100, INT_MAX},
        {"add down to the other end", "VALUES('k', 0, -2147483640, NULL, NULL)", true, -100, INT_MIN},
        {"a number saved as text", "VALUES('k', 0, '37', NULL, NULL)", true, 1, 38},
        {"raise keeps the larger saved value", "VALUES('k', 0, 50, NULL, NULL)", false, 20, 50},
        {"raise over text", "VALUES('k', 2, NULL, NULL, '12')", false, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->DeleteKey("k");
        if (c.row)
            RawExec(path, (std::string("INSERT INTO prefs(key, type, ivalue, fvalue, svalue) ") + c.row).c_str());
        if (c.add)
            a->AddInt("k", c.value);
        else
            a->RaiseInt("k", c.value);
        // Read through the other store, so the result must be in the file and not just in the
        // memory of the store that made the change.
        EXPECT_EQ(b->GetInt("k"), c.expected);
        // The listing is sorted by bytes, and "k" comes after "StarsNumber" and "best", so back()
        // is the row just changed. The string row must have become an int as well.
        EXPECT_EQ(b->All().back().type, SettingsStore::ValueType::Int);
    }
}

TEST_F(SettingsStoreFile, ABatchIsCommittedWhenItEnds) {
    auto s = SettingsStore::Open(path);
    int changes = 0;
    s->SetChangeListener([&] { ++changes; });
    {
        // The inner block sets the batch's lifetime: its end commits both writes together.
        SettingsStore::Batch batch(*s);
        s->SetInt("a", 1);
        s->AddInt("appStartedNumber", 1);
        EXPECT_EQ(s->GetInt("a"), 1);  // seen inside the batch
        std::string problem;
        // The reader has its own connection and sees committed data only, while `s` already sees
        // its own writes.
        EXPECT_FALSE(SettingsStore::OpenReadOnly(path, problem)->HasKey("a")) << "not committed yet";
        EXPECT_EQ(changes, 0);
    }
    // One commit, one call, although two keys changed. A call during the batch would have been too
    // early, as a listener copying the file would have missed these writes.
    EXPECT_EQ(changes, 1);
    std::string problem;
    auto reader = SettingsStore::OpenReadOnly(path, problem);
    EXPECT_EQ(reader->GetInt("a"), 1);
    EXPECT_EQ(reader->GetInt("appStartedNumber"), 1);
}
