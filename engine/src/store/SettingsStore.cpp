#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Decimal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// fvalue has no declared type on purpose: with REAL affinity SQLite stores whole numbers as
// integers, and -0.0 would come back as 0.
std::string CreateTableSql(const char* name) {
    return std::string("CREATE TABLE ") + name +
           "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (0, 1, 2)), "
           "ivalue INTEGER, fvalue, svalue TEXT)";
}

struct Column {
    const char* name;
    const char* type;
    int pk;
};
constexpr Column ExpectedColumns[] = {
    {"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"ivalue", "INTEGER", 0}, {"fvalue", "", 0}, {"svalue", "TEXT", 0},
};

// Resets a statement and drops its bindings when the scope ends, so no statement keeps a read
// transaction open (which would hold back checkpoints) or a pointer to a caller's string.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

bool BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool SameName(const unsigned char* a, const char* b) {
    if (!a) return false;
    for (; *a && *b; ++a, ++b) {
        unsigned char x = *a, y = static_cast<unsigned char>(*b);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return *a == 0 && *b == 0;
}

// Whether a failure means the file itself is bad, as opposed to busy or out of reach. Only the
// codes that say "not now" or "not here" leave a file alone; anything else SQLite says about an
// existing file (not a database, corrupt, an unsupported file format from a damaged header)
// means it cannot be used as a store and is moved aside.
bool MeansBrokenFile(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return false;
        default:
            return true;
    }
}

// Key text for log lines: shortened so one bad key cannot flood the log.
std::string KeyForLog(const std::string& key) {
    constexpr std::size_t limit = 80;
    return "'" + (key.size() > limit ? key.substr(0, limit) + "..." : key) + "'";
}

// Why a file cannot be used: `broken` when the file itself is bad (it is then moved aside),
// otherwise it is busy or out of reach and is left alone.
struct Problem {
    bool broken;
    std::string reason;
    int code = SQLITE_ERROR;
};

Problem FailureOf(sqlite3* db, int code, const std::string& what) {
    return {MeansBrokenFile(code), what + ": " + sqlite3_errmsg(db), code};
}

std::optional<Problem> Exec(sqlite3* db, const char* sql, const char* what) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, what);
    return std::nullopt;
}

// integrity_check reads every page and also compares the key index with the table, which
// quick_check does not. Nothing when the file is healthy, else the lines it reported.
std::optional<Problem> CheckIntegrityOnce(sqlite3* db, std::vector<std::string>& lines) {
    lines.clear();
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(20)", -1, &check, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "integrity_check");
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) lines.push_back(ColumnText(check, 0));
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return FailureOf(db, rc, "integrity_check");
    if (lines.size() == 1 && lines[0] == "ok") return std::nullopt;
    return Problem{true, "integrity_check: " + (lines.empty() ? std::string("no result") : lines[0])};
}

// A malformed file can claim records so large that reading it runs out of memory. Memory that
// is short for a moment is given a second try; a file that does it twice is taken as broken.
std::optional<Problem> CheckIntegrity(sqlite3* db, std::vector<std::string>& lines) {
    std::optional<Problem> problem = CheckIntegrityOnce(db, lines);
    if (problem && (problem->code & 0xff) == SQLITE_NOMEM) {
        problem = CheckIntegrityOnce(db, lines);
        if (problem && (problem->code & 0xff) == SQLITE_NOMEM) problem->broken = true;
    }
    return problem;
}

// Every line of the check names an index ("row 3 missing from index ...", "wrong # of entries
// in index ...", "non-unique entry in UNIQUE index ...") or a row that breaks the table's rules
// ("CHECK constraint failed in prefs", "NULL value in prefs.type"): the pages themselves read
// fine, and the table can be rebuilt from them.
bool OnlyIndexOrRowsAreDamaged(const std::vector<std::string>& lines) {
    if (lines.empty()) return false;
    for (const std::string& line : lines)
        if (line.find(" index ") == std::string::npos && line.rfind("CHECK constraint failed", 0) != 0 &&
            line.rfind("NULL value in", 0) != 0)
            return false;
    return true;
}

bool RowDamageOnly(const std::vector<std::string>& lines) {
    if (lines.empty()) return false;
    for (const std::string& line : lines)
        if (line.rfind("CHECK constraint failed", 0) != 0 && line.rfind("NULL value in", 0) != 0) return false;
    return true;
}

// The rows the table's rules refuse, and the ones no reader can take as a value of its type.
constexpr const char* kBadRowCondition = "key IS NULL OR type IS NULL OR type NOT IN (0, 1, 2)";

// One row of `prefs` as a log line shows it, from a statement selecting key, type, ivalue,
// fvalue, svalue.
std::string DescribeRawRow(sqlite3_stmt* stmt) {
    std::string key = sqlite3_column_type(stmt, 0) == SQLITE_NULL ? std::string("a row with no key")
                                                                  : "key " + KeyForLog(ColumnText(stmt, 0));
    std::string type =
        sqlite3_column_type(stmt, 1) == SQLITE_NULL ? "no type code" : "type code " + ColumnText(stmt, 1);
    std::string value;
    for (int column = 2; column <= 4; ++column) {
        if (sqlite3_column_type(stmt, column) == SQLITE_NULL) continue;
        std::string text = ColumnText(stmt, column);
        if (text.size() > 80) text = text.substr(0, 80) + "...";
        value += (value.empty() ? ", value \"" : " / \"") + text + "\"";
    }
    return key + " (" + type + value + ")";
}

