#include "app/Session.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/Monkey.h"
#include "app/Script.h"
#include "app/SessionRecorder.h"
#include "app/WebPage.h"
#include "content/Content.h"
#include "content/assets/Assets.h"
#include "content/assets/Sounds.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ScenePreparation.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/loop/Platform.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Services.h"
#include "engine/platform/WindowSettings.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreLock.h"
#include "game/state/SavingNotice.h"
#include "game/text/Texts.h"

namespace app {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

constexpr const char* kOrganisation = "PawPatchStudio";
constexpr const char* kApplication = "vetclinic";

// The store in the user's data folder. SDL makes the folder as it names it; a run that only
// reads (`create` false) names the same folder without making it.
std::string DefaultStorePath(bool create) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
    if (!create) {
        // As SDL 2 names it on Linux: $XDG_DATA_HOME (even when empty), else ~/.local/share,
        // then org/app.
        const char* data = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::string dir = data ? std::string(data) : std::string(home ? home : ".") + "/.local/share";
        if (dir.empty() || dir.back() != '/') dir += '/';
        return dir + kOrganisation + "/" + kApplication + "/settings.db";
    }
#endif
    (void)create;
    char* base = SDL_GetPrefPath(kOrganisation, kApplication);
    std::string dir = base ? base : "./";
    SDL_free(base);
    return dir + "settings.db";
}

// Takes the store's lock for this run, or says on one line why not. Null when refused.
std::unique_ptr<engine::StoreLock> LockStore(const std::string& storePath) {
    std::string error;
    auto lock = engine::StoreLock::Take(storePath, error);
    if (!lock) std::fprintf(stderr, "vetclinic: %s\n", engine::PrintableText(error, 300).c_str());
    return lock;
}

// The window's title in the language the game has saved.
std::string WindowTitle() { return game::Tr(game::TextId::WindowTitle); }

// The window's own settings lie beside the saved settings store.
std::string WindowSettingsPath(const std::string& storePath) {
    const std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
    return (folder.empty() ? std::filesystem::path("window.cfg") : folder / "window.cfg").string();
}

// Output pixels per logical pixel of the window the saved settings will open, as the
// renderer's logical size will make it (a fullscreen window is sized when it opens).
float ExpectedOutputScale(const std::string& windowSettingsPath) {
    engine::WindowSettings settings(windowSettingsPath);
    const engine::WindowState state = settings.Load();
    return std::min(float(state.width) / engine::kReferenceWidth, float(state.height) / engine::kReferenceHeight);
}

// Every log line starts with the game time: "[12.345] ".
std::string TimePrefix() {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "[%.3f] ", engine::Time::unscaledTime);
    return prefix;
}

// What a replay of a recorded session needs on its command line: the same seed, clock, host
// answers and prepared keys (the store and the display are the replayer's own choice).
std::vector<std::string> RecordedArguments(const Options& opt) {
    std::vector<std::string> args = {"--seed", std::to_string(*opt.seed), "--clock", *opt.clock};
    if (opt.test) args.insert(args.end(), {"--test", *opt.test ? "1" : "0"});
    if (opt.reward) args.insert(args.end(), {"--reward", *opt.reward ? "1" : "0"});
    if (opt.channel) args.insert(args.end(), {"--channel", *opt.channel});
    if (opt.age) args.insert(args.end(), {"--age", std::to_string(*opt.age)});
    for (const std::string& s : opt.settingTexts) args.insert(args.end(), {"--set", s});
    return args;
}

// --dump-store: lists what the game has saved. Returns the exit status.
int DumpStore(const Options& opt, const std::string& storePath) {
    engine::Log::SetPrefix(nullptr);
    if (!opt.settings.empty()) {
        // Preparing a save and showing it: the one dump that writes, as asked.
        auto lock = LockStore(storePath);
        if (!lock) return 1;
        auto store = engine::SettingsStore::Open(storePath);
        for (const auto& s : opt.settings) game::WriteSavedSetting(*store, s);
        store->Save();
        for (const auto& e : store->All()) std::cout << e.DumpLine() << '\n';
        return store->SavingHeld() ? 1 : 0;
    }
    if (!std::filesystem::exists(storePath)) return 0;  // nothing saved yet
    // Only reads: a damaged file is reported and left exactly as it is.
    std::string problem;
    auto store = engine::SettingsStore::OpenReadOnly(storePath, problem);
    if (!store) {
        std::fprintf(stderr, "vetclinic: %s is not a readable settings store (%s)\n",
                     engine::PrintableText(storePath, 200).c_str(), engine::PrintableText(problem, 200).c_str());
        return 1;
    }
    for (const auto& e : store->All()) std::cout << e.DumpLine() << '\n';
    // Rows that cannot be shown are named, one line each, and make the dump fail.
    const std::vector<std::string> unreadable = store->UnreadableRows();
    for (const std::string& row : unreadable)
        std::fprintf(stderr, "vetclinic: %s: cannot read the row of %s\n",
                     engine::PrintableText(storePath, 200).c_str(), engine::PrintableText(row, 300).c_str());
    return unreadable.empty() ? 0 : 1;
}

}  // namespace

