#include "engine/data/DataFiles.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

#ifndef VET_DATA_FROM_BINDIR
#define VET_DATA_FROM_BINDIR "../share/vetclinic"
#endif

namespace engine {
namespace {

struct Mounted {
    std::mutex mutex;
    std::string root;  // with a trailing '/'
    std::vector<std::string> entries;
    bool triedAutomatically = false;
};

Mounted& State() {
    static Mounted state;
    return state;
}

// The folder in its plain form ("bin/../share" -> "share"), ending in '/'.
std::string WithSlash(const std::string& folder) {
    if (folder.empty()) return folder;
    std::string plain = std::filesystem::path(folder).lexically_normal().string();
    if (plain.back() != '/') plain += '/';
    return plain;
}

bool IsAbsolute(std::string_view name) { return !name.empty() && name.front() == '/'; }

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
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (IsAbsolute(line) || line.find("..") != std::string::npos) {
            error = "the manifest names a path outside its folder: " + line;
            return std::nullopt;
        }
        entries.push_back(std::move(line));
    }
    if (entries.empty()) {
        error = "the manifest lists no files";
        return std::nullopt;
    }
    return entries;
}

std::string ProgramDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    return WithSlash(dir);
}

}  // namespace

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
    Mounted& s = State();
    std::lock_guard lock(s.mutex);
    s.root = root;
    s.entries = std::move(*entries);
    return true;
}

bool DataFiles::Mount(std::string& error) {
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
    s.triedAutomatically = false;
}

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

std::vector<std::string> DataFiles::EntriesUnder(std::string_view prefix, std::string_view extension) {
    std::vector<std::string> out;
    for (std::string& e : Entries())
        if (e.starts_with(prefix) && e.ends_with(extension)) out.push_back(std::move(e));
    return out;
}

std::vector<std::string> DataFiles::Unreadable(std::string_view prefix) {
    std::vector<std::string> out;
    for (std::string& e : EntriesUnder(prefix, "")) {
        if (SDL_RWops* rw = Open(e)) {
            SDL_RWclose(rw);
        } else {
            out.push_back(std::move(e));
        }
    }
    return out;
}

std::string DataFiles::PathOf(std::string_view name) {
    if (IsAbsolute(name)) return std::string(name);
    return Root() + std::string(name);
}

SDL_RWops* DataFiles::Open(std::string_view name) {
    const std::string path = PathOf(name);
    return SDL_RWFromFile(path.c_str(), "rb");
}

std::optional<std::vector<uint8_t>> DataFiles::Read(std::string_view name) { return ReadAll(Open(name)); }

std::optional<std::string> DataFiles::ReadText(std::string_view name) {
    auto bytes = Read(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
