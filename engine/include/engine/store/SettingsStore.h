// The game's saved settings: int, float and string values by key, kept in one small SQLite table
// in the user's data folder. Every write is on disk when it returns, so a crash or a kill loses
// nothing already written; a file that cannot be read is moved aside and the game starts afresh.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Choices made here:
// - A key holds one value of one type; HasKey is true whatever the type. A number read as
//   another number type, or a number saved as text (a file edited by hand or by another tool),
//   reads as that number when it is one exactly: GetInt of the float 37.0 or the text "37" is
//   37, with one log line per key. Ints out of the 32-bit range read as the nearest end.
//   Anything else read as another type gives the default (GetInt of "abc", GetString of an
//   int), and one log line says so.
// - Setting a key of another type replaces the value and its type. When the old value could
//   not be read as the new value's type, one log line keeps the old value.
// - Keys and values are any bytes (embedded NULs too) and are always bound parameters.
//   Floats round-trip bit for bit (-0 and infinities included); a NaN reads back as a NaN.
//   Ints are 32-bit.
// - Every Set/Delete is its own committed transaction (WAL, synchronous=FULL); Save is only a
//   checkpoint that folds the write-ahead log back into the file.
// - On open the file gets an integrity_check (a save is small, so the full check is cheap, and
//   unlike quick_check it sees a key index that no longer matches the table). A damaged key
//   index alone is rebuilt in place (keeping the newest row of a key written twice through the
//   broken index), with one log line. A file that fails the check otherwise, is not a database,
//   cannot be read by this SQLite (a damaged header), or whose table has another shape (a
//   database with no tables at all is a new store) is renamed to
//   "<path>.broken-<unix seconds>" (with "-2", "-3"... if that exists) together with its
//   -wal, -shm and -journal files, one log line says so, and a new empty store is made.
// - A file that cannot be opened for other reasons (no permission, locked by another process
//   past the busy timeout, missing folder) is left alone; the store then lives in memory for
//   this run and one log line says the settings will not be kept.
// - Failures at run time (disk full, I/O errors) are logged in one line and never throw; a
//   failed write leaves the previous value. The same message repeated back to back is logged
//   once, until an operation succeeds again.
// - One thread: the main loop owns the store.
class SettingsStore {
public:
    enum class ValueType { Int = 0, Float = 1, String = 2 };

    struct Entry {
        std::string key;
        ValueType type = ValueType::Int;
        int intValue = 0;
        float floatValue = 0.f;
        std::string stringValue;

        // Decimal int, shortest float text that reads back to the same float ("nan", "inf"),
        // or the string itself.
        std::string ValueText() const;
        // "key<TAB>int|float|string<TAB>value", with backslash, tab, newline and carriage
        // return in key and value written as \\ \t \n \r so an entry is always one line.
        std::string DumpLine() const;
    };

    static constexpr int BusyTimeoutMs = 2000;

    // Opens the store at `path`, creating it if absent. Never returns null.
    static std::unique_ptr<SettingsStore> Open(const std::string& path);
    // Opens an existing file only to read it: nothing in the folder is created, changed or
    // moved. Null, with the reason in `problem`, when the file cannot be read as a healthy
    // store. A file with no tables reads as an empty store.
    static std::unique_ptr<SettingsStore> OpenReadOnly(const std::string& path, std::string& problem);
    // A store that keeps nothing after it is destroyed (tests, and the fallback above).
    static std::unique_ptr<SettingsStore> OpenInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key, int def = 0);
    float GetFloat(const std::string& key, float def = 0.f);
    std::string GetString(const std::string& key, std::string def = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save();

    // Every entry, sorted by key (byte order).
    std::vector<Entry> All();

    // Called after every committed change (a set, a delete), for a platform whose files
    // must be copied to lasting storage (the browser's) once they are written.
    void SetChangeListener(std::function<void()> listener) { onChange = std::move(listener); }

    // The file this store writes to; empty when it lives in memory.
    const std::string& Path() const { return path; }
    bool IsPersistent() const { return !path.empty(); }

    static const char* TypeName(ValueType type);

    struct Row;  // one saved row as SQLite holds it (in the source)

private:
    std::function<void()> onChange;
    enum class ConnectResult { Ok, Broken, Unavailable };
    enum class Mode { ReadWrite, ReadOnly };

    SettingsStore() = default;
    ConnectResult Connect(const std::string& file, Mode mode, std::string& reason);
    void Close();
    bool PrepareStatements();
    bool Prepare(sqlite3_stmt*& stmt, const char* sql);
    bool Find(const std::string& key, Row& row);
    void Write(const std::string& key, ValueType type, long long i, double f, const std::string* s);
    bool RunKeyed(sqlite3_stmt* stmt, const std::string& key, const char* what);
    void ReportError(const std::string& what);
    void ReportSuccess() { lastError.clear(); }
    void ReportOnce(const std::string& key, const std::string& line);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* getStmt = nullptr;
    sqlite3_stmt* setStmt = nullptr;
    sqlite3_stmt* hasStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
    sqlite3_stmt* allStmt = nullptr;
    std::string lastError;
    std::string privateCopy;             // folder of the copy a read-only store reads, removed with it
    std::set<std::string> reportedKeys;  // keys whose odd value has been logged already
};

}  // namespace engine
