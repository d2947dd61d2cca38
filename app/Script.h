// Timed input scripts: one action a line, '#' starts a comment, times in game
// seconds from start in rising order. The whole file is read before the run
// starts; a line that cannot be read is reported with its number and the reason.
//
//   1.5 press Canvas/Menu/PlayButton     press and release at the object's centre
//   2   down 640 360 | down PATH         put the finger down (reference pixels, origin top left)
//   2.1 move 900 400 0.5 | move PATH 0.5 glide there over that time, frame by frame
//   2.7 up                               lift the finger
//   3   key back                         the back key
//   4   pause | resume                   the application goes to the background and back
//   5   clock "2026-12-23 09:00:00"      set the local date and time
//   6   screenshot shot.png              save the frame
//   7   dump Canvas/PopUps               log that object's subtree
//   8   quit                             quit as the application quitting
//   9   autoplay                         from then on the hint-follower plays (HintFollower.h)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HintFollower.h"
#include "engine/core/Math.h"
#include "engine/loop/Frame.h"

namespace engine {
class Runtime;
class Platform;
}  // namespace engine

namespace app {

struct Action {
    enum Kind {
        Press,
        DownAt,
        DownPath,
        MoveAt,
        MovePath,
        Up,
        KeyBack,
        Pause,
        Resume,
        Clock,
        Screenshot,
        Dump,
        Quit,
        Autoplay
    };
    double time = 0;
    Kind kind = Quit;
    engine::Vec2 point;
    std::string text;  // path, file or clock text
    double seconds = 0;
    int line = 0;
};

// Parses a whole script; on failure `error` is "FILE:LINE: reason".
std::optional<std::vector<Action>> ParseScript(const std::string& path, std::string& error);
std::optional<std::vector<Action>> ParseScriptText(const std::string& text, const std::string& name,
                                                   std::string& error);

// Feeds the actions to a running game, frame by frame.
class ScriptRunner final : public engine::FrameFeed {
public:
    ScriptRunner(std::vector<Action> actions, engine::Runtime& runtime, engine::Platform& platform);
    // The hint-follower that an "autoplay" action starts draws from this seed (the run's --seed).
    void SetFollowerSeed(std::uint64_t seed) { followerSeed_ = seed; }
    // Runs every action due at `now` (before the frame); continues glides.
    void BeforeFrame(double now) override;
    bool quitRequested() const override { return quit_; }

private:
    void Run(const Action& a);
    bool PointOf(const std::string& path, engine::Vec2& out, int line);

    std::vector<Action> actions_;
    size_t next_ = 0;
    engine::Runtime& runtime_;
    engine::Platform& platform_;
    engine::Vec2 pointer_{640, 360};
    bool releasePending_ = false;
    bool quit_ = false;
    std::uint64_t followerSeed_ = 1;
    std::unique_ptr<HintFollower> follower_;
    struct Glide {
        bool active = false;
        engine::Vec2 from, to;
        int frame = 0, frames = 0;
    } glide_;
};

// One line per object of the subtree: depth, name, active flags, position, components (a
// Text with its string in double quotes, line breaks written as \n).
void DumpSubtree(const std::string& path);

}  // namespace app