// Copies the rows into a new table, read without the index, keeping the newest row of any key
// that the broken index let be written twice, and dropping (with a log line each) the rows
// the table's rules refuse. Dropping the old table drops its index without having to look
// anything up in it.
std::optional<Problem> RebuildTable(sqlite3* db, const std::string& file) {
    if (auto problem = Exec(db, "BEGIN IMMEDIATE", "rebuilding the table")) return problem;
    sqlite3_stmt* bad = nullptr;
    const std::string badSql =
        std::string("SELECT key, type, ivalue, fvalue, svalue FROM prefs NOT INDEXED WHERE ") + kBadRowCondition;
    int rc = sqlite3_prepare_v2(db, badSql.c_str(), -1, &bad, nullptr);
    std::vector<std::string> dropped;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(bad)) == SQLITE_ROW) dropped.push_back(DescribeRawRow(bad));
    sqlite3_finalize(bad);
    const std::string statement =
        CreateTableSql("prefs_rebuilt") +
        "; INSERT INTO prefs_rebuilt SELECT key, type, ivalue, fvalue, svalue FROM prefs NOT INDEXED "
        "WHERE rowid IN (SELECT max(rowid) FROM prefs NOT INDEXED WHERE NOT (" +
        kBadRowCondition +
        ") GROUP BY key); "
        "DROP TABLE prefs; ALTER TABLE prefs_rebuilt RENAME TO prefs; COMMIT;";
    if (rc == SQLITE_DONE) rc = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Problem problem = FailureOf(db, rc, "rebuilding the table");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    for (const std::string& row : dropped)
        Log::Write("settings: dropped the unreadable row of " + row + " from " + file + "; every other key is kept");
    return std::nullopt;
}

// The schema must hold the game's table and its automatic key index and nothing else: a
// trigger, a view or another index would be someone else's SQL run or shown on our reads and
// writes. Nothing when it does, or when the database is empty.
std::optional<Problem> CheckSchemaIsOurs(sqlite3* db) {
    sqlite3_stmt* others = nullptr;
    int rc =
        sqlite3_prepare_v2(db,
                           "SELECT type, name FROM sqlite_master WHERE NOT ((type = 'table' AND name = 'prefs') OR "
                           "(type = 'index' AND tbl_name = 'prefs' AND sql IS NULL)) LIMIT 1",
                           -1, &others, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "reading the schema");
    rc = sqlite3_step(others);
    std::optional<Problem> problem;
    if (rc == SQLITE_ROW)
        problem = Problem{true, "its schema holds the " + ColumnText(others, 0) + " '" + ColumnText(others, 1) +
                                    "', which is not the game's"};
    else if (rc != SQLITE_DONE)
        problem = FailureOf(db, rc, "reading the schema");
    sqlite3_finalize(others);
    return problem;
}

// The table must be exactly ours; a database with no tables at all is a new store and gets it
// (when `create`; `hasTable` then says whether it is there).
std::optional<Problem> CheckTable(sqlite3* db, bool create, bool& hasTable) {
    hasTable = false;
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &info,
                                nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "reading the table");
    std::size_t count = 0;
    bool same = true;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        if (count < std::size(ExpectedColumns)) {
            const Column& want = ExpectedColumns[count];
            same = same && SameName(sqlite3_column_text(info, 0), want.name) &&
                   SameName(sqlite3_column_text(info, 1), want.type) && sqlite3_column_int(info, 2) == want.pk;
        }
        ++count;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return FailureOf(db, rc, "reading the table");
    if (count > 0) {
        if (!same || count != std::size(ExpectedColumns)) return Problem{true, "its prefs table has other columns"};
        // The same columns with other rules (a CHECK that refuses the game's types, a default)
        // would refuse or change the game's writes: the table must be the one the game makes
        // (or the one its index rebuild leaves, which SQLite writes with the name quoted).
        sqlite3_stmt* table = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &table,
                                nullptr);
        if (rc != SQLITE_OK) return FailureOf(db, rc, "reading the table");
        rc = sqlite3_step(table);
        const std::string sql = rc == SQLITE_ROW ? ColumnText(table, 0) : std::string();
        sqlite3_finalize(table);
        if (rc != SQLITE_ROW) return FailureOf(db, rc, "reading the table");
        if (sql != CreateTableSql("prefs") && sql != CreateTableSql("\"prefs\""))
            return Problem{true, "its prefs table has other rules"};
        hasTable = true;
        return CheckSchemaIsOurs(db);
    }

    sqlite3_stmt* entries = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &entries, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "reading the tables");
    rc = sqlite3_step(entries);
    const int otherEntries = rc == SQLITE_ROW ? sqlite3_column_int(entries, 0) : 0;
    sqlite3_finalize(entries);
    if (rc != SQLITE_ROW) return FailureOf(db, rc, "reading the tables");
    if (otherEntries > 0) return Problem{true, "it has no prefs table"};
    if (!create) return std::nullopt;
    hasTable = true;
    return Exec(db, CreateTableSql("prefs").c_str(), "creating the table");
}

// A file path as the file name of an SQLite URI.
std::string EscapedForUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// Makes `to` a second name of `from` (or, where the file system has no links, a copy), so
// that removing `from` afterwards cannot lose it.
bool SecondName(const std::string& from, const std::string& to, std::error_code& ec) {
    namespace fs = std::filesystem;
    fs::create_hard_link(from, to, ec);
    if (!ec) return true;
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::none, ec);
    return !ec;
}

