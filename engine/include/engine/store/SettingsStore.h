// The game's saved settings: int, float and string values by key, kept in one small SQLite table
// in the user's data folder. Every write is on disk when it returns, so a crash, a kill or a
// power cut loses nothing already written; a file that cannot be written keeps the game's
// writes in memory until it can; a file that cannot be read is set aside for its last good copy.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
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
// - Every Set/Add/Raise/Delete is its own committed transaction (WAL, synchronous=FULL),
//   unless a Batch groups several into one. Save folds the write-ahead log back into the file.
// - Counters that only grow are changed in the file itself (AddInt, RaiseInt), so a write can
//   never put back an older count read earlier.
// - On open the file gets an integrity_check (a save is small, so the full check is cheap, and
//   unlike quick_check it sees a key index that no longer matches the table). A damaged key
//   index, or rows that break the table's rules (a type code no reader knows, a missing key),
//   are mended in place: the index is rebuilt, each bad row is dropped with a log line naming
//   its key and value, and every readable row is kept. The schema must hold the game's table
//   and its key index only (a trigger or view would run or show someone else's SQL); the
//   file is read with trusted_schema off.
// - A file that fails the check otherwise, is not a database, cannot be read by this SQLite (a
//   damaged header), or whose table has another shape is set aside as
//   "<path>.broken-<unix seconds>" (with "-2", "-3"... if that exists) together with its -wal,
//   -shm and -journal files, and the last good copy ("<path>.last-good", written with SQLite's
//   backup API after each clean open) takes its place; without one, an empty store. One log
//   line says what was moved and what was restored. Setting aside links every file to its new
//   name before removing the old names, so a kill at any moment loses no file.
// - A file that cannot be written (read-only file, folder or disk, a full disk, I/O errors,
//   side files owned by another user, another program holding it past the busy timeout) is
//   read as it is, when it can be, into memory: the game sees its saved values, and writes
//   are kept in memory, applied on top, and tried again on the file at the next write, at
//   Tick every few seconds and at Save, until they land. The same happens when a write fails
//   while the game runs. One log line says progress cannot be saved right now (and
//   SavingHeld() is true until the writes land); another says when they were saved.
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
    static constexpr int RetryBusyTimeoutMs = 50;
    // Seconds between tries to save writes that are held in memory.
    static constexpr double RetrySeconds = 3.0;

    // Opens the store at `path`, creating it if absent. Never returns null.
    static std::unique_ptr<SettingsStore> Open(const std::string& path);
    // Opens an existing file only to read it: nothing in the folder is created, changed or
    // moved. Null, with the reason in `problem`, when the file cannot be read as a store. A
    // file with no tables reads as an empty store. A file whose only damage is rows that
    // break the table's rules opens, and UnreadableRows names those rows.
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
    // Adds `delta` to the saved int in the file itself (an absent key counts as 0), keeping
    // within the 32-bit range, and to at least `atLeast` (what the caller already shows).
    void AddInt(const std::string& key, int delta, int atLeast = INT_MIN);
    // Keeps the larger of the saved int and `value` (an absent key takes `value`).
    void RaiseInt(const std::string& key, int value);
    // Folds the write-ahead log into the file and first tries once more to save any writes
    // held in memory (the game calls it at quit).
    void Save();
    // Called from the main loop with the game's unscaled time: writes held in memory are
    // tried again every RetrySeconds.
    void Tick(double now);
    // True while some writes are kept in memory only, because the file cannot take them.
    bool SavingHeld() const { return !held.empty(); }
    std::size_t HeldWrites() const { return held.size(); }

    // Groups the writes made while it lives into one transaction, committed (on disk) when it
    // ends: for a burst of writes at start-up that would otherwise each wait for the disk.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store;
        bool open = false;
    };

    // Every readable entry, sorted by key (byte order).
    std::vector<Entry> All();
    // One line for each row All() leaves out because it cannot be read as a value of its type
    // (an unknown type code, an int outside 32 bits, a missing key), sorted like All().
    std::vector<std::string> UnreadableRows();

    // Called after every committed change (a set, a delete), for a platform whose files
    // must be copied to lasting storage (the browser's) once they are written.
    void SetChangeListener(std::function<void()> listener) { onChange = std::move(listener); }

    // A count that moves whenever the values some store reads may have changed (a write, a
    // store opened, replaced or gone): a reader that keeps a value read from the store may
    // keep it for as long as the count stands still.
    static uint64_t Revision() { return revision.load(std::memory_order_relaxed); }
    static void MarkChanged() { revision.fetch_add(1, std::memory_order_relaxed); }

    // The file this store writes to; empty when it lives in memory.
    const std::string& Path() const { return path; }
    bool IsPersistent() const { return !path.empty(); }

    static const char* TypeName(ValueType type);

    // The sibling file that holds the last good copy of the store at `path`.
    static std::string LastGoodCopyOf(const std::string& path) { return path + ".last-good"; }
    // For tests: called between the steps of setting a broken file aside.
    static inline void (*SetAsideStepHook)(int step) = nullptr;

    struct Row;  // one saved row as SQLite holds it (in the source)

    // One write, kept to be tried again while the file cannot take it.
    struct Change {
        enum class Kind { Set, Add, Raise, Delete, DeleteAll } kind = Kind::Set;
        std::string key;
        ValueType type = ValueType::Int;
        long long intValue = 0;
        double floatValue = 0;
        std::string stringValue;
        long long atLeast = INT_MIN;  // an add's lowest result
    };

private:
    static inline std::atomic<uint64_t> revision{0};
    std::function<void()> onChange;
    enum class ConnectResult { Ok, Broken, Unavailable };
    // ReadOnlyMainFile reads the main file as it is, ignoring any write-ahead log beside it.
    enum class Mode { ReadWrite, ReadOnly, ReadOnlyMainFile };

    SettingsStore();
    ConnectResult Connect(const std::string& file, Mode mode, std::string& reason);
    void Close();
    bool PrepareStatements();
    bool Prepare(sqlite3_stmt*& stmt, const char* sql);
    bool Find(const std::string& key, Row& row);
    void FinalizeStatements();
    void Apply(const Change& change);
    bool Run(const Change& change);
    void WarnIfReplacing(const Change& change);
    void ReadIntoMemory(const std::string& reason);
    void HoldInMemory(std::vector<Change> changes, const std::string& why);
    void Hold(const Change& change);
    void ReportHeld(const std::string& why);
    bool TrySaveHeld();
    void WriteLastGoodCopy();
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
    sqlite3_stmt* addStmt = nullptr;
    sqlite3_stmt* raiseStmt = nullptr;
    sqlite3_stmt* badRowsStmt = nullptr;
    std::vector<Change> batchChanges;  // the changes of the open batch, kept should its commit fail
    std::string lastError;
    bool inMemoryImage = false;     // reads an in-memory copy of the file, which cannot be written now
    bool imageIsWholeFile = false;  // that copy holds every row the file had
    std::vector<Change> held;       // writes the file has not taken yet, oldest first
    double nextRetry = 0;           // Tick's time for the next try
    double lastTick = 0;
    int batchDepth = 0;
    bool saveAfterBatch = false;  // Save was asked for inside a batch
    bool heldReported = false;
    int busyTimeoutMs = BusyTimeoutMs;
    std::string unwritableReason;        // why the file could not be opened for writing
    std::string privateCopy;             // folder of the copy a read-only store reads, removed with it
    std::set<std::string> reportedKeys;  // keys whose odd value has been logged already
};

}  // namespace engine
