/*
 * Files a finished PNG in the user's pictures folder without replacing anything there. PhotoFolder
 * settles the place from the environment and the desktop's settings text, which
 * PicturesDirFromUserDirs parses without touching the disk. SavePhotoTo is given the folder, reads
 * the photo into memory and tries names until one can be created. An unknown folder is passed
 * along as an empty string, which SavePhotoTo reports as an error.
 */
#include "game/host/PhotoAlbum.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace game {

namespace {

constexpr const char* kSubfolder = "Vet Clinic";

std::string FileStem(const engine::DateTime& t) {
    // Zero padding makes the alphabetical order of the names match their order in time.
    char text[64];
    std::snprintf(text, sizeof text, "Vet Clinic %04d-%02d-%02d %02d-%02d-%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

bool WriteAll(int fd, const std::vector<char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write may take only part of the bytes, so the loop goes on from `done`. An interrupted
        // call is tried again, while a return of 0 counts as failure, as repeating it might never
        // end.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

std::string PhotoFileName(const engine::DateTime& takenAt) { return FileStem(takenAt) + ".png"; }

std::string PicturesDirFromUserDirs(const std::string& text, const std::string& home) {
    // Set only by lines that pass every check, so a malformed later line leaves an earlier good
    // value standing.
    std::string found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_PICTURES_DIR";
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // Also turns away longer names that merely begin with the key, such as
        // XDG_PICTURES_DIR_OLD.
        if (!line.starts_with("=")) continue;
        line.remove_prefix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.starts_with("\"")) continue;
        line.remove_prefix(1);
        // The value is "$HOME/..." or an absolute path, with \ before a quote or a backslash.
        std::string value;
        bool relativeToHome = false;
        if (line.starts_with("$HOME")) {
            line.remove_prefix(5);
            relativeToHome = true;
            // "$HOMEWORK/x" names another variable, not the home folder followed by "WORK/x".
            if (!line.empty() && line.front() != '/' && line.front() != '"') continue;
        } else if (!line.starts_with("/")) {
            continue;
        }
        bool closed = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                // The character after a backslash is taken as it is, so an escaped quote joins the
                // value instead of ending it.
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed) continue;
        if (relativeToHome) {
            if (home.empty()) continue;
            // With home "/home/u", "$HOME/Bilder" becomes "/home/u/Bilder"; with no home known the
            // line is passed over.
            value = home + value;
        }
        found = value;  // a later line wins, as in the desktop's own reader
    }
    return found;
}

std::string PhotoFolder() {
    // Comes first and needs no HOME; a variable set to nothing counts as unset.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        return (std::filesystem::path(pictures) / kSubfolder).string();
    const char* homeVar = std::getenv("HOME");
    const std::string home = homeVar ? homeVar : "";
    // The desktop's own setting: a German desktop keeps its pictures in ~/Bilder, say.
    std::filesystem::path config;
    // A relative path is ignored here, and ~/.config is used in its place.
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && c[0] == '/')
        config = c;
    else if (!home.empty())
        config = std::filesystem::path(home) / ".config";
    if (!config.empty()) {
        // A file that cannot be opened reads as empty text, which names no folder, so the search
        // falls through to ~/Pictures.
        std::ifstream in(config / "user-dirs.dirs", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (std::string dir = PicturesDirFromUserDirs(text, home); !dir.empty())
            return (std::filesystem::path(dir) / kSubfolder).string();
    }
    if (!home.empty()) return (std::filesystem::path(home) / "Pictures" / kSubfolder).string();
    return {};
}

PhotoSaveResult SavePhotoTo(const std::string& folder, const std::string& pngPath, const engine::DateTime& takenAt) {
    PhotoSaveResult r;
    if (folder.empty()) {
        r.error = "no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)";
        return r;
    }
    std::ifstream in(pngPath, std::ios::binary);
    // Read in full before any folder or file is made, so an unreadable or empty photo leaves
    // nothing behind.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || bytes.empty()) {
        r.error = "cannot read the photo " + pngPath;
        return r;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        r.error =
            "cannot make the folder " + folder + (ec ? " (" + ec.message() + ")" : std::string(" (not a folder)"));
        return r;
    }
    const std::string stem = FileStem(takenAt);
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? stem + ".png" : stem + " " + std::to_string(n) + ".png";
        const std::string path = (std::filesystem::path(folder) / name).string();
        // O_EXCL joins the test for an existing file and the creation into one step, so a file
        // made by another program in between is not overwritten; the taken name just moves the
        // loop on to " 2", then " 3", up to " 999".
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            r.error = "cannot write " + path + " (" + std::strerror(errno) + ")";
            return r;
        }
        const bool written = WriteAll(fd, bytes);
        // Closing can report a write error that write itself did not, so its result counts. It
        // runs after a failed write too, which releases the descriptor.
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            r.error = "cannot write " + path + " (" + std::strerror(errno) + ")";
            std::filesystem::remove(path, ec);  // no half photo left behind
            return r;
        }
        r.saved = true;
        r.path = path;
        return r;
    }
    r.error = "too many photos taken at " + takenAt.ToText() + " in " + folder;
    return r;
}

}  // namespace game