// Copies `from` to `to` through a temporary file that is synced and renamed over it, so `to`
// is always either what it was or a whole copy.
bool CopyDurably(const std::string& from, const std::string& to, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string temporary = to + ".new";
    fs::remove(temporary, ec);
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!synced) ec = std::error_code(errno, std::generic_category());
    }
    if (!ec) fs::rename(temporary, to, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

void SetAsideStep(int step) {
    if (SettingsStore::SetAsideStepHook) SettingsStore::SetAsideStepHook(step);
}

// Sets a broken store aside under a new name, with its side files, and puts `replacement` (the
// last good copy; empty: nothing) in its place. Every file gets its new name before its old
// name goes, and the side files go before the main file is replaced: a kill at any step leaves
// either the broken file in place (and it is set aside again at the next start) or the
// replacement, and never a -wal beside a file it does not belong to.
bool MoveAside(const std::string& path, const std::string& replacement, std::string& moved, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string base = path + ".broken-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    moved = base;
    for (int n = 2; fs::exists(moved, ec) || fs::exists(moved + "-wal", ec); ++n)
        moved = base + "-" + std::to_string(n);
    const bool hasMain = fs::exists(path, ec);
    if (hasMain && !SecondName(path, moved, ec)) {
        error = ec.message();
        return false;
    }
    SetAsideStep(1);
    for (const char* suffix : kSideFiles) {
        if (!fs::exists(path + suffix, ec)) continue;
        if (!SecondName(path + suffix, moved + suffix, ec)) {
            error = "its " + std::string(suffix + 1) + " file: " + ec.message();
            return false;
        }
    }
    SetAsideStep(2);
    // The journal files belong to the broken file: left behind, SQLite would apply them to
    // whatever is put in its place.
    for (const char* suffix : kSideFiles) {
        fs::remove(path + suffix, ec);
        if (ec) {
            error = "its " + std::string(suffix + 1) + " file: " + ec.message();
            return false;
        }
        SetAsideStep(3);
    }
    if (!replacement.empty()) {
        if (!CopyDurably(replacement, path, error)) return false;
    } else if (hasMain) {
        fs::remove(path, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    SetAsideStep(4);
    return true;
}

}  // namespace

// One row as SQLite holds it: the declared type, and the value column of that type with the
// storage class it actually has (a hand-edited file can put text where a number belongs).
struct SettingsStore::Row {
    int type = -1;
    int storage = SQLITE_NULL;
    long long intValue = 0;
    double floatValue = 0;
    std::string text;
};

namespace {

using Row = SettingsStore::Row;

bool WholeNumber(double d) { return std::isfinite(d) && d == std::floor(d); }

std::optional<double> NumberInText(const std::string& text) { return ParseDecimal(text); }

// How a row reads as an int: its value, and whether that took a conversion worth a log line.
struct IntReading {
    std::optional<int> value;
    bool converted = false;
};

IntReading IntOf(const Row& row) {
    const bool native = row.type == static_cast<int>(SettingsStore::ValueType::Int);
    if (row.storage == SQLITE_INTEGER) {
        if (row.intValue < INT_MIN || row.intValue > INT_MAX) return {row.intValue < 0 ? INT_MIN : INT_MAX, true};
        return {static_cast<int>(row.intValue), !native};
    }
    std::optional<double> number;
    if (row.storage == SQLITE_FLOAT) number = row.floatValue;
    if (row.storage == SQLITE_TEXT) number = NumberInText(row.text);
    if (!number || !WholeNumber(*number)) return {};
    return {static_cast<int>(std::clamp(*number, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))), true};
}

struct FloatReading {
    std::optional<float> value;
    bool converted = false;
};

FloatReading FloatOf(const Row& row) {
    const bool native = row.type == static_cast<int>(SettingsStore::ValueType::Float);
    // SQLite stores a NaN as NULL.
    if (native && row.storage == SQLITE_NULL) return {std::numeric_limits<float>::quiet_NaN(), false};
    if (row.storage == SQLITE_FLOAT) return {static_cast<float>(row.floatValue), !native};
    if (row.storage == SQLITE_INTEGER) return {static_cast<float>(row.intValue), true};
    if (row.storage == SQLITE_TEXT) {
        if (auto number = NumberInText(row.text)) return {static_cast<float>(*number), true};
    }
    return {};
}

std::optional<std::string> StringOf(const Row& row) {
    if (row.type == static_cast<int>(SettingsStore::ValueType::String) &&
        (row.storage == SQLITE_TEXT || row.storage == SQLITE_BLOB))
        return row.text;
    return std::nullopt;
}

// "the string \"37\"", "the float 0.5", "the int 12": the old value as a log line shows it.
std::string Describe(const Row& row) {
    const char* declared = row.type == 0 ? "int" : row.type == 1 ? "float" : row.type == 2 ? "string" : "unknown";
    std::string value;
    switch (row.storage) {
        case SQLITE_INTEGER:
            value = std::to_string(row.intValue);
            break;
        case SQLITE_FLOAT: {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g", row.floatValue);
            value = buffer;
            break;
        }
        case SQLITE_NULL:
            value = "(nothing)";
            break;
        default:
            value = "\"" + (row.text.size() > 80 ? row.text.substr(0, 80) + "..." : row.text) + "\"";
    }
    std::string kind = declared;
    if (row.type == 0 && row.storage != SQLITE_INTEGER) kind += " column holding";
    if (row.type == 1 && row.storage != SQLITE_FLOAT && row.storage != SQLITE_NULL) kind += " column holding";
    return std::string("the ") + kind + " " + value;
}

}  // namespace

SettingsStore::SettingsStore() { MarkChanged(); }

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    std::string reason;
    if (store->Connect(":memory:", Mode::ReadWrite, reason) != ConnectResult::Ok)
        Log::Write("settings: could not create an in-memory store (" + reason + "); nothing will be kept");
    return store;
}

