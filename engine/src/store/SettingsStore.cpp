#include "engine/store/SettingsStore.h"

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
// in index ...", "non-unique entry in UNIQUE index ..."): the table itself reads fine.
bool OnlyTheIndexIsDamaged(const std::vector<std::string>& lines) {
    if (lines.empty()) return false;
    for (const std::string& line : lines)
        if (line.find(" index ") == std::string::npos) return false;
    return true;
}

// Copies the rows into a new table, read without the index, keeping the newest row of any key
// that the broken index let be written twice. Dropping the old table drops its index without
// having to look anything up in it.
std::optional<Problem> RebuildTable(sqlite3* db) {
    const std::string statement =
        "BEGIN IMMEDIATE; " + CreateTableSql("prefs_rebuilt") +
        "; INSERT INTO prefs_rebuilt SELECT key, type, ivalue, fvalue, svalue FROM prefs NOT INDEXED "
        "WHERE rowid IN (SELECT max(rowid) FROM prefs NOT INDEXED GROUP BY key); "
        "DROP TABLE prefs; ALTER TABLE prefs_rebuilt RENAME TO prefs; COMMIT;";
    const int rc = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Problem problem = FailureOf(db, rc, "rebuilding the key index");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    return std::nullopt;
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
        hasTable = true;
        return std::nullopt;
    }

    sqlite3_stmt* tables = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc, "reading the tables");
    rc = sqlite3_step(tables);
    const int otherTables = rc == SQLITE_ROW ? sqlite3_column_int(tables, 0) : 0;
    sqlite3_finalize(tables);
    if (rc != SQLITE_ROW) return FailureOf(db, rc, "reading the tables");
    if (otherTables > 0) return Problem{true, "it has no prefs table"};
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

bool MoveAside(const std::string& path, std::string& moved, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string base = path + ".broken-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    moved = base;
    for (int n = 2; fs::exists(moved, ec) || fs::exists(moved + "-wal", ec); ++n)
        moved = base + "-" + std::to_string(n);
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

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    std::string reason;
    if (store->Connect(":memory:", Mode::ReadWrite, reason) != ConnectResult::Ok)
        Log::Write("settings: could not create an in-memory store (" + reason + "); nothing will be kept");
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->path = path;  // names the file in the log lines of the checks
    std::string reason;
    ConnectResult result = store->Connect(path, Mode::ReadWrite, reason);
    if (result == ConnectResult::Ok) return store;
    store->Close();
    if (result == ConnectResult::Broken) {
        std::string moved, moveError;
        if (!MoveAside(path, moved, moveError)) {
            Log::Write("settings: " + path + " is not a readable settings store (" + reason +
                       ") and could not be moved aside (" + moveError + "); settings will not be kept this run");
            return OpenInMemory();
        }
        Log::Write("settings: " + path + " is not a readable settings store (" + reason + "); moved aside to " + moved +
                   "; starting with defaults");
        result = store->Connect(path, Mode::ReadWrite, reason);
        if (result == ConnectResult::Ok) return store;
        store->Close();
    }
    Log::Error("settings: cannot open " + path + " (" + reason + "); settings will not be kept this run");
    return OpenInMemory();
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
    Close();
    if (!privateCopy.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(privateCopy, ec);
    }
}

