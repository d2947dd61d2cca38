/*
 * Registers a default SQLite VFS in front of the real one to play a power cut or a single failed
 * write or sync. Writes reach the real file at once, while a record per path keeps the last synced
 * content and the changes since. CountAndCut numbers writes and syncs and picks the one to fail;
 * after a cut, reads and writes fail until Restart rebuilds the files from synced content and a
 * random share of the pending changes. The state is one global Shim owned by the PowerLossVfs
 * object, so only one may exist at a time.
 */
#include "engine/store/PowerLossVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <vector>

namespace engine::testing {
namespace {

// One change since the last sync. The order in the list matters, as a later one may overwrite an
// earlier one.
struct PendingWrite {
    bool truncate = false;
    std::int64_t offset = 0;  // or the new size of a truncate
    std::string bytes;
};

// What the disk holds of one file: its content at the last sync and the writes since.
struct FileState {
    std::string synced;
    std::vector<PendingWrite> pending;
    int openHandles = 0;
};

struct Shim {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    sqlite3_io_methods methods{};
    std::map<std::string, FileState> files;
    long operations = 0;
    long cutAt = 0;   // 0: not armed
    long failAt = 0;  // 0: no single failure armed
    long errors = 0;
    bool powerOff = false;
    std::mt19937 random{1};
};

Shim* gShim = nullptr;

// SQLite allocates this by szOsFile and uses it as a sqlite3_file, so base must come first. No
// constructor runs, hence the plain pointers, which Open sets and Close frees.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    std::string* path;  // null for a file SQLite opened without a name
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    // Truncating matters: the real file already took the unsynced writes and may be longer than
    // the new content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// True when this write or sync is the one the power goes off at.
bool CountAndCut() {
    if (gShim->powerOff) return true;
    ++gShim->operations;
    // Disarms itself and leaves the power on, so a retry goes through. With both set to 5,
    // operation 5 fails here and the cut comes at 6, because cutAt is compared with >=.
    if (gShim->failAt > 0 && gShim->operations == gShim->failAt) {
        gShim->failAt = 0;
        ++gShim->errors;
        return true;
    }
    if (gShim->cutAt > 0 && gShim->operations >= gShim->cutAt) {
        gShim->powerOff = true;
        return true;
    }
    return false;
}

// Only the first length bytes are used, so a torn write can be replayed; a truncate ignores
// length.
void Apply(std::string& content, const PendingWrite& w, std::size_t length) {
    if (w.truncate) {
        content.resize(static_cast<std::size_t>(w.offset));
        return;
    }
    const auto at = static_cast<std::size_t>(w.offset);
    // A write past the end fills the gap with zeros: 50 bytes at 200 in a 100-byte content give
    // 250, with 100 to 199 zero.
    if (content.size() < at + length) content.resize(at + length, '\0');
    std::memcpy(content.data() + at, w.bytes.data(), length);
}

int Close(sqlite3_file* f) {
    auto* file = reinterpret_cast<ShimFile*>(f);
    const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    if (file->path) {
        auto it = gShim->files.find(*file->path);
        // The record may be gone after Delete. Otherwise it stays, with its pending writes, for
        // Restart or the next Open.
        if (it != gShim->files.end()) --it->second.openHandles;
        delete file->path;
    }
    sqlite3_free(file->real);
    return rc;
}

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    if (gShim->powerOff) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    auto* file = reinterpret_cast<ShimFile*>(f);
    if (CountAndCut()) {
        // The write in flight when the power goes may reach the disk in part.
        if (gShim->powerOff && file->path)
            gShim->files[*file->path].pending.push_back(
                {false, offset, std::string(static_cast<const char*>(data), static_cast<std::size_t>(amount))});
        // After a single failure the power is still on, so nothing is recorded and the file is
        // unchanged.
        return SQLITE_IOERR_WRITE;
    }
    const int rc = Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    if (rc == SQLITE_OK && file->path)
        gShim->files[*file->path].pending.push_back(
            {false, offset, std::string(static_cast<const char*>(data), static_cast<std::size_t>(amount))});
    return rc;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    auto* file = reinterpret_cast<ShimFile*>(f);
    // Not counted, so a cut cannot land on a truncate, but one made before it can still be lost.
    if (gShim->powerOff) return SQLITE_IOERR_TRUNCATE;
    const int rc = Real(f)->pMethods->xTruncate(Real(f), size);
    if (rc == SQLITE_OK && file->path) gShim->files[*file->path].pending.push_back({true, size, {}});
    return rc;
}

int Sync(sqlite3_file* f, int flags) {
    auto* file = reinterpret_cast<ShimFile*>(f);
    // A failed sync leaves the pending list as it was, so those writes stay at risk.
    if (CountAndCut()) return SQLITE_IOERR_FSYNC;
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    if (rc == SQLITE_OK && file->path) {
        FileState& state = gShim->files[*file->path];
        for (const PendingWrite& w : state.pending) Apply(state.synced, w, w.bytes.size());
        state.pending.clear();
    }
    return rc;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (gShim->powerOff) return SQLITE_IOERR_FSTAT;
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (gShim->powerOff) return SQLITE_IOERR_SHMMAP;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    *out = nullptr;  // no memory-mapped reads: every read goes through Read
    (void)f;
    (void)offset;
    (void)amount;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<ShimFile*>(f);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the real file is open.
    file->base.pMethods = nullptr;
    file->path = nullptr;
    if (gShim->powerOff) return SQLITE_CANTOPEN;
    file->real = static_cast<sqlite3_file*>(sqlite3_malloc(gShim->real->szOsFile));
    // Zeroed so the pMethods test after a failed xOpen reads null unless the real VFS set it.
    std::memset(file->real, 0, static_cast<std::size_t>(gShim->real->szOsFile));
    const int rc = gShim->real->xOpen(gShim->real, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        sqlite3_free(file->real);
        return rc;
    }
    file->base.pMethods = &gShim->methods;
    if (name && !(flags & SQLITE_OPEN_MEMORY)) {
        file->path = new std::string(name);
        FileState& state = gShim->files[*file->path];
        // A file nobody holds with nothing unsynced is taken as the disk holds it now (it may
        // have been made, copied or renamed outside SQLite).
        if (state.openHandles == 0 && state.pending.empty()) state.synced = ReadWhole(*file->path);
        ++state.openHandles;
    }
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (gShim->powerOff) return SQLITE_IOERR_DELETE;
    // Takes effect at once and drops the pending writes, so Restart does not bring the file back.
    gShim->files.erase(name);
    return gShim->real->xDelete(gShim->real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gShim->real->xAccess(gShim->real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gShim->real->xFullPathname(gShim->real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gShim->real->xDlOpen(gShim->real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { gShim->real->xDlError(gShim->real, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return gShim->real->xDlSym(gShim->real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { gShim->real->xDlClose(gShim->real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return gShim->real->xRandomness(gShim->real, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return gShim->real->xSleep(gShim->real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return gShim->real->xCurrentTime(gShim->real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return gShim->real->xGetLastError(gShim->real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gShim->real->xCurrentTimeInt64(gShim->real, out); }

}  // namespace

PowerLossVfs::PowerLossVfs() {
    gShim = new Shim();
    // Looked up before registering: afterwards the default would be this VFS, and its calls would
    // loop back to itself.
    gShim->real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& v = gShim->vfs;
    v.iVersion = 2;
    v.szOsFile = static_cast<int>(sizeof(ShimFile));
    v.mxPathname = gShim->real->mxPathname;
    v.zName = "power-loss";
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xDlOpen = DlOpen;
    v.xDlError = DlError;
    v.xDlSym = DlSym;
    v.xDlClose = DlClose;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = GetLastError;
    v.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_io_methods& m = gShim->methods;
    // Version 2 adds the shared memory calls that WAL uses, version 3 Fetch and Unfetch.
    m.iVersion = 3;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    m.xShmMap = ShmMap;
    m.xShmLock = ShmLock;
    m.xShmBarrier = ShmBarrier;
    m.xShmUnmap = ShmUnmap;
    m.xFetch = Fetch;
    m.xUnfetch = Unfetch;
    sqlite3_vfs_register(&gShim->vfs, 1);
}

PowerLossVfs::~PowerLossVfs() {
    // Unregistered first, as SQLite holds a pointer to the vfs inside the Shim.
    sqlite3_vfs_unregister(&gShim->vfs);
    delete gShim;
    gShim = nullptr;
}

// Operation 1 is the next write or sync, and 0 arms nothing. The same seed and the same writes
// give the same losses.
void PowerLossVfs::Arm(long operation, std::uint32_t seed) {
    gShim->operations = 0;
    gShim->cutAt = operation;
    gShim->random.seed(seed);
}

// Cancels what is still to come; power already off stays off until Restart.
void PowerLossVfs::Disarm() {
    gShim->cutAt = 0;
    gShim->failAt = 0;
}
void PowerLossVfs::FailOnce(long operation) {
    // Arm shares this count: Arm(10), four operations, then FailOnce(2) puts the cut ten
    // operations from here, not six.
    gShim->operations = 0;
    gShim->failAt = operation;
}
long PowerLossVfs::ErrorsInjected() const { return gShim->errors; }
bool PowerLossVfs::PowerIsOff() const { return gShim->powerOff; }
long PowerLossVfs::Operations() const { return gShim->operations; }

// Decides for each pending write by itself, so a later one may survive while an earlier one is
// lost, as a disk without a sync may do. Returns how many were drawn as lost or torn.
long PowerLossVfs::Restart() {
    long lost = 0;
    std::mt19937& random = gShim->random;
    for (auto& [path, state] : gShim->files) {
        if (!std::filesystem::exists(path)) continue;
        std::string content = state.synced;
        for (const PendingWrite& w : state.pending) {
            switch (random() % 4) {
                case 0:  // never reached the disk
                    ++lost;
                    break;
                case 1: {  // torn: only its first sectors
                    // Rounded up: 1000 bytes are (1000 + 511) / 512 = 2 sectors, so 0 or 512 bytes
                    // are kept, never all. A truncate has no bytes, and the test for 0 avoids a
                    // division by zero.
                    const std::size_t sectors = (w.bytes.size() + 511) / 512;
                    const std::size_t kept = sectors > 0 ? random() % sectors * 512 : 0;
                    Apply(content, w, std::min(kept, w.bytes.size()));
                    ++lost;
                    break;
                }
                default:
                    Apply(content, w, w.bytes.size());
            }
        }
        WriteWhole(path, content);
        state.synced = content;
        state.pending.clear();
    }
    // Files nobody holds are read afresh when next opened.
    for (auto it = gShim->files.begin(); it != gShim->files.end();) {
        // A record with open handles stays, since Close still has to count down on it.
        if (it->second.openHandles <= 0) {
            it = gShim->files.erase(it);
        } else {
            ++it;
        }
    }
    // A failure armed by FailOnce stays armed.
    gShim->powerOff = false;
    gShim->cutAt = 0;
    return lost;
}

}  // namespace engine::testing
