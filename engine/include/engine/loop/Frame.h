// The whole frame in one place: every phase the game runs, in its one order. The
// desktop loop (app/main.cpp), the demo, the benchmarks and the test harness all
// run their frames through FrameLoop::Run, so a test runs the frame the game runs.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Runtime;
class Platform;

// Input fed from outside the window (a timed script), just after the window's events.
class FrameFeed {
public:
    virtual ~FrameFeed() = default;
    // `now` is the unscaled time the coming frame starts at.
    virtual void BeforeFrame(double now) = 0;
    virtual bool quitRequested() const = 0;
};

class FrameLoop {
public:
    // `platform` brings the window's events, draws and presents the frame and takes
    // screenshots; tests pass none and feed the pointer themselves.
    explicit FrameLoop(Runtime& runtime, Platform* platform = nullptr);

    void SetFeed(FrameFeed* feed) { feed_ = feed; }
    // By default a quit asked by the game (Application::Quit) ends the run like a
    // closed window; a test turns this off to look at what followed the request.
    void SetEndOnQuitRequest(bool end) { endOnQuitRequest_ = end; }
    // A screenshot after the first frame that ends at or past `time` (unscaled seconds).
    void ScheduleScreenshot(double time, std::string file);

    // One frame of realDt seconds of real time, phase by phase:
    //   1. input: the window's events, then the feed; a closed window or a quit
    //      ends the run here (every component hears OnApplicationQuit); while the
    //      window is minimised no frame runs (Run waits a little and returns true)
    //   2. time and the local clock advanced; Start for components not started
    //   3. fixed steps, as many as are due: FixedUpdate, then trigger contacts
    //      (deltaTime reads the fixed step inside them)
    //   4. pointer events (press, drag, release, click) and keys
    //   5. Start for components created since, then Update
    //   6. routines resumed
    //   7. animators advanced (their events fire here)
    //   8. LateUpdate
    //   9. audio advanced
    //  10. deferred destroys
    //  11. a requested scene load
    //  12. draw and present (the window; only a frame that shows something new)
    //  13. screenshots due
    // While the application is paused only the real and local clocks move; the window
    // is drawn and screenshots are taken, nothing of the game runs.
    // Returns false, without running the frame, once the run has ended.
    bool Run(float realDt);
    bool ended() const { return ended_; }

    // Ends the run as the application quitting (the caller's own limit, say).
    void Quit();

private:
    void RunPaused(float realDt);
    void SaveDueScreenshots();

    struct Shot {
        double time;
        std::string file;
    };

    Runtime& runtime_;
    Platform* platform_;
    FrameFeed* feed_ = nullptr;
    bool endOnQuitRequest_ = true;
    bool ended_ = false;
    std::vector<Shot> shots_;  // in time order
    size_t nextShot_ = 0;
};

// The application goes to the background (paused) or comes back: the audio pauses
// or resumes and every live component hears OnApplicationPause. A report of the state
// the application is already in changes nothing.
void PauseApplication(Runtime& runtime, bool paused);

}  // namespace engine
