/*
 * Finds the game's data folder, keeps the list of names from its manifest and turns a name into a
 * path, a stream or bytes. Mount chooses the folder and MountFolder fills the one shared state;
 * Root and Entries mount on first use. A file listed as NAME.gz is known to callers as NAME and is
 * inflated when read, while an absolute path bypasses the folder and is taken as it is. The mutex
 * is not recursive, so it is held only around direct access to the state, not across calls to
 * functions that lock it themselves.
 */
#include "engine/data/DataFiles.h"

#include <SDL2/SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"

#ifndef VET_DATA_FROM_BINDIR
// Taken relative to the program's own folder, as Candidates joins it.
#define VET_DATA_FROM_BINDIR "../share/vetclinic"
#endif

namespace engine {
namespace {

// The mutex guards every other field. An empty root means that nothing is mounted.
struct Mounted {
    std::mutex mutex;
    std::string root;                        // with a trailing '/'
    std::vector<std::string> entries;        // data names
    std::unordered_set<std::string> packed;  // the data names stored as NAME.gz
    bool triedAutomatically = false;
};

// Never destroyed: the raster workers, which live as long as the process, may still read a
// file while the program's statics are torn down at exit.
Mounted& State() {
    static Mounted* state = new Mounted();
    return *state;
}

// The folder in its plain form ("bin/../share" -> "share"), ending in '/'.
std::string WithSlash(const std::string& folder) {
    // An empty folder stays empty instead of becoming "/", and back() below needs at least one
    // character.
    if (folder.empty()) return folder;
    std::string plain = std::filesystem::path(folder).lexically_normal().string();
    if (plain.back() != '/') plain += '/';
    return plain;
}

bool IsAbsolute(std::string_view name) { return !name.empty() && name.front() == '/'; }

constexpr std::string_view kPackedSuffix = ".gz";

// Takes the lock itself, so it must not be called with the lock held.
bool IsPacked(std::string_view name) {
    if (IsAbsolute(name)) return false;
    Mounted& s = State();
    std::lock_guard lock(s.mutex);
    return s.packed.count(std::string(name)) != 0;
}

// Inflates one whole gzip stream; nullopt when it is damaged, cut short or followed by more.
std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& packed) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) return std::nullopt;  // 16: a gzip header and trailer
    std::vector<uint8_t> out;
    // The trailer's last four bytes are the inflated size (modulo 2^32): a first guess.
    if (packed.size() >= 18) {
        const size_t n = packed.size();
        const uint32_t hint = uint32_t(packed[n - 4]) | uint32_t(packed[n - 3]) << 8 | uint32_t(packed[n - 2]) << 16 |
                              uint32_t(packed[n - 1]) << 24;
        // The hint comes from the file and may be wrong, so the reservation is capped at 64 MiB; a
        // larger result still fits, as `out` grows while inflating.
        out.reserve(std::min<size_t>(hint, size_t(64) << 20));
    }
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    int status = Z_OK;
    uint8_t chunk[65536];
    // Goes on only while zlib reports progress: the end of the stream, damaged data or missing
    // input each give another status and leave the loop.
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // the input ended inside the stream
    }
    // Both parts are needed: the first catches a damaged or cut stream, the second refuses bytes
    // left over after a complete one.
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

