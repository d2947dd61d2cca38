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
#include <vector>

namespace game {

namespace {

constexpr const char* kSubfolder = "Vet Clinic";

std::string FileStem(const engine::DateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "Vet Clinic %04d-%02d-%02d %02d-%02d-%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

bool WriteAll(int fd, const std::vector<char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

std::string PhotoFileName(const engine::DateTime& takenAt) { return FileStem(takenAt) + ".png"; }

std::string PhotoFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        return (std::filesystem::path(pictures) / kSubfolder).string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / "Pictures" / kSubfolder).string();
    return {};
}

PhotoSaveResult SavePhotoTo(const std::string& folder, const std::string& pngPath, const engine::DateTime& takenAt) {
    PhotoSaveResult r;
    if (folder.empty()) {
        r.error = "no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)";
        return r;
    }
    std::ifstream in(pngPath, std::ios::binary);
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
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            r.error = "cannot write " + path + " (" + std::strerror(errno) + ")";
            return r;
        }
        const bool written = WriteAll(fd, bytes);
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
