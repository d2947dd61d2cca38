// Tells the grown-up, once a session, that the game's progress cannot be saved right now (a
// full disk, a read-only folder, another program holding the file): a toast over the game and
// one log line. The store keeps the progress in memory meanwhile and saves it when it can.
#pragma once

namespace game {

class SavingNotice {
public:
    static constexpr double kSeconds = 6.0;

    // Called after each frame: shows the notice the first time the store holds writes.
    static void Check();
    static bool shown;
};

}  // namespace game
