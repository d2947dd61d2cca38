/*
 * Lets one running copy at a time hold a store, through a non-blocking flock on a lock file. Take
 * gives null and an error text only when the lock is held elsewhere; where locking is impossible
 * it returns an object with descriptor -1.
 */
#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<StoreLock> StoreLock::Take(const std::string& storePath, std::string& error) {
    const std::string file = LockFileOf(storePath);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // flock needs no write access
    if (fd < 0) return std::unique_ptr<StoreLock>(new StoreLock(-1));
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first because close may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "another copy of the game is already running on " + storePath;
            return nullptr;
        }
        // A file system without locks: nothing to hold.
        return std::unique_ptr<StoreLock>(new StoreLock(-1));
    }
    return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

StoreLock::~StoreLock() {
    // Closing the descriptor releases the lock.
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
