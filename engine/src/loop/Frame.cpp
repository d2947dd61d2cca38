#include "engine/loop/Frame.h"

#include <algorithm>

#include "audio/AudioBackend.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Platform.h"
#include "engine/platform/Services.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace engine {

FrameLoop::FrameLoop(Runtime& runtime, Platform* platform) : runtime_(runtime), platform_(platform) {}

void FrameLoop::ScheduleScreenshot(double time, std::string file) {
    auto at = std::upper_bound(shots_.begin() + long(nextShot_), shots_.end(), time,
                               [](double t, const Shot& s) { return t < s.time; });
    shots_.insert(at, Shot{time, std::move(file)});
}

void FrameLoop::Quit() {
    if (ended_) return;
    ended_ = true;
    // The quit handlers' writes (the leave time, the countdowns) are one transaction: one wait
    // for the disk, all of it on disk when Quit returns.
    SettingsStore::Batch quitWrites(Services::Store());
    runtime_.ApplicationQuit();
}

bool FrameLoop::Run(float realDt) {
    if (ended_) return false;

    // 1. input
    if (platform_ && !platform_->PumpEvents(runtime_)) {
        Quit();
        return false;
    }
    if (platform_ && platform_->Minimised()) {
        // No frame while minimised, so the game's clock stands still.
        platform_->WaitWhileMinimised();
        return true;
    }
    if (feed_) feed_->BeforeFrame(Time::unscaledTime);
    if ((feed_ && feed_->quitRequested()) || (endOnQuitRequest_ && runtime_.QuitRequested())) {
        Quit();
        return false;
    }

    if (runtime_.Paused()) {
        RunPaused(realDt);
        return true;
    }

    // 2. time
    Time::BeginFrame(realDt);
    LocalClock::Global().Advance(Time::unscaledDeltaTime);
    runtime_.RunStarts();

    // 3. fixed steps
    for (int due = runtime_.TakeDueFixedSteps(Time::deltaTime); due > 0; --due) {
        Time::BeginFixedStep();
        runtime_.FixedStep();
        Time::EndFixedStep();
    }

    // 4. pointer and keys
    Input::Of(runtime_).ProcessFrame();

    // 5. update
    runtime_.RunStarts();
    runtime_.Update();

    // 6. routines
    runtime_.Routines().ResumeDue();

    // 7. animators
    AnimationSystem::Of(runtime_).Advance();

    // 8. late update
    runtime_.LateUpdate();

    // 9. audio
    Services::Audio().Update(Time::unscaledDeltaTime);

    // 10. destroys
    runtime_.RunDestroys();

    // 11. scene swap
    // A scene that opened this frame is drawn after its Starts, as every later frame is:
    // what they hide or place is never seen as the builder left it.
    if (runtime_.SwapScene()) runtime_.RunStarts();

    // 12. draw and present
    if (platform_ && platform_->DrawFrame()) platform_->PresentFrame();

    // 13. screenshots
    SaveDueScreenshots();
    return true;
}

void FrameLoop::RunPaused(float realDt) {
    // In the background the game does not run: no game time, no fixed steps, no input
    // delivered (it waits for the resume), no updates, routines or animations. Only the
    // real clock moves, and the local clock with it, as a phone's clock goes on meanwhile.
    Time::BeginPausedFrame(realDt);
    LocalClock::Global().Advance(Time::unscaledDeltaTime);
    // The screen is drawn, as ever, only when it shows something new.
    if (platform_ && platform_->DrawFrame()) platform_->PresentFrame();
    SaveDueScreenshots();
}

void FrameLoop::SaveDueScreenshots() {
    while (platform_ && nextShot_ < shots_.size() && shots_[nextShot_].time <= Time::unscaledTime + 1e-9)
        platform_->SaveScreenshot(shots_[nextShot_++].file);
}

void PauseApplication(Runtime& runtime, bool paused) {
    // Two reports of one change (losing focus and going to the background) are one pause.
    if (runtime.Paused() == paused) return;
    if (InputObserver* observer = Input::Of(runtime).Observer()) observer->ApplicationPaused(paused);
    Services::Audio().PauseAll(paused);
    runtime.ApplicationPause(paused);
}

}  // namespace engine
