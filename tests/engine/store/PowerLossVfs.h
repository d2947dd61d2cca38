// A file layer under SQLite for power-cut tests, as a disk without a battery behaves: every
// write goes to the file at once (so SQLite reads back what it wrote), but only a sync makes
// it lasting. Armed, the power goes off at the N-th write or sync: that one and every later
// file operation fails, as if the machine had stopped. CutPower then rewrites each file as the
// disk may hold it after the restart: its content at its last sync plus any subset of the
// later writes, in any order, some torn part way through a write (at a 512-byte sector).
//
// Simplifications: creating, renaming and deleting files count as lasting at once (SQLite
// syncs the folder where its design needs it), and files changed outside SQLite are taken as
// they are found when SQLite next opens them.
#pragma once

#include <cstdint>
#include <string>

namespace engine::testing {

class PowerLossVfs {
public:
    // Installs the layer as SQLite's default for as long as it lives.
    PowerLossVfs();
    ~PowerLossVfs();
    PowerLossVfs(const PowerLossVfs&) = delete;
    PowerLossVfs& operator=(const PowerLossVfs&) = delete;

    // The power goes off at the `operation`-th write or sync from now (1 = the next one).
    void Arm(long operation, std::uint32_t seed);
    void Disarm();
    // Not a power cut: only the `operation`-th write or sync from now fails with an I/O error
    // (a full disk, a failing sector); everything after it works again.
    void FailOnce(long operation);
    long ErrorsInjected() const;
    bool PowerIsOff() const;
    // Writes and syncs seen since the last Arm.
    long Operations() const;

    // After the power went off: every file as the disk holds it after a restart. Returns the
    // number of unsynced writes that were dropped or torn. The power is on again after it.
    long Restart();
};

}  // namespace engine::testing
