// The one way the game reads its data files (art, sounds, icon): names relative to a data
// folder, listed in that folder's manifest (written by the build), opened as SDL_RWops. The
// folder is found relative to the program, so a build tree, an installed tree and a package
// all run from wherever they are put; nothing is located by listing folders at run time.
// A data name ("art/items/x.svg") is a stable key for caches of what is made from the file.
// A manifest line ending in ".gz" is a file stored gzip-compressed: it is known and read by
// its name without ".gz", and reads give the inflated bytes, so callers never see the packing.
// Reading is safe from any thread (decoding off the main thread reads through here too).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

namespace engine {

class DataFiles {
public:
    // The file in a data folder that lists every data file, one relative path a line.
    static constexpr const char* kManifest = "manifest.txt";
    // An environment variable naming the data folder outright (no search when it is set).
    static constexpr const char* kFolderVariable = "VET_DATA_DIR";

    // The folders searched, in order, for a program in `programDir` (ending in '/'):
    // next to the program ("data/"), the installed data folder relative to the program's
    // prefix ("../share/vetclinic/"), then the build tree's data folder from the tests and
    // benchmarks one or two levels below the build root ("../data/", "../../data/").
    static std::vector<std::string> Candidates(const std::string& programDir);

    // Mounts the data folder named by VET_DATA_DIR, else the first candidate for this
    // program that holds a readable manifest. On failure returns false and sets `error` to
    // one line naming what is missing and where it looked.
    static bool Mount(std::string& error);
    // Mounts this folder; false (with `error`) when its manifest cannot be read.
    static bool MountFolder(const std::string& folder, std::string& error);
    // Mounts on first use when nothing is mounted yet (failure is logged once).
    static bool EnsureMounted();
    // Forgets the mounted folder (tests).
    static void Unmount();

    // The mounted folder with a trailing '/', or "" when none is mounted.
    static std::string Root();
    // Every data name, in manifest order (a compressed file under its name without ".gz").
    static std::vector<std::string> Entries();
    // The entries that start with `prefix` and end with `extension` ("sounds/", ".wav").
    static std::vector<std::string> EntriesUnder(std::string_view prefix, std::string_view extension);
    // The entries that cannot be opened for reading (missing, unreadable) right now.
    static std::vector<std::string> Unreadable(std::string_view prefix = {});

    // The file a name is read from: an absolute path stays itself, a data name is put under
    // the mounted folder (with ".gz" for a compressed one). For log lines.
    static std::string PathOf(std::string_view name);
    // Opens a data name (or an absolute path) for reading; null with SDL's error set. A
    // compressed file is inflated whole into memory first.
    static SDL_RWops* Open(std::string_view name);
    // The whole file (inflated); nullopt when it cannot be opened or read to its end, or a
    // compressed file is damaged.
    static std::optional<std::vector<uint8_t>> Read(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
};

}  // namespace engine