// Everything a run needs, in the order it is made; members go in reverse order, so the game
// goes before its runtime and the runtime before its window.
struct Session::Parts {
    Options opt;
    std::unique_ptr<engine::StoreLock> storeLock;  // held for the whole run
    // The writes of the start, up to the end of the first frame (the scenes' starts run in
    // it), are one transaction: one wait for the disk in place of one for each.
    std::unique_ptr<engine::SettingsStore::Batch> startWrites;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<ScriptRunner> runner;
    std::unique_ptr<SessionRecorder> recorder;  // --record: hears every input
    std::unique_ptr<Monkey> monkey;             // --monkey: plays in place of the script
    std::unique_ptr<engine::FrameLoop> loop;
    bool fixedFrames = false;
    std::string title;
    std::vector<double> frameMs;  // with --frame-times
    bool firstFrameShown = false;
    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> nextFixedFrame;  // --fixed-step in a window

    // A window's fixed-step frames come at most every 1/60 s, as a 60 Hz display's refresh
    // paces them: between frames the game waits as a player's would, so what it makes in the
    // background (the next screen's pictures) has the time it has in play. A frame that ran
    // late is followed at once, and the pace goes on from there (a display does not catch up).
    void PaceFixedFrame() {
        using Clock = std::chrono::steady_clock;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
        const Clock::time_point now = Clock::now();
        nextFixedFrame = nextFixedFrame ? *nextFixedFrame + period : frameStart + period;
        if (*nextFixedFrame <= now)
            nextFixedFrame = now;
        else
            std::this_thread::sleep_until(*nextFixedFrame);
    }

    // The title follows the saved language: looked at whenever the store changes.
    void RefreshTitle() {
        if (opt.headless) return;
        std::string now = WindowTitle();
        if (now == title) return;
        title = std::move(now);
        platform->SetTitle(title);
    }

    // Input comes from the monkey or the script, and every bit of it reaches the recorder.
    void StartFeeds() {
        if (recorder) {
            engine::Input::Of(*runtime).SetObserver(recorder.get());
            SessionRecorder* hears = recorder.get();
            engine::LocalClock::Global().onSet = [hears](const engine::DateTime& t) { hears->ClockSet(t); };
        }
        if (opt.monkeyEvents) {
            monkey = std::make_unique<Monkey>(opt.seed.value_or(1), *opt.monkeyEvents, *runtime);
            loop->SetFeed(monkey.get());
        } else {
            runner->SetFollowerSeed(opt.seed.value_or(1));
            loop->SetFeed(runner.get());
        }
    }
};