namespace {

// Copies every row of `from`'s table into `to`'s (both open, `to` empty). False when reading
// stopped early; the rows read by then are copied.
bool CopyRows(sqlite3* from, sqlite3* to) {
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool ok =
        sqlite3_prepare_v2(from, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", -1, &read, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(to, "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?, ?, ?, ?, ?)",
                           -1, &insert, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    if (ok) sqlite3_exec(to, "BEGIN", nullptr, nullptr, nullptr);
    while (ok && (rc = sqlite3_step(read)) == SQLITE_ROW) {
        for (int column = 0; column < 5; ++column)
            sqlite3_bind_value(insert, column + 1, sqlite3_column_value(read, column));
        sqlite3_step(insert);  // a row the table's rules refuse stays out of the copy
        sqlite3_reset(insert);
    }
    if (ok) sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
    return ok && rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path) {
    namespace fs = std::filesystem;
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->path = path;  // names the file in the log lines of the checks
    std::error_code ec;
    // Journal files with no store beside them would be applied to the new store made here.
    if (!fs::exists(path, ec) && !ec) {
        for (const char* suffix : kSideFiles) {
            if (!fs::exists(path + suffix, ec)) continue;
            std::string moved, moveError;
            if (MoveAside(path, "", moved, moveError))
                Log::Write("settings: " + path + " was missing but its journal files were there; moved them aside to " +
                           moved);
            break;
        }
    }
    std::string reason;
    ConnectResult result = store->Connect(path, Mode::ReadWrite, reason);
    if (result == ConnectResult::Ok) {
        store->WriteLastGoodCopy();
        return store;
    }
    store->Close();
    if (result == ConnectResult::Broken) {
        // The last good copy replaces the broken file, when it is itself a healthy store.
        const std::string lastGood = LastGoodCopyOf(path);
        std::string copyProblem;
        const bool hasCopy = fs::exists(lastGood, ec) && OpenReadOnly(lastGood, copyProblem) != nullptr;
        std::string moved, moveError;
        if (!MoveAside(path, hasCopy ? lastGood : "", moved, moveError)) {
            Log::Write("settings: " + path + " is not a readable settings store (" + reason +
                       ") and could not be moved aside (" + moveError + ")");
        } else {
            Log::Write("settings: " + path + " is not a readable settings store (" + reason + "); moved aside to " +
                       moved + (hasCopy ? "; restored the last good copy " + lastGood : "; starting with defaults"));
            result = store->Connect(path, Mode::ReadWrite, reason);
            if (result == ConnectResult::Ok) return store;
            store->Close();
        }
    }
    // The file cannot be written now. Its values are read into memory when they can be, so the
    // game shows what was saved, and the writes wait there until the file takes them.
    store->ReadIntoMemory(reason);
    return store;
}

void SettingsStore::ReadIntoMemory(const std::string& reason) {
    MarkChanged();
    namespace fs = std::filesystem;
    std::unique_ptr<SettingsStore> memory = OpenInMemory();
    std::error_code ec;
    std::string readProblem = "it does not exist";
    bool read = false;
    if (fs::exists(path, ec)) {
        std::unique_ptr<SettingsStore> file = OpenReadOnly(path, readProblem);
        if (!file) {
            // Its journal cannot be read with it (it is not a file, or cannot be copied): the
            // main file alone still holds every change up to its last checkpoint.
            file.reset(new SettingsStore());
            std::string mainProblem;
            if (file->Connect(path, Mode::ReadOnlyMainFile, mainProblem) != ConnectResult::Ok) file.reset();
        }
        if (file && memory->db) read = CopyRows(file->db, memory->db);
        if (file && !read) readProblem = "reading its rows failed";
    }
    std::swap(db, memory->db);
    inMemoryImage = true;
    imageIsWholeFile = read;
    unwritableReason = reason;
    if (!db || !PrepareStatements()) Log::Error("settings: could not prepare the in-memory store");
    Log::Error(
        "settings: cannot write " + path + " (" + reason + "); " +
        (read ? "its saved values are read, and " : "its saved values cannot be read (" + readProblem + "), and ") +
        "changes are kept in memory and saved when it can be written");
}

std::unique_ptr<SettingsStore> SettingsStore::OpenReadOnly(const std::string& path, std::string& problem) {
    namespace fs = std::filesystem;
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->path = path;
    std::string file = path;
    std::error_code ec;
    if (fs::exists(path + "-wal", ec)) {
        // Reading a file together with its write-ahead log needs the log's index (-shm), which
        // SQLite would create beside it; a private copy of both is read instead.
        const fs::path copy =
            fs::temp_directory_path(ec) / ("vetclinic-read-" + std::to_string(static_cast<long long>(::getpid())) +
                                           "-" + std::to_string(reinterpret_cast<std::uintptr_t>(store.get())));
        fs::create_directories(copy, ec);
        store->privateCopy = copy.string();
        file = (copy / "settings.db").string();
        fs::copy_file(path, file, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::copy_file(path + "-wal", file + "-wal", fs::copy_options::overwrite_existing, ec);
        if (ec) {
            problem = "could not copy it to read it: " + ec.message();
            return nullptr;
        }
    }
    if (store->Connect(file, Mode::ReadOnly, problem) != ConnectResult::Ok) return nullptr;
    return store;
}

SettingsStore::~SettingsStore() {
    MarkChanged();
    Close();
    if (!privateCopy.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(privateCopy, ec);
    }
}

void SettingsStore::FinalizeStatements() {
    for (sqlite3_stmt** stmt :
         {&getStmt, &setStmt, &hasStmt, &deleteStmt, &deleteAllStmt, &allStmt, &addStmt, &raiseStmt, &badRowsStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
}

void SettingsStore::Close() {
    FinalizeStatements();
    // The last connection to close checkpoints the log and removes the -wal and -shm files.
    sqlite3_close_v2(db);
    db = nullptr;
}

SettingsStore::ConnectResult SettingsStore::Connect(const std::string& file, Mode mode, std::string& reason) {
    MarkChanged();
    const bool readOnly = mode != Mode::ReadWrite;
    std::string name = file;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (readOnly) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // Without a -wal beside it the file holds everything, and "immutable" keeps SQLite from
        // creating a -wal and -shm next to it just to read. (A file with a -wal is read from a
        // private copy; see OpenReadOnly.)
        std::error_code ec;
        const bool hasLog = mode == Mode::ReadOnly && std::filesystem::exists(file + "-wal", ec);
        name = "file:" + EscapedForUri(file) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return readOnly && MeansBrokenFile(rc) ? ConnectResult::Broken : ConnectResult::Unavailable;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // The file's schema is not ours to trust: no function it names may have side effects, and
    // no SQL can change the schema behind the game's back.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Until the file has passed its checks, closing must not fold a -wal into it or delete the
    // -wal and -shm: if it is broken they are moved aside with it, as they were.
    int persistWal = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    std::vector<std::string> lines;
    std::optional<Problem> problem = CheckIntegrity(db, lines);
    if (problem && problem->broken && readOnly && RowDamageOnly(lines)) {
        // A report names those rows (UnreadableRows); everything else reads as it is.
        problem.reset();
    }
    if (problem && problem->broken && !readOnly && OnlyIndexOrRowsAreDamaged(lines)) {
        const std::string found = lines.front();
        problem = RebuildTable(db, file);
        if (!problem) problem = CheckIntegrity(db, lines);
        if (!problem)
            Log::Write("settings: the " +
                       std::string(RowDamageOnly(std::vector<std::string>{found}) ? "table" : "key index") + " of " +
                       file + " was damaged (" + found + "); rebuilt it from the saved values");
    }
    if (!problem && !readOnly && sqlite3_db_readonly(db, "main") == 1)
        problem = Problem{false, "SQLite will not write to it", SQLITE_READONLY};
    bool hasTable = false;
    // In memory the journal mode stays "memory"; that store has nothing to keep safe.
    if (!problem && !readOnly) problem = Exec(db, "PRAGMA journal_mode=WAL", "journal_mode");
    if (!problem && !readOnly) problem = Exec(db, "PRAGMA synchronous=FULL", "synchronous");

    if (!problem) problem = CheckTable(db, !readOnly, hasTable);
    if (!problem && hasTable && !PrepareStatements())
        problem = FailureOf(db, sqlite3_errcode(db), "preparing statements");
    // SQLite refusing to write a file that may be written means the file forbids it: a damaged
    // header (its write version) marks it read-only. Such a file would never be saved again.
    if (problem && !problem->broken && !readOnly && (problem->code & 0xff) == SQLITE_READONLY &&
        ::access(file.c_str(), W_OK) == 0 && sqlite3_db_readonly(db, "main") == 1)
        problem->broken = true;
    if (problem) {
        reason = problem->reason;
        return problem->broken ? ConnectResult::Broken : ConnectResult::Unavailable;
    }
    persistWal = 0;
    if (!readOnly) sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return ConnectResult::Ok;
}

// After a clean open the store is copied, with SQLite's backup API, to a sibling file that
// takes its place if it is ever found broken. The copy is written beside and renamed over
// the old one once it is on disk, so a crash never leaves half a copy.
void SettingsStore::WriteLastGoodCopy() {
    if (!db || path.empty()) return;
    const std::string copy = LastGoodCopyOf(path), temporary = copy + ".new";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    sqlite3* target = nullptr;
    bool ok =
        sqlite3_open_v2(temporary.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    // One sync of the finished file below stands for SQLite's own.
    ok = ok && sqlite3_exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) ==
                   SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    sqlite3_close_v2(target);
    if (ok) {
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        ok = fd >= 0 && ::fdatasync(fd) == 0;
        if (fd >= 0) ::close(fd);
    }
    if (ok) std::filesystem::rename(temporary, copy, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        Log::Write("settings: could not write the last good copy " + copy);
    }
}

bool SettingsStore::PrepareStatements() {
    return Prepare(getStmt, "SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1") &&
           Prepare(setStmt,
                   "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
                   "fvalue = excluded.fvalue, svalue = excluded.svalue") &&
           // ?2 is the change; ?3 the value to write when the old one is no native int (it was
           // read as a number by the caller, or is absent).
           Prepare(addStmt,
                   "INSERT INTO prefs(key, type, ivalue) VALUES(?1, 0, ?3) ON CONFLICT(key) DO UPDATE SET "
                   "ivalue = CASE WHEN type = 0 AND typeof(ivalue) = 'integer' "
                   "THEN max(?4, -2147483648, min(2147483647, ivalue + ?2)) ELSE ?3 END, "
                   "type = 0, fvalue = NULL, svalue = NULL") &&
           Prepare(raiseStmt,
                   "INSERT INTO prefs(key, type, ivalue) VALUES(?1, 0, ?3) ON CONFLICT(key) DO UPDATE SET "
                   "ivalue = CASE WHEN type = 0 AND typeof(ivalue) = 'integer' THEN max(ivalue, ?2) ELSE ?3 END, "
                   "type = 0, fvalue = NULL, svalue = NULL") &&
           Prepare(hasStmt, "SELECT 1 FROM prefs WHERE key = ?1") &&
           Prepare(deleteStmt, "DELETE FROM prefs WHERE key = ?1") && Prepare(deleteAllStmt, "DELETE FROM prefs") &&
           Prepare(allStmt, "SELECT key, type, ivalue, fvalue, svalue FROM prefs ORDER BY key");
}

bool SettingsStore::Prepare(sqlite3_stmt*& stmt, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
}

void SettingsStore::ReportError(const std::string& what) {
    std::string line = "settings: " + what;
    if (db) line += std::string(" (") + sqlite3_errmsg(db) + ")";
    if (!path.empty()) line += " in " + path;
    if (line == lastError) return;
    lastError = line;
    Log::Error(line);
}

// A key's odd value is logged the first time it is read, not on every read of every frame.
void SettingsStore::ReportOnce(const std::string& key, const std::string& line) {
    if (!reportedKeys.insert(key).second) return;
    Log::Write(line);
}

bool SettingsStore::Find(const std::string& key, Row& row) {
    if (!getStmt) return false;
    StatementUse use{getStmt};
    if (!BindText(getStmt, 1, key)) {
        ReportError("could not read key " + KeyForLog(key));
        return false;
    }
    const int rc = sqlite3_step(getStmt);
    if (rc == SQLITE_DONE) {
        ReportSuccess();
        return false;
    }
    if (rc != SQLITE_ROW) {
        ReportError("could not read key " + KeyForLog(key));
        return false;
    }
    row.type = sqlite3_column_int(getStmt, 0);
    const int column = row.type >= 0 && row.type <= 2 ? row.type + 1 : 1;
    row.storage = sqlite3_column_type(getStmt, column);
    row.intValue = sqlite3_column_int64(getStmt, column);
    row.floatValue = sqlite3_column_double(getStmt, column);
    if (row.storage == SQLITE_TEXT || row.storage == SQLITE_BLOB) row.text = ColumnText(getStmt, column);
    ReportSuccess();
    return true;
}

int SettingsStore::GetInt(const std::string& key, int def) {
    Row row;
    if (!Find(key, row)) return def;
    const IntReading reading = IntOf(row);
    if (!reading.value) {
        ReportOnce(key, "settings: key " + KeyForLog(key) + " holds " + Describe(row) +
                            ", which is not a whole number; read as " + std::to_string(def));
        return def;
    }
    if (reading.converted)
        ReportOnce(key, "settings: key " + KeyForLog(key) + " holds " + Describe(row) + "; read as the int " +
                            std::to_string(*reading.value));
    return *reading.value;
}

float SettingsStore::GetFloat(const std::string& key, float def) {
    Row row;
    if (!Find(key, row)) return def;
    const FloatReading reading = FloatOf(row);
    Entry shown;
    shown.type = ValueType::Float;
    if (!reading.value) {
        shown.floatValue = def;
        ReportOnce(key, "settings: key " + KeyForLog(key) + " holds " + Describe(row) +
                            ", which is not a number; read as " + shown.ValueText());
        return def;
    }
    shown.floatValue = *reading.value;
    if (reading.converted)
        ReportOnce(key, "settings: key " + KeyForLog(key) + " holds " + Describe(row) + "; read as the float " +
                            shown.ValueText());
    return *reading.value;
}

std::string SettingsStore::GetString(const std::string& key, std::string def) {
    Row row;
    if (!Find(key, row)) return def;
    std::optional<std::string> text = StringOf(row);
    if (!text) {
        ReportOnce(key, "settings: key " + KeyForLog(key) + " holds " + Describe(row) +
                            ", which is not a string; read as \"" + def + "\"");
        return def;
    }
    return std::move(*text);
}

// A value the game could not read as the new type is about to go: the log keeps it.
void SettingsStore::WarnIfReplacing(const Change& change) {
    Row old;
    if (!Find(change.key, old)) return;
    const ValueType type = change.type;
    const bool readable = type == ValueType::Int     ? IntOf(old).value.has_value()
                          : type == ValueType::Float ? FloatOf(old).value.has_value()
                                                     : StringOf(old).has_value();
    if (!readable)
        Log::Write("settings: key " + KeyForLog(change.key) + " held " + Describe(old) + ", which is not a" +
                   (type == ValueType::Int     ? " whole number"
                    : type == ValueType::Float ? " number"
                                               : " string") +
                   "; it is replaced by the new " + TypeName(type));
}

// Runs one change on the open connection; false when SQLite refused it.
bool SettingsStore::Run(const Change& change) {
    using Kind = Change::Kind;
    if (!db) return false;
    sqlite3_stmt* stmt = nullptr;
    switch (change.kind) {
        case Kind::Set:
            stmt = setStmt;
            break;
        case Kind::Add:
            stmt = addStmt;
            break;
        case Kind::Raise:
            stmt = raiseStmt;
            break;
        case Kind::Delete:
            stmt = deleteStmt;
            break;
        case Kind::DeleteAll:
            stmt = deleteAllStmt;
            break;
    }
    if (!stmt) return false;
    // The value an add or a raise writes over an old value that is not a native int (text, a
    // float, a hand-edited row), as the game reads it.
    long long fallback = change.intValue;
    if (change.kind == Kind::Add || change.kind == Kind::Raise) {
        Row old;
        const std::optional<int> base = Find(change.key, old) ? IntOf(old).value : std::nullopt;
        fallback =
            change.kind == Kind::Add
                ? std::max(change.atLeast, std::clamp(base.value_or(0) + change.intValue,
                                                      static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)))
                : std::max<long long>(base.value_or(INT_MIN), change.intValue);
    }
    StatementUse use{stmt};
    bool bound = true;
    switch (change.kind) {
        case Kind::Set:
            bound =
                BindText(stmt, 1, change.key) && sqlite3_bind_int(stmt, 2, static_cast<int>(change.type)) == SQLITE_OK;
            if (change.type == ValueType::Int)
                bound = bound && sqlite3_bind_int64(stmt, 3, change.intValue) == SQLITE_OK;
            if (change.type == ValueType::Float)
                bound = bound && sqlite3_bind_double(stmt, 4, change.floatValue) == SQLITE_OK;
            if (change.type == ValueType::String) bound = bound && BindText(stmt, 5, change.stringValue);
            break;
        case Kind::Add:
        case Kind::Raise:
            bound = BindText(stmt, 1, change.key) && sqlite3_bind_int64(stmt, 2, change.intValue) == SQLITE_OK &&
                    sqlite3_bind_int64(stmt, 3, fallback) == SQLITE_OK;
            if (change.kind == Kind::Add) bound = bound && sqlite3_bind_int64(stmt, 4, change.atLeast) == SQLITE_OK;
            break;
        case Kind::Delete:
            bound = BindText(stmt, 1, change.key);
            break;
        case Kind::DeleteAll:
            break;
    }
    return bound && sqlite3_step(stmt) == SQLITE_DONE;
}

namespace {

std::string WhatFailed(const SettingsStore::Change& change) {
    using Kind = SettingsStore::Change::Kind;
    switch (change.kind) {
        case Kind::Delete:
            return "could not delete key " + KeyForLog(change.key);
        case Kind::DeleteAll:
            return "could not delete all keys";
        default:
            return "could not write key " + KeyForLog(change.key);
    }
}

}  // namespace

void SettingsStore::Apply(const Change& change) {
    if (!db) return;
    MarkChanged();
    if (change.kind == Change::Kind::Set) WarnIfReplacing(change);
    reportedKeys.erase(change.key);
    if (inMemoryImage) {
        // The file cannot take writes now: the change is kept, and the file is tried again.
        Run(change);
        Hold(change);
        if (!heldReported) ReportHeld(unwritableReason);
        if (batchDepth == 0) TrySaveHeld();
        return;
    }
    if (Run(change)) {
        ReportSuccess();
        if (batchDepth > 0)
            batchChanges.push_back(change);
        else if (onChange)
            onChange();
        return;
    }
    ReportError(WhatFailed(change));
    std::vector<Change> kept = std::move(batchChanges);
    batchChanges.clear();
    kept.push_back(change);
    HoldInMemory(std::move(kept), sqlite3_errmsg(db));
}

// The file failed a write (a full disk, an I/O error): the game carries on from an in-memory
// copy of the file's values with `changes` applied, and those changes are saved when the file
// takes them again.
void SettingsStore::HoldInMemory(std::vector<Change> changes, const std::string& why) {
    MarkChanged();
    if (batchDepth > 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    std::unique_ptr<SettingsStore> memory = OpenInMemory();
    imageIsWholeFile = memory->db && CopyRows(db, memory->db);
    Close();
    std::swap(db, memory->db);
    inMemoryImage = true;
    if (db) PrepareStatements();
    for (const Change& change : changes) {
        Run(change);
        Hold(change);
    }
    if (!heldReported) ReportHeld(why);
    nextRetry = lastTick + RetrySeconds;
}

// Keeps a change to be saved later. A set or a delete makes the held changes of its key (all
// of them, for a delete of every key) pointless, so a long session on a file that cannot be
// written keeps one change a key, not one a write.
void SettingsStore::Hold(const Change& change) {
    using Kind = Change::Kind;
    if (change.kind == Kind::DeleteAll) held.clear();
    if (change.kind == Kind::Set || change.kind == Kind::Delete)
        std::erase_if(held, [&](const Change& old) { return old.key == change.key && old.kind != Kind::DeleteAll; });
    held.push_back(change);
}

void SettingsStore::ReportHeld(const std::string& why) {
    heldReported = true;
    Log::Error("settings: progress cannot be saved right now (" + why + "); the changes are kept in memory and " +
               "saved to " + path + " as soon as it can be written");
}

// Tries the file again and writes every held change to it in one transaction; on success the
// store reads and writes the file again.
bool SettingsStore::TrySaveHeld() {
    if (held.empty()) return true;
    if (!inMemoryImage || batchDepth > 0 || path.empty()) return false;
    std::unique_ptr<SettingsStore> file(new SettingsStore());
    file->path = path;
    // A try must not hold the game up for long when another program holds the file.
    file->busyTimeoutMs = RetryBusyTimeoutMs;
    std::string reason;
    if (file->Connect(path, Mode::ReadWrite, reason) != ConnectResult::Ok) return false;
    bool ok = sqlite3_exec(file->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (std::size_t i = 0; ok && i < held.size(); ++i) {
        // A write whose sync failed may still have reached the file. Sets and raises give the
        // same result written twice, an add does not: when the memory copy holds the whole
        // file, the add is written as the count it reached there.
        Row counted;
        if (held[i].kind == Change::Kind::Add && imageIsWholeFile && Find(held[i].key, counted) &&
            IntOf(counted).value) {
            ok = file->Run({Change::Kind::Set, held[i].key, ValueType::Int, *IntOf(counted).value, 0, {}});
        } else {
            ok = file->Run(held[i]);
        }
    }
    ok = ok && sqlite3_exec(file->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        sqlite3_exec(file->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    Log::Write("settings: saved the " + std::to_string(held.size()) + " change(s) kept in memory to " + path);
    held.clear();
    Close();
    std::swap(db, file->db);
    std::swap(getStmt, file->getStmt);
    std::swap(setStmt, file->setStmt);
    std::swap(hasStmt, file->hasStmt);
    std::swap(deleteStmt, file->deleteStmt);
    std::swap(deleteAllStmt, file->deleteAllStmt);
    std::swap(allStmt, file->allStmt);
    std::swap(addStmt, file->addStmt);
    std::swap(raiseStmt, file->raiseStmt);
    std::swap(badRowsStmt, file->badRowsStmt);
    inMemoryImage = false;
    sqlite3_busy_timeout(db, busyTimeoutMs);
    lastError.clear();
    if (onChange) onChange();
    return true;
}

void SettingsStore::Tick(double now) {
    lastTick = now;
    if (held.empty() || now < nextRetry) return;
    nextRetry = now + RetrySeconds;
    TrySaveHeld();
}

SettingsStore::Batch::Batch(SettingsStore& s) : store(s) {
    if (store.batchDepth++ == 0 && store.db && !store.inMemoryImage)
        open = sqlite3_exec(store.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

SettingsStore::Batch::~Batch() {
    --store.batchDepth;
    if (open && !store.inMemoryImage) {  // (after a failed write inside, the changes are held already)
        std::vector<Change> changes = std::move(store.batchChanges);
        store.batchChanges.clear();
        if (sqlite3_exec(store.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
            if (!changes.empty() && store.onChange) store.onChange();
        } else {
            store.ReportError("could not save " + std::to_string(changes.size()) + " change(s)");
            ++store.batchDepth;  // HoldInMemory rolls the open transaction back
            store.HoldInMemory(std::move(changes), sqlite3_errmsg(store.db));
            --store.batchDepth;
        }
    }
    if (store.batchDepth > 0) return;
    if (store.saveAfterBatch) {
        store.saveAfterBatch = false;
        store.Save();
    } else {
        store.TrySaveHeld();
    }
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Apply({Change::Kind::Set, key, ValueType::Int, value, 0, {}});
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    Apply({Change::Kind::Set, key, ValueType::Float, 0, value, {}});
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Apply({Change::Kind::Set, key, ValueType::String, 0, 0, value});
}
void SettingsStore::AddInt(const std::string& key, int delta, int atLeast) {
    Apply({Change::Kind::Add, key, ValueType::Int, delta, 0, {}, atLeast});
}
void SettingsStore::RaiseInt(const std::string& key, int value) {
    Apply({Change::Kind::Raise, key, ValueType::Int, value, 0, {}});
}

bool SettingsStore::HasKey(const std::string& key) {
    if (!hasStmt) return false;
    StatementUse use{hasStmt};
    if (!BindText(hasStmt, 1, key)) {
        ReportError("could not read key " + KeyForLog(key));
        return false;
    }
    const int rc = sqlite3_step(hasStmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        ReportError("could not read key " + KeyForLog(key));
        return false;
    }
    ReportSuccess();
    return rc == SQLITE_ROW;
}

// A delete is a change like a set: the browser copies the file to lasting storage on it, or
// a deleted key would come back after a reload.
void SettingsStore::DeleteKey(const std::string& key) { Apply({Change::Kind::Delete, key, ValueType::Int, 0, 0, {}}); }

void SettingsStore::DeleteAll() { Apply({Change::Kind::DeleteAll, {}, ValueType::Int, 0, 0, {}}); }

void SettingsStore::Save() {
    if (!db) return;
    if (batchDepth > 0) {
        // A checkpoint cannot run inside the batch's transaction: it runs when the batch ends.
        saveAfterBatch = true;
        return;
    }
    TrySaveHeld();
    if (inMemoryImage || path.empty()) return;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy means another connection is reading: the values are committed anyway, the log is
    // folded in at a later checkpoint.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        ReportError("could not checkpoint");
        return;
    }
    ReportSuccess();
    if (onChange) onChange();
}

std::vector<SettingsStore::Entry> SettingsStore::All() {
    std::vector<Entry> entries;
    if (!allStmt) return entries;
    StatementUse use{allStmt};
    int rc;
    while ((rc = sqlite3_step(allStmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(allStmt, 0) == SQLITE_NULL) continue;
        Entry e;
        e.key = ColumnText(allStmt, 0);
        const int type = sqlite3_column_type(allStmt, 1) == SQLITE_INTEGER ? sqlite3_column_int(allStmt, 1) : -1;
        if (type == static_cast<int>(ValueType::Int)) {
            const long long v = sqlite3_column_int64(allStmt, 2);
            if (v < INT_MIN || v > INT_MAX) continue;
            e.type = ValueType::Int;
            e.intValue = static_cast<int>(v);
        } else if (type == static_cast<int>(ValueType::Float)) {
            e.type = ValueType::Float;
            e.floatValue = sqlite3_column_type(allStmt, 3) == SQLITE_NULL
                               ? std::numeric_limits<float>::quiet_NaN()
                               : static_cast<float>(sqlite3_column_double(allStmt, 3));
        } else if (type == static_cast<int>(ValueType::String)) {
            e.type = ValueType::String;
            e.stringValue = ColumnText(allStmt, 4);
        } else {
            continue;
        }
        entries.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) {
        ReportError("could not list the keys");
        return entries;
    }
    ReportSuccess();
    return entries;
}

std::vector<std::string> SettingsStore::UnreadableRows() {
    std::vector<std::string> rows;
    if (!db) return rows;
    if (!badRowsStmt &&
        !Prepare(badRowsStmt,
                 "SELECT key, type, ivalue, fvalue, svalue FROM prefs NOT INDEXED WHERE key IS NULL OR type IS NULL "
                 "OR typeof(type) != 'integer' OR type NOT IN (0, 1, 2) OR (type = 0 AND typeof(ivalue) = 'integer' "
                 "AND ivalue NOT BETWEEN -2147483648 AND 2147483647) ORDER BY key"))
        return {"the rows could not be read: " + std::string(sqlite3_errmsg(db))};
    StatementUse use{badRowsStmt};
    int rc;
    while ((rc = sqlite3_step(badRowsStmt)) == SQLITE_ROW) {
        std::string row = DescribeRawRow(badRowsStmt);
        if (sqlite3_column_type(badRowsStmt, 1) == SQLITE_INTEGER && sqlite3_column_int(badRowsStmt, 1) == 0)
            row += ": an int outside 32 bits";
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) rows.push_back("the rows could not all be read: " + std::string(sqlite3_errmsg(db)));
    return rows;
}

const char* SettingsStore::TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
    }
    return "?";
}

std::string SettingsStore::Entry::ValueText() const {
    switch (type) {
        case ValueType::Int:
            return std::to_string(intValue);
        case ValueType::Float:
            return ShortestDecimal(floatValue);
        case ValueType::String:
            return stringValue;
    }
    return {};
}

std::string SettingsStore::Entry::DumpLine() const {
    auto escaped = [](const std::string& text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            switch (c) {
                case '\\':
                    out += "\\\\";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    out += c;
            }
        }
        return out;
    };
    return escaped(key) + '\t' + TypeName(type) + '\t' + escaped(ValueText());
}

}  // namespace engine