void SettingsStore::Close() {
    for (sqlite3_stmt** stmt : {&getStmt, &setStmt, &hasStmt, &deleteStmt, &deleteAllStmt, &allStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    // The last connection to close checkpoints the log and removes the -wal and -shm files.
    sqlite3_close_v2(db);
    db = nullptr;
}

SettingsStore::ConnectResult SettingsStore::Connect(const std::string& file, Mode mode, std::string& reason) {
    const bool readOnly = mode == Mode::ReadOnly;
    std::string name = file;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (readOnly) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // Without a -wal beside it the file holds everything, and "immutable" keeps SQLite from
        // creating a -wal and -shm next to it just to read. (A file with a -wal is read from a
        // private copy; see OpenReadOnly.)
        std::error_code ec;
        const bool hasLog = std::filesystem::exists(file + "-wal", ec);
        name = "file:" + EscapedForUri(file) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return readOnly && MeansBrokenFile(rc) ? ConnectResult::Broken : ConnectResult::Unavailable;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // Until the file has passed its checks, closing must not fold a -wal into it or delete the
    // -wal and -shm: if it is broken they are moved aside with it, as they were.
    int persistWal = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    std::vector<std::string> lines;
    std::optional<Problem> problem = CheckIntegrity(db, lines);
    if (problem && problem->broken && !readOnly && OnlyTheIndexIsDamaged(lines)) {
        problem = RebuildTable(db);
        if (!problem) problem = CheckIntegrity(db, lines);
        if (!problem)
            Log::Write("settings: the key index of " + file + " was damaged (" + lines.front() +
                       "); rebuilt it from the saved values");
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
        ::access(file.c_str(), W_OK) == 0)
        problem->broken = true;
    if (problem) {
        reason = problem->reason;
        return problem->broken ? ConnectResult::Broken : ConnectResult::Unavailable;
    }
    persistWal = 0;
    if (!readOnly) sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return ConnectResult::Ok;
}

bool SettingsStore::PrepareStatements() {
    return Prepare(getStmt, "SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1") &&
           Prepare(setStmt,
                   "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
                   "fvalue = excluded.fvalue, svalue = excluded.svalue") &&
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

void SettingsStore::Write(const std::string& key, ValueType type, long long i, double f, const std::string* s) {
    if (!setStmt) return;
    // A value the game could not read as this type is about to go: the log keeps it.
    Row old;
    if (Find(key, old)) {
        const bool readable = type == ValueType::Int     ? IntOf(old).value.has_value()
                              : type == ValueType::Float ? FloatOf(old).value.has_value()
                                                         : StringOf(old).has_value();
        if (!readable)
            Log::Write("settings: key " + KeyForLog(key) + " held " + Describe(old) + ", which is not a" +
                       (type == ValueType::Int     ? " whole number"
                        : type == ValueType::Float ? " number"
                                                   : " string") +
                       "; it is replaced by the new " + TypeName(type));
    }
    reportedKeys.erase(key);
    StatementUse use{setStmt};
    bool bound = BindText(setStmt, 1, key) && sqlite3_bind_int(setStmt, 2, static_cast<int>(type)) == SQLITE_OK;
    if (type == ValueType::Int) bound = bound && sqlite3_bind_int64(setStmt, 3, i) == SQLITE_OK;
    if (type == ValueType::Float) bound = bound && sqlite3_bind_double(setStmt, 4, f) == SQLITE_OK;
    if (type == ValueType::String) bound = bound && BindText(setStmt, 5, *s);
    if (!bound || sqlite3_step(setStmt) != SQLITE_DONE) {
        ReportError("could not write key " + KeyForLog(key));
        return;
    }
    ReportSuccess();
    if (onChange) onChange();
}

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, ValueType::Int, value, 0, nullptr); }
void SettingsStore::SetFloat(const std::string& key, float value) { Write(key, ValueType::Float, 0, value, nullptr); }
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Write(key, ValueType::String, 0, 0, &value);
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

bool SettingsStore::RunKeyed(sqlite3_stmt* stmt, const std::string& key, const char* what) {
    if (!stmt) return false;
    StatementUse use{stmt};
    if (!BindText(stmt, 1, key) || sqlite3_step(stmt) != SQLITE_DONE) {
        ReportError(std::string(what) + " " + KeyForLog(key));
        return false;
    }
    ReportSuccess();
    return true;
}

// A delete is a change like a set: the browser copies the file to lasting storage on it, or
// a deleted key would come back after a reload.
void SettingsStore::DeleteKey(const std::string& key) {
    if (RunKeyed(deleteStmt, key, "could not delete key") && onChange) onChange();
}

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