std::unique_ptr<Session> Session::Start(const std::vector<std::string>& args, int& exitCode) {
    // A phone starts the game again in the same process: every static as a new process has it.
    engine::ProcessState::ResetAll();
    exitCode = 0;
    std::string error;
    auto parsed = ParseCommandLine(args, error);
    if (!parsed) {
        std::fprintf(stderr, "vetclinic: %s\n", error.c_str());
        exitCode = 2;
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    parts->opt = std::move(*parsed);
    Options& opt = parts->opt;
    if (opt.help) {
        std::fputs(HelpText().c_str(), stdout);
        return nullptr;
    }
    if (opt.version) {
        std::fputs(VersionText().c_str(), stdout);
        return nullptr;
    }
    std::vector<Action> script;
    if (!opt.scriptPath.empty()) {
        auto actions = ParseScript(opt.scriptPath, error);
        if (!actions) {
            std::fprintf(stderr, "vetclinic: %s\n", error.c_str());
            exitCode = 2;
            return nullptr;
        }
        script = std::move(*actions);
    }
    if (opt.autoplay) script.insert(script.begin(), Action{0, Action::Autoplay, {}, {}, 0, 0});

    if (!opt.frameTimesPath.empty()) {
        // Found out now, not after the whole run: the frame times have somewhere to go.
        std::ofstream probe(opt.frameTimesPath, std::ios::app);
        if (!probe) {
            std::fprintf(stderr, "vetclinic: cannot write the frame times to %s\n",
                         engine::PrintableText(opt.frameTimesPath, 200).c_str());
            exitCode = 2;
            return nullptr;
        }
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Log::SetLevel(opt.logLevel);
    engine::Log::SetPrefix(TimePrefix);

    const bool onlyReads = opt.dumpStore && opt.settings.empty();
    const std::string storePath = opt.storePath.empty() ? DefaultStorePath(!onlyReads) : opt.storePath;
    if (opt.dumpStore) {
        exitCode = DumpStore(opt, storePath);
        return nullptr;
    }
    // The game's data is found before anything else starts: without it there is no game.
    if (std::string dataError; !content::MountData(dataError)) {
        std::fprintf(stderr, "vetclinic: %s\n", dataError.c_str());
        exitCode = 1;
        return nullptr;
    }
    if (!kBrowser) {
        parts->storeLock = LockStore(storePath);
        if (!parts->storeLock) {
            exitCode = 1;
            return nullptr;
        }
    }
    engine::Services::SetStore(engine::SettingsStore::Open(storePath));
    parts->startWrites = std::make_unique<engine::SettingsStore::Batch>(engine::Services::Store());
    for (const auto& s : opt.settings) game::WriteSavedSetting(engine::Services::Store(), s);

    if (!opt.recordPath.empty()) {
        // A recording starts from a seed and a clock it can name, so that the replay draws the
        // same patients and sees the same dates.
        if (!opt.seed) opt.seed = std::random_device{}() % 1000000000u;
        if (!opt.clock) opt.clock = engine::LocalClock::SystemNow().ToText();
    }
    if (opt.seed) engine::Random::Global().Seed(*opt.seed);
    if (opt.clock) engine::LocalClock::Global().Set(*engine::DateTime::Parse(*opt.clock));
    if (!opt.recordPath.empty()) {
        parts->recorder = std::make_unique<SessionRecorder>(opt.recordPath, RecordedArguments(opt));
        if (!parts->recorder->ok()) {
            std::fprintf(stderr, "vetclinic: %s\n", parts->recorder->error().c_str());
            exitCode = 1;
            return nullptr;
        }
    }

    // The game's scenes and pictures are known before the window opens, so that a window's
    // first screens are rasterised on the worker threads while it opens.
    parts->runtime = std::make_unique<engine::Runtime>();
    // With no host answers on the command line the host answers as this device.
    content::ConfigureHost(
        {opt.test, opt.channel, opt.age, opt.reward, engine::PreferredLocales(), app::web::PhotoKeeper()});
    // The sounds are decoded once the first frame is up (see Step); headless runs have no
    // sound device, so theirs are never decoded.
    content::LoadAssets(content::SoundDecoding::None);
    content::RegisterScenes();
    if (!opt.headless)
        engine::ScenePreparation::Of(*parts->runtime)
            .PrepareBeforeWindow(*parts->runtime, content::FirstScreens(),
                                 ExpectedOutputScale(WindowSettingsPath(storePath)));

    parts->title = WindowTitle();
    parts->platform = std::make_unique<engine::Platform>(
        engine::PlatformConfig{opt.headless, parts->title, WindowSettingsPath(storePath), content::kWindowIcon});
    if (!parts->platform->ok()) {
        std::fprintf(stderr,
                     "vetclinic: no window could be opened (%s); run it headless with --headless, "
                     "or in a virtual display with xvfb-run -a vetclinic\n",
                     SDL_GetError());
        exitCode = 1;
        return nullptr;
    }
    parts->runner = std::make_unique<ScriptRunner>(std::move(script), *parts->runtime, *parts->platform);
    parts->loop = std::make_unique<engine::FrameLoop>(*parts->runtime, parts->platform.get());
    // Headless runs, and scripted runs in the browser, step a fixed 1/60 s per frame, so a run
    // gives the same game whatever the machine's speed.
    parts->fixedFrames = opt.headless || opt.fixedStep || (kBrowser && !opt.scriptPath.empty());

    Parts* p = parts.get();
    engine::Services::Store().SetChangeListener([p] {
        web::SavesChanged();
        p->RefreshTitle();
    });
    p->runtime->LoadSceneNow(engine::SceneManager::NameOfIndex(0));
    content::RunStartupHook();
    p->StartFeeds();
    if (opt.fps) p->platform->ShowFrameCounter(true, true);
    for (const Screenshot& shot : opt.screenshots) p->loop->ScheduleScreenshot(shot.time, shot.file);
    p->platform->RealFrameSeconds();
    return std::unique_ptr<Session>(new Session(std::move(parts)));
}

Session::Session(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Session::~Session() {
    if (!parts_) return;
    // The store outlives the session (it is the engine's service): it no longer calls back here.
    engine::Services::Store().SetChangeListener(nullptr);
}

bool Session::Step() {
    Parts& p = *parts_;
    const unsigned long long started = SDL_GetPerformanceCounter();
    // A frame's time is its own work: the wait after a frame that showed nothing new is not
    // counted.
    p.frameStart = std::chrono::steady_clock::now();
    const float dt = p.fixedFrames ? 1.f / 60.f : p.platform->RealFrameSeconds();
    const bool running = p.loop->Run(dt);
    p.startWrites.reset();
    if (!running) return false;
    // Writes the store could not save are tried again every few seconds; the grown-up is
    // told once that they wait.
    engine::Services::Store().Tick(engine::Time::unscaledTime);
    game::SavingNotice::Check();
    if (!p.firstFrameShown) {
        // The start-up benchmark times the game to this line, not to its exit.
        p.firstFrameShown = true;
        engine::Log::Debug("first frame presented");
        std::fflush(stdout);
        // Decoding takes a core for a good part of a second: it waits for the first frame,
        // and the sources get their clips as they come (the first sound plays later).
        if (!p.opt.headless) content::StartSoundDecoding();
    }
    // A fixed step says nothing of the machine: its real time is the work it took.
    const double work = double(SDL_GetPerformanceCounter() - started) / double(SDL_GetPerformanceFrequency());
    p.platform->CountFrame(dt, p.fixedFrames ? work : dt);
    if (!p.opt.frameTimesPath.empty()) {
        const auto end = std::chrono::steady_clock::now();
        p.frameMs.push_back(std::chrono::duration<double, std::milli>(end - p.frameStart).count());
    }
    if (p.opt.seconds && engine::Time::unscaledTime >= *p.opt.seconds - 1e-9) {
        // The start-up benchmark times the exit from this line.
        engine::Log::Debug("quitting: the run's seconds are over");
        std::fflush(stdout);
        p.loop->Quit();
        return true;
    }
    // A frame that presented nothing was not held back by vsync: the loop waits out the
    // display's frame here, so that a still screen costs nothing.
    if (!p.fixedFrames)
        p.platform->WaitForNextFrame();
    else if (p.opt.fixedStep && !p.opt.headless && !kBrowser)
        p.PaceFixedFrame();
    return true;
}

int Session::Finish() {
    Parts& p = *parts_;
    int status = 0;
    engine::Services::Store().Save();
    if (engine::Services::Store().SavingHeld())
        engine::Log::Error("settings: " + std::to_string(engine::Services::Store().HeldWrites()) +
                           " change(s) could not be saved to " + engine::Services::Store().Path());
    if (!p.opt.frameTimesPath.empty()) {
        std::ofstream out(p.opt.frameTimesPath, std::ios::trunc);
        for (double ms : p.frameMs) out << ms << '\n';
        if (!out.flush()) {
            std::fprintf(stderr, "vetclinic: cannot write %s\n",
                         engine::PrintableText(p.opt.frameTimesPath, 200).c_str());
            status = 1;
        }
    }
    // Outside the game's log, which a replay of the session must match line for line.
    if (p.monkey) std::fprintf(stderr, "monkey: %lld events played\n", p.monkey->eventsDone());
    if (p.recorder) {
        engine::Input::Of(*p.runtime).SetObserver(nullptr);
        engine::LocalClock::Global().onSet = nullptr;
        p.recorder->Finish(engine::Time::unscaledTime);
    }
    if (kBrowser) {
        // The browser has no --dump-store: a run ends with what it saved, on the log.
        for (const auto& e : engine::Services::Store().All()) engine::Log::Write("store: " + e.DumpLine());
        web::RunFinished();
    }
    return status;
}

}  // namespace app
