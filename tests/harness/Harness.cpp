/*
 * Drives an engine runtime from test code by feeding it input and stepping its frame loop. The
 * pointer and key helpers queue an event on the runtime's Input and then call Frame(), so the
 * event has been through a frame when they return. Overloads taking a path resolve it with Find
 * and ScreenPointOf, then go through the point versions. pointer_ keeps the last point fed, which
 * is where Up releases and MoveTo starts. The constructor resets process-wide state, so a second
 * live Harness would disturb the first.
 */
#include "harness/Harness.h"

#include <cmath>

#include "audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/platform/Services.h"
#include "engine/render/Quad.h"
#include "engine/store/SettingsStore.h"

namespace engine::testing {

Harness::Harness(uint64_t seed) {
    // Every subsystem's statics back to a fresh process's first, then this test's own start.
    ProcessState::ResetAll();
    // Inside this class plain Log means the member function, hence the engine:: prefix.
    engine::Log::ResetForTests();
    engine::Log::StartCapture();
    Random::Global().Seed(seed);
    LocalClock::Global().Set(*DateTime::Parse("2026-12-22 10:00:00"));
    Services::SetStore(SettingsStore::OpenInMemory());
    Services::SetAudio(CreateAudioBackend(true));
    Input::multiTouchEnabled = false;
    runtime_ = std::make_unique<Runtime>();
    loop_ = std::make_unique<FrameLoop>(*runtime_);
    loop_->SetEndOnQuitRequest(false);  // tests look at what follows a quit request
}

Harness::~Harness() {
    // The loop was built on *runtime_, so it goes first. Capture stops only afterwards, so lines
    // logged during teardown are still captured, then cleared.
    loop_.reset();
    runtime_.reset();
    engine::Log::StopCapture();
    engine::Log::ClearCaptured();
}

void Harness::Boot(const std::string& scene) { runtime_->LoadSceneNow(scene); }

void Harness::Frame(int n) {
    for (int i = 0; i < n; ++i) loop_->Run(kFrame);
}

void Harness::Advance(double seconds) {
    // The small tolerance stops rounding in the summed frame times from costing an extra frame.
    // Zero seconds runs no frame.
    double end = Time::unscaledTime + seconds - 1e-9;
    while (Time::unscaledTime < end) Frame();
}

bool Harness::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    double end = Time::unscaledTime + maxSeconds;
    // The predicate is tested before the time limit, so one that already holds costs no frame, and
    // the last frame's result still counts.
    while (!predicate()) {
        if (Time::unscaledTime >= end) return false;
        Frame();
    }
    return true;
}

void Harness::Down(Vec2 screen) {
    pointer_ = screen;
    Input::Of(*runtime_).FeedPointerDown(screen);
    Frame();
}

void Harness::Move(Vec2 screen) {
    pointer_ = screen;
    Input::Of(*runtime_).FeedPointerMove(screen);
    Frame();
}

void Harness::Up() {
    Input::Of(*runtime_).FeedPointerUp(pointer_);
    Frame();
}

void Harness::Press(Vec2 screen) {
    Down(screen);
    Up();
}

bool Harness::Press(const std::string& path) {
    GameObject* o = Find(path);
    if (!o) return false;
    Press(ScreenPointOf(o));
    return true;
}

bool Harness::Down(const std::string& path) {
    GameObject* o = Find(path);
    if (!o) return false;
    Down(ScreenPointOf(o));
    return true;
}

void Harness::MoveTo(Vec2 target, double seconds) {
    Vec2 from = pointer_;
    // Rounds up to whole frames: 0.04 s is 2.4 frames, so 3 moves at 1/3, 2/3 and the target
    // itself. Zero seconds still makes one move.
    int frames = std::max(1, int(std::ceil(seconds / kFrame - 1e-6)));
    for (int i = 1; i <= frames; ++i) Move(Vec2::Lerp(from, target, float(i) / float(frames)));
}

bool Harness::MoveTo(const std::string& path, double seconds) {
    GameObject* o = Find(path);
    if (!o) return false;
    // The target point is worked out once, so an object that moves during the glide is not
    // followed.
    MoveTo(ScreenPointOf(o), seconds);
    return true;
}

void Harness::BackKey() {
    Input::Of(*runtime_).FeedKey(Key::Back, true);
    Frame();
    Input::Of(*runtime_).FeedKey(Key::Back, false);
    Frame();
}

void Harness::Pause() { PauseApplication(*runtime_, true); }
void Harness::Resume() { PauseApplication(*runtime_, false); }
void Harness::Quit() { runtime_->ApplicationQuit(); }

GameObject* Harness::Find(const std::string& path) const { return GameObject::Find(path); }

GameObject* Harness::FindAny(const std::string& path) const {
    std::string_view p = path;
    size_t slash = p.find('/');
    std::string_view first = p.substr(0, slash);
    // "A/B/C" splits into "A" and "B/C"; without a slash the whole path is the root name and rest
    // is empty.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    for (GameObject* r : runtime_->RootsInOrder())
        if (r->name == first) {
            // Roots may share a name, so a miss under one goes on to the next.
            if (GameObject* o = r->FindChild(rest)) return o;
        }
    return nullptr;
}

Vec2 Harness::ScreenPointOf(const GameObject* obj) const {
    ViewMapping view = ViewMapping::Current();
    if (obj->IsRect()) {
        Rect r = obj->LocalRect();
        // The rect need not be centred on its origin: x = 0, w = 100 gives 50. Taking the centre
        // before the world matrix lets the object's transform apply to it.
        Vec2 centreLocal{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        return view.ToScreen(obj->WorldMatrix().Apply(centreLocal));
    }
    return view.ToScreen(obj->position().xy());
}

const std::vector<std::string>& Harness::Log() const { return engine::Log::Captured(); }
bool Harness::LogContains(const std::string& fragment) const { return engine::Log::Contains(fragment); }
int Harness::LogCount(const std::string& fragment) const {
    int n = 0;
    for (auto& l : Log())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}
int Harness::LogIndex(const std::string& fragment, int from) const {
    const auto& l = Log();
    // A negative start is treated as 0, and one past the end finds nothing. Passing the previous
    // hit plus one checks the order of lines.
    for (int i = std::max(0, from); i < int(l.size()); ++i)
        if (l[size_t(i)].find(fragment) != std::string::npos) return i;
    return -1;
}
void Harness::ClearLog() { engine::Log::ClearCaptured(); }

}  // namespace engine::testing
