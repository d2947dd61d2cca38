/*
 * Keeps typed key-value settings in a single SQLite table. Open connects to a file, checks it,
 * moves a broken one aside and tries once more, and falls back to an in-memory store when no file
 * can be used. Connect leaves prepared statements behind, and the getters, setters and listing
 * bind, step and reset those; a missing statement makes them return defaults or do nothing. A
 * getter returns a value only under the type it was written with. Later failures go to the log
 * through ReportError rather than to the caller, and onChange follows a successful write,
 * DeleteAll or Save.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// fvalue has no declared type on purpose: with REAL affinity SQLite stores whole numbers as
// integers, and -0.0 would come back as 0.
constexpr const char* CreateTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (0, 1, 2)), "
    "ivalue INTEGER, fvalue, svalue TEXT)";

struct Column {
    const char* name;
    const char* type;
    int pk;
};
// Compared by position with the prefs table in the file, so this list must stay in step with
// CreateTableSql. The empty type of fvalue matches a column declared without one.
constexpr Column ExpectedColumns[] = {
    {"key", "TEXT", 1},
    {"type", "INTEGER", 0},
    {"ivalue", "INTEGER", 0},
    {"fvalue", "", 0},
    {"svalue", "TEXT", 0},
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
    // The explicit length keeps zero bytes inside the text. An empty string still has a non-null
    // pointer, so it is stored as empty text and not as NULL, which the key column would refuse.
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    // The size is asked for after the data, because fetching the data may convert the value and
    // change its length. NULL gives an empty string.
    const int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// Ignores case for ASCII letters only, whatever the locale. A null name matches nothing, not even
// an empty string.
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

// A primary result code that means the file itself is bad, as opposed to busy or unreachable.
bool MeansBrokenFile(int code) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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
};

Problem FailureOf(sqlite3* db, int code, const std::string& what) {
    // sqlite3_errmsg describes the latest call on the connection, so this must run before another
    // call replaces the message.
    return {MeansBrokenFile(code), what + ": " + sqlite3_errmsg(db)};
}

std::optional<Problem> Exec(sqlite3* db, const char* sql, const char* what) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, what);
    return std::nullopt;
}

// quick_check reads every page, so a damaged file shows here rather than at some later read.
std::optional<Problem> CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "quick_check");
    std::string firstProblem;
    int rows = 0;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const std::string line = ColumnText(check, 0);
        // A healthy file yields the single row ok; otherwise there is one row per problem, and the
        // first is enough for the log.
        if (rows++ == 0 && line != "ok") firstProblem = line;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return FailureOf(db, rc, "quick_check");
    if (rows != 1 || !firstProblem.empty())
        return Problem{true, "quick_check: " + (firstProblem.empty() ? std::string("no result") : firstProblem)};
    return std::nullopt;
}

// The table must be exactly ours; a database with no tables at all is a new store and gets it.
std::optional<Problem> CheckTable(sqlite3* db) {
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                                &info, nullptr);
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
        return std::nullopt;
    }

    sqlite3_stmt* tables = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "reading the tables");
    rc = sqlite3_step(tables);
    const int otherTables = rc == SQLITE_ROW ? sqlite3_column_int(tables, 0) : 0;
    sqlite3_finalize(tables);
    if (rc != SQLITE_ROW) return FailureOf(db, rc, "reading the tables");
    // A database that already holds other tables is not a new store, so prefs is not added to it;
    // reporting it as broken gets it moved aside whole.
    if (otherTables > 0) return Problem{true, "it has no prefs table"};
    return Exec(db, CreateTableSql, "creating the table");
}

bool MoveAside(const std::string& path, std::string& moved, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string base = path + ".broken-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    moved = base;
    // Several files can break within one second, so a taken name gets -2, then -3. A leftover -wal
    // also counts as taken, or it would be paired with the wrong database.
    for (int n = 2; fs::exists(moved, ec) || fs::exists(moved + "-wal", ec); ++n)
        moved = base + "-" + std::to_string(n);
    // The database goes first: if this fails, nothing has moved and the journal files still sit
    // beside it.
    fs::rename(path, moved, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The journal files belong to the broken file: left behind, SQLite would try to apply
    // them to the new store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, moved + suffix, ec);
        if (ec) fs::remove(path + suffix, ec);
    }
    return true;
}

}  // namespace

// One row as stored, before any check of type or range; the getters decide whether it fits. The
// type of -1 lies outside the values the table's CHECK allows.
struct SettingsStore::Row {
    int type = -1;
    long long intValue = 0;
    double floatValue = 0;
    bool floatIsNull = false;
    std::string stringValue;
};

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    std::string reason;
    // The store is returned even when this fails: statements that were not prepared stay null,
    // which the methods test for before use.
    if (store->Connect(":memory:", reason) != ConnectResult::Ok)
        Log::Write("settings: could not create an in-memory store (" + reason + "); nothing will be kept");
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    std::string reason;
    ConnectResult result = store->Connect(path, reason);
    if (result == ConnectResult::Ok) {
        store->path = path;
        return store;
    }
    // The connection must let go of the files before they are renamed; Close also leaves the
    // object ready for a second Connect.
    store->Close();
    if (result == ConnectResult::Broken) {
        std::string moved, moveError;
        if (!MoveAside(path, moved, moveError)) {
            Log::Write("settings: " + path + " is not a readable settings store (" + reason +
                       ") and could not be moved aside (" + moveError + "); settings will not be kept this run");
            return OpenInMemory();
        }
        Log::Write("settings: " + path + " is not a readable settings store (" + reason + "); moved aside to " +
                   moved + "; starting with defaults");
        result = store->Connect(path, reason);
        if (result == ConnectResult::Ok) {
            store->path = path;
            return store;
        }
        store->Close();
    }
    Log::Write("settings: cannot open " + path + " (" + reason + "); settings will not be kept this run");
    return OpenInMemory();
}

SettingsStore::~SettingsStore() { Close(); }

void SettingsStore::Close() {
    // Statements go before the connection, because sqlite3_close_v2 keeps a connection alive while
    // statements remain. Finalizing or closing null does nothing, so Close may run again from the
    // destructor.
    for (sqlite3_stmt** stmt : {&getStmt, &setStmt, &hasStmt, &deleteStmt, &deleteAllStmt, &allStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    // The last connection to close checkpoints the log and removes the -wal and -shm files.
    sqlite3_close_v2(db);
    db = nullptr;
}

SettingsStore::ConnectResult SettingsStore::Connect(const std::string& file, std::string& reason) {
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally hands back a handle even on failure, and Close must free it; db is null
        // only when memory for it ran out.
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return ConnectResult::Unavailable;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // Until the file has passed its checks, closing must not fold a -wal into it or delete the
    // -wal and -shm: if it is broken they are moved aside with it, as they were.
    int persistWal = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    // Opening does not read the file yet, so a file that is no database shows up here. The check
    // comes before journal_mode, which may write to the file.
    std::optional<Problem> problem = CheckIntegrity(db);
    // In memory the journal mode stays "memory"; that store has nothing to keep safe.
    if (!problem) problem = Exec(db, "PRAGMA journal_mode=WAL", "journal_mode");
    // With FULL in WAL mode the log is synced at each commit, so a committed setting does not wait
    // for Save to reach the disk.
    if (!problem) problem = Exec(db, "PRAGMA synchronous=FULL", "synchronous");
    if (!problem) problem = CheckTable(db);
    if (!problem && !PrepareStatements()) problem = FailureOf(db, sqlite3_errcode(db), "preparing statements");
    if (problem) {
        reason = problem->reason;
        return problem->broken ? ConnectResult::Broken : ConnectResult::Unavailable;
    }
    // The checks are over, so closing may fold in and remove the log again.
    persistWal = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return ConnectResult::Ok;
}

bool SettingsStore::PrepareStatements() {
    return Prepare(getStmt, "SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1") &&
           Prepare(setStmt,
                   "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
                   "fvalue = excluded.fvalue, svalue = excluded.svalue") &&
           Prepare(hasStmt, "SELECT 1 FROM prefs WHERE key = ?1") &&
           Prepare(deleteStmt, "DELETE FROM prefs WHERE key = ?1") &&
           Prepare(deleteAllStmt, "DELETE FROM prefs") &&
           Prepare(allStmt, "SELECT key, type, ivalue, fvalue, svalue FROM prefs ORDER BY key");
}

bool SettingsStore::Prepare(sqlite3_stmt*& stmt, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
}

void SettingsStore::ReportError(const std::string& what) {
    std::string line = "settings: " + what;
    if (db) line += std::string(" (") + sqlite3_errmsg(db) + ")";
    if (!path.empty()) line += " in " + path;
    // A failure that repeats with the same text is logged once in a row, so polling a setting
    // cannot fill the log.
    if (line == lastError) return;
    lastError = line;
    Log::Write(line);
}

// False covers a missing key, a failed read and a store without statements; the getters answer
// each with their default.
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
    row.intValue = sqlite3_column_int64(getStmt, 1);
    // SQLite stores a NaN as NULL.
    row.floatIsNull = sqlite3_column_type(getStmt, 2) == SQLITE_NULL;
    row.floatValue = sqlite3_column_double(getStmt, 2);
    // Copied out here, because the reset at the end of the scope invalidates SQLite's own buffers.
    row.stringValue = ColumnText(getStmt, 3);
    ReportSuccess();
    return true;
}

int SettingsStore::GetInt(const std::string& key, int def) {
    Row row;
    if (!Find(key, row) || row.type != static_cast<int>(ValueType::Int)) return def;
    // The column holds 64 bits. A stored 3000000000 gives the default instead of being cut down to
    // some other int.
    if (row.intValue < INT_MIN || row.intValue > INT_MAX) return def;
    return static_cast<int>(row.intValue);
}

float SettingsStore::GetFloat(const std::string& key, float def) {
    Row row;
    if (!Find(key, row) || row.type != static_cast<int>(ValueType::Float)) return def;
    if (row.floatIsNull) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(row.floatValue);
}

std::string SettingsStore::GetString(const std::string& key, std::string def) {
    Row row;
    if (!Find(key, row) || row.type != static_cast<int>(ValueType::String)) return def;
    return row.stringValue;
}

void SettingsStore::Write(const std::string& key, ValueType type, long long i, double f, const std::string* s) {
    if (!setStmt) return;
    StatementUse use{setStmt};
    bool bound = BindText(setStmt, 1, key) && sqlite3_bind_int(setStmt, 2, static_cast<int>(type)) == SQLITE_OK;
    // Just the column of the given type is bound. The others were cleared after the previous use
    // and go in as NULL, so a key changed from int to string loses its old ivalue. s must not be
    // null for a String.
    if (type == ValueType::Int) bound = bound && sqlite3_bind_int64(setStmt, 3, i) == SQLITE_OK;
    if (type == ValueType::Float) bound = bound && sqlite3_bind_double(setStmt, 4, f) == SQLITE_OK;
    if (type == ValueType::String) bound = bound && BindText(setStmt, 5, *s);
    if (!bound || sqlite3_step(setStmt) != SQLITE_DONE) {
        ReportError("could not write key " + KeyForLog(key));
        return;
    }
    ReportSuccess();
    // Reached only once the statement has completed, so listeners are not told of a write that
    // failed.
    if (onChange) onChange();
}

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, ValueType::Int, value, 0, nullptr); }
void SettingsStore::SetFloat(const std::string& key, float value) {
    // Widening to double is exact, so GetFloat's cast back gives the same float.
    Write(key, ValueType::Float, 0, value, nullptr);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Write(key, ValueType::String, 0, 0, &value);
}

// Looks at the key alone: it can be true while GetInt returns its default, because the value has
// another type.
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

void SettingsStore::RunKeyed(sqlite3_stmt* stmt, const std::string& key, const char* what) {
    if (!stmt) return;
    StatementUse use{stmt};
    // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
    if (!BindText(stmt, 1, key) || sqlite3_step(stmt) != SQLITE_DONE) {
        ReportError(std::string(what) + " " + KeyForLog(key));
        return;
    }
    ReportSuccess();
}

void SettingsStore::DeleteKey(const std::string& key) { RunKeyed(deleteStmt, key, "could not delete key"); }

void SettingsStore::DeleteAll() {
    if (!deleteAllStmt) return;
    StatementUse use{deleteAllStmt};
    if (sqlite3_step(deleteAllStmt) != SQLITE_DONE) {
        ReportError("could not delete all keys");
        return;
    }
    ReportSuccess();
    if (onChange) onChange();
}

void SettingsStore::Save() {
    if (!db) return;
    // Each write has already been committed; this moves the log's contents into the main file and
    // cuts the log to zero length.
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
        Entry e;
        e.key = ColumnText(allStmt, 0);
        const int type = sqlite3_column_int(allStmt, 1);
        if (type == static_cast<int>(ValueType::Int)) {
            const long long v = sqlite3_column_int64(allStmt, 2);
            // Skipped so that the list agrees with GetInt, which answers such a row with the
            // default.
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
    // After a failure the entries read so far are still returned, so a short list does not prove
    // the rest are gone.
    if (rc != SQLITE_DONE) {
        ReportError("could not list the keys");
        return entries;
    }
    ReportSuccess();
    return entries;
}

const char* SettingsStore::TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
    }
    return "?";
}

std::string SettingsStore::Entry::ValueText() const {
    switch (type) {
        case ValueType::Int: return std::to_string(intValue);
        case ValueType::Float: {
            // The shortest text that reads back as the same float.
            char buffer[64];
            // Nine significant digits are enough for any float. 0.1f stops at one digit, 16777216
            // at eight, as seven read back as 16777220. NaN equals nothing, so it runs through all
            // nine passes.
            for (int digits = 1; digits <= 9; ++digits) {
                std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(floatValue));
                if (std::strtof(buffer, nullptr) == floatValue) break;
            }
            return buffer;
        }
        case ValueType::String: return stringValue;
    }
    return {};
}

std::string SettingsStore::Entry::DumpLine() const {
    // Escaping tabs and line ends keeps an entry on one line with exactly two raw tabs between its
    // three fields. The backslash is escaped too, so a real tab and a typed \t stay distinct.
    auto escaped = [](const std::string& text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            switch (c) {
                case '\\': out += "\\\\"; break;
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                default: out += c;
            }
        }
        return out;
    };
    return escaped(key) + '\t' + TypeName(type) + '\t' + escaped(ValueText());
}

}  // namespace engine