// An SDL_RWops over bytes it owns and frees when closed.
SDL_RWops* OwnedMemoryRW(std::vector<uint8_t> bytes) {
    struct Memory {
        std::vector<uint8_t> bytes;
        size_t at = 0;
    };
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // SDL's callbacks are plain functions that capture nothing, so the bytes and the position
    // travel in data1. From here on only the close callback frees them, and the caller must close
    // the stream.
    rw->hidden.unknown.data1 = new Memory{std::move(bytes)};
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<Memory*>(self->hidden.unknown.data1)->bytes.size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto* m = static_cast<Memory*>(self->hidden.unknown.data1);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m->at) : Sint64(m->bytes.size());
        const Sint64 to = base + offset;
        // The end itself is a valid position, from which reads give 0. A refused seek leaves the
        // position unchanged.
        if (to < 0 || to > Sint64(m->bytes.size())) return SDL_SetError("seek outside the file");
        m->at = size_t(to);
        return to;
    };
    rw->read = [](SDL_RWops* self, void* into, size_t size, size_t count) -> size_t {
        auto* m = static_cast<Memory*>(self->hidden.unknown.data1);
        if (size == 0) return 0;
        // Only whole items are handed out: with 10 bytes left and items of 4, two are read and the
        // position moves by 8.
        const size_t n = std::min(count, (m->bytes.size() - m->at) / size);
        std::memcpy(into, m->bytes.data() + m->at, n * size);
        m->at += n * size;
        return n;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t {
        SDL_SetError("a data file is read-only");
        return 0;
    };
    rw->close = [](SDL_RWops* self) -> int {
        delete static_cast<Memory*>(self->hidden.unknown.data1);
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Takes over the stream and closes it, whether the read succeeds or not. A null stream gives
// nullopt, so callers can pass the result of an open call without checking it.
std::optional<std::vector<uint8_t>> ReadAll(SDL_RWops* rw) {
    if (!rw) return std::nullopt;
    std::vector<uint8_t> bytes;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) bytes.reserve(size_t(size));
    uint8_t chunk[16384];
    for (;;) {
        const size_t got = SDL_RWread(rw, chunk, 1, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    // A short read that is not the end of the file is an error (a folder, a broken disk).
    const bool complete = size < 0 || Sint64(bytes.size()) == size;
    SDL_RWclose(rw);
    if (!complete) return std::nullopt;
    return bytes;
}

// Manifest lines: one relative path each; blank lines and '#' comments are skipped. A path
// that leaves the folder ("..", absolute) is refused, so a manifest cannot point elsewhere.
std::optional<std::vector<std::string>> ParseManifest(const std::string& text, std::string& error) {
    std::vector<std::string> entries;
    size_t start = 0;
    // When the text ends in a newline, the last pass sees an empty line and skips it; without one,
    // the last line still ends at the text's end.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        // Two dots anywhere are refused, so a harmless name such as "a..b" cannot be listed
        // either.
        if (IsAbsolute(line) || line.find("..") != std::string::npos) {
            error = "the manifest names a path outside its folder: " + line;
            return std::nullopt;
        }
        entries.push_back(std::move(line));
    }
    // A mounted folder thus has at least one entry, and an empty manifest counts as a failed
    // mount.
    if (entries.empty()) {
        error = "the manifest lists no files";
        return std::nullopt;
    }
    return entries;
}

std::string ProgramDir() {
    char* base = SDL_GetBasePath();
    // SDL may have no base path to give; the current folder stands in then. The text is copied
    // before SDL's buffer is freed.
    std::string dir = base ? base : "./";
    SDL_free(base);
    return WithSlash(dir);
}

}  // namespace

// The order is the order of preference. With the default setting, "/opt/game/bin" gives
// "/opt/game/bin/data/", "/opt/game/share/vetclinic/", "/opt/game/data/" and "/opt/data/".
std::vector<std::string> DataFiles::Candidates(const std::string& programDir) {
    const std::string dir = WithSlash(programDir);
    return {WithSlash(dir + "data"), WithSlash(dir + VET_DATA_FROM_BINDIR), WithSlash(dir + "../data"),
            WithSlash(dir + "../../data")};
}

bool DataFiles::MountFolder(const std::string& folder, std::string& error) {
    const std::string root = WithSlash(folder);
    const std::string manifestPath = root + kManifest;
    auto bytes = ReadAll(SDL_RWFromFile(manifestPath.c_str(), "rb"));
    if (!bytes) {
        error = "cannot read " + manifestPath;
        return false;
    }
    std::string why;
    auto entries = ParseManifest(std::string(bytes->begin(), bytes->end()), why);
    if (!entries) {
        error = manifestPath + ": " + why;
        return false;
    }
    // The state is touched only once the manifest has been read and parsed, so a failed mount
    // leaves the earlier one in place. Reading beforehand also keeps the disk access outside the
    // lock.
    Mounted& s = State();
    std::lock_guard lock(s.mutex);
    s.root = root;
    s.entries.clear();
    s.packed.clear();
    for (std::string& e : *entries) {
        // "a/b.png.gz" is entered as "a/b.png" in both lists, and PathOf puts the suffix back. A
        // name that is nothing but the suffix is kept as an ordinary file.
        if (e.size() > kPackedSuffix.size() && e.ends_with(kPackedSuffix)) {
            e.resize(e.size() - kPackedSuffix.size());
            s.packed.insert(e);
        }
        s.entries.push_back(std::move(e));
    }
    return true;
}

bool DataFiles::Mount(std::string& error) {
    // A folder named by the environment is final: when it cannot be mounted, the usual places are
    // not tried, so a mistyped path shows up as an error. An empty variable counts as unset.
    if (const char* named = std::getenv(kFolderVariable); named && *named) {
        std::string why;
        if (MountFolder(named, why)) return true;
        error = "game data not found: " + std::string(kFolderVariable) + " names " + named + ", but " + why;
        return false;
    }
    std::string looked;
    for (const std::string& folder : Candidates(ProgramDir())) {
        std::string why;
        if (MountFolder(folder, why)) return true;
        looked += (looked.empty() ? "" : ", ") + folder;
    }
    error = "game data not found: no readable " + std::string(kManifest) + " in " + looked;
    return false;
}

bool DataFiles::EnsureMounted() {
    Mounted& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (!s.root.empty()) return true;
        if (s.triedAutomatically) return false;
        // Set before the attempt, so a missing folder is searched for and logged once, not at
        // every file asked for. The lock ends with this block because MountFolder takes it again.
        s.triedAutomatically = true;
    }
    std::string error;
    if (Mount(error)) return true;
    Log::Error("data: " + error);
    return false;
}

