// Keeps a second copy of the game off a settings store that one copy is using: two copies
// writing one store would each save from their own view of it. The lock is an flock on a
// file beside the store, so the system lets it go when the copy holding it ends in any way,
// a crash or a kill included (no stale pid file to clear by hand).
#pragma once

#include <memory>
#include <string>

namespace engine {

class StoreLock {
public:
    // Takes the lock of the store at `storePath`. Null, with a one-line reason in `error`,
    // when another process holds it. Where the lock file cannot be made (a read-only folder,
    // where nothing can be saved anyway), the store goes unlocked.
    static std::unique_ptr<StoreLock> Take(const std::string& storePath, std::string& error);
    static std::string LockFileOf(const std::string& storePath) { return storePath + ".lock"; }

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool Held() const { return fd >= 0; }

private:
    explicit StoreLock(int descriptor) : fd(descriptor) {}
    int fd;
};

}  // namespace engine