void DataFiles::Unmount() {
    Mounted& s = State();
    std::lock_guard lock(s.mutex);
    s.root.clear();
    s.entries.clear();
    s.packed.clear();
    // Lets the next use search for the folder again, even after a failed attempt.
    s.triedAutomatically = false;
}

// Gives a copy, so the caller's text stays valid when another folder is mounted. It is empty when
// no folder was found.
std::string DataFiles::Root() {
    EnsureMounted();
    Mounted& s = State();
    std::lock_guard lock(s.mutex);
    return s.root;
}

std::vector<std::string> DataFiles::Entries() {
    EnsureMounted();
    Mounted& s = State();
    std::lock_guard lock(s.mutex);
    return s.entries;
}

// An empty prefix or extension matches every name. The names can be moved out because Entries
// returned a copy.
std::vector<std::string> DataFiles::EntriesUnder(std::string_view prefix, std::string_view extension) {
    std::vector<std::string> out;
    for (std::string& e : Entries())
        if (e.starts_with(prefix) && e.ends_with(extension)) out.push_back(std::move(e));
    return out;
}

std::vector<std::string> DataFiles::Unreadable(std::string_view prefix) {
    std::vector<std::string> out;
    for (std::string& e : EntriesUnder(prefix, "")) {
        // The stored file is opened, not inflated: this asks only whether it is there.
        if (SDL_RWops* rw = SDL_RWFromFile(PathOf(e).c_str(), "rb")) {
            SDL_RWclose(rw);
        } else {
            out.push_back(std::move(e));
        }
    }
    return out;
}

std::string DataFiles::PathOf(std::string_view name) {
    if (IsAbsolute(name)) return std::string(name);
    return Root() + std::string(name) + (IsPacked(name) ? std::string(kPackedSuffix) : "");
}

// A packed file is inflated whole and served from memory, so offsets and sizes are those of the
// plain content; an unpacked one is read from disk as it is used. Either way the caller closes the
// stream.
SDL_RWops* DataFiles::Open(std::string_view name) {
    if (!IsPacked(name)) return SDL_RWFromFile(PathOf(name).c_str(), "rb");
    auto bytes = Read(name);
    if (!bytes) return nullptr;
    return OwnedMemoryRW(std::move(*bytes));
}

std::optional<std::vector<uint8_t>> DataFiles::Read(std::string_view name) {
    auto stored = ReadAll(SDL_RWFromFile(PathOf(name).c_str(), "rb"));
    if (!stored || !IsPacked(name)) return stored;
    auto inflated = Inflate(*stored);
    // Inflate reports nothing itself, so the reason is left where SDL_GetError finds it, as for a
    // file that cannot be opened.
    if (!inflated) SDL_SetError("%s is damaged (it does not inflate)", PathOf(name).c_str());
    return inflated;
}

// The bytes are taken unchanged: line ends are not converted and zero bytes are kept.
std::optional<std::string> DataFiles::ReadText(std::string_view name) {
    auto bytes = Read(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
