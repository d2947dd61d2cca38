// vetclinic: the game's executable. Parses the command line, picks the window or
// the headless backends, boots the first scene and runs the frame loop.
#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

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
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ScenePreparation.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/loop/Platform.h"
#include "engine/platform/Services.h"
#include "engine/platform/WindowSettings.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace {

std::string DefaultStorePath() {
    char* base = SDL_GetPrefPath("PawPatchStudio", "vetclinic");
    std::string dir = base ? base : "./";
    SDL_free(base);
    return dir + "settings.db";
}

// The window's title in the language the game has saved.
std::string WindowTitle() { return engine::PlayerPrefs::GetString("lang") == "zh" ? "宠物医院" : "Vet Clinic"; }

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

char gTimePrefix[32];

// What a replay of a recorded session needs on its command line: the same seed, clock, host
// answers and prepared keys (the store and the display are the replayer's own choice).
std::vector<std::string> RecordedArguments(const app::Options& opt) {
    std::vector<std::string> args = {"--seed", std::to_string(*opt.seed), "--clock", *opt.clock};
    if (opt.test) args.insert(args.end(), {"--test", *opt.test ? "1" : "0"});
    if (opt.reward) args.insert(args.end(), {"--reward", *opt.reward ? "1" : "0"});
    if (opt.channel) args.insert(args.end(), {"--channel", *opt.channel});
    if (opt.age) args.insert(args.end(), {"--age", std::to_string(*opt.age)});
    for (const std::string& s : opt.settingTexts) args.insert(args.end(), {"--set", s});
    return args;
}

#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = app::ParseCommandLine(args, error);
    if (!parsed) {
        std::fprintf(stderr, "vetclinic: %s\n", error.c_str());
        return 2;
    }
    app::Options opt = *parsed;
    if (opt.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    std::vector<app::Action> script;
    if (!opt.scriptPath.empty()) {
        auto actions = app::ParseScript(opt.scriptPath, error);
        if (!actions) {
            std::fprintf(stderr, "vetclinic: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*actions);
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Log::SetLevel(opt.logLevel);
    engine::Log::SetPrefix([] {
        std::snprintf(gTimePrefix, sizeof gTimePrefix, "[%.3f] ", engine::Time::unscaledTime);
        return std::string(gTimePrefix);
    });

    const std::string storePath = opt.storePath.empty() ? DefaultStorePath() : opt.storePath;
    if (opt.dumpStore) {
        engine::Log::SetPrefix(nullptr);
        if (!opt.settings.empty()) {
            // Preparing a save and showing it: the one dump that writes, as asked.
            auto store = engine::SettingsStore::Open(storePath);
            for (const auto& s : opt.settings) game::WriteSavedSetting(*store, s);
            for (const auto& e : store->All()) std::cout << e.DumpLine() << '\n';
            return 0;
        }
        if (!std::filesystem::exists(storePath)) return 0;  // nothing saved yet
        // Only reads: a damaged file is reported and left exactly as it is.
        std::string problem;
        auto store = engine::SettingsStore::OpenReadOnly(storePath, problem);
        if (!store) {
            std::fprintf(stderr, "vetclinic: %s is not a readable settings store (%s)\n", storePath.c_str(),
                         problem.c_str());
            return 1;
        }
        for (const auto& e : store->All()) std::cout << e.DumpLine() << '\n';
        return 0;
    }
    // The game's data is found before anything else starts: without it there is no game.
    if (std::string dataError; !content::MountData(dataError)) {
        std::fprintf(stderr, "vetclinic: %s\n", dataError.c_str());
        return 1;
    }
    engine::Services::SetStore(engine::SettingsStore::Open(storePath));
    for (const auto& s : opt.settings) game::WriteSavedSetting(engine::Services::Store(), s);

    if (!opt.recordPath.empty()) {
        // A recording starts from a seed and a clock it can name, so that the replay draws the
        // same patients and sees the same dates.
        if (!opt.seed) opt.seed = std::random_device{}() % 1000000000u;
        if (!opt.clock) opt.clock = engine::LocalClock::SystemNow().ToText();
    }
    if (opt.seed) engine::Random::Global().Seed(*opt.seed);
    if (opt.clock) engine::LocalClock::Global().Set(*engine::DateTime::Parse(*opt.clock));
    std::unique_ptr<app::SessionRecorder> recorder;
    if (!opt.recordPath.empty()) {
        recorder = std::make_unique<app::SessionRecorder>(opt.recordPath, RecordedArguments(opt));
        if (!recorder->ok()) {
            std::fprintf(stderr, "vetclinic: %s\n", recorder->error().c_str());
            return 1;
        }
    }

    // The game's scenes and pictures are known before the window opens, so that a window's
    // first screens are rasterised on the worker threads while it opens.
    auto runtime = std::make_unique<engine::Runtime>();
    content::ConfigureHost({opt.test, opt.channel, opt.age, opt.reward});
    // The sounds are decoded once the first frame is up (see Session::Step); headless runs
    // have no sound device, so theirs are never decoded.
    content::LoadAssets(content::SoundDecoding::None);
    content::RegisterScenes();
    if (!opt.headless)
        engine::ScenePreparation::Of(*runtime).PrepareBeforeWindow(*runtime, content::FirstScreens(),
                                                                   ExpectedOutputScale(WindowSettingsPath(storePath)));

    auto platform = std::make_unique<engine::Platform>(
        engine::PlatformConfig{opt.headless, WindowTitle(), WindowSettingsPath(storePath), content::kWindowIcon});
    if (!platform->ok()) {
        std::fprintf(stderr,
                     "vetclinic: no window could be opened (%s); run it headless with --headless, "
                     "or in a virtual display with xvfb-run -a vetclinic\n",
                     SDL_GetError());
        return 1;
    }

    // Everything the run needs lives as long as the run: on the desktop until main returns,
    // in the browser for as long as the page (main returns while the frames go on).
    struct Session {
        app::Options opt;
        engine::Platform& platform;
        engine::Runtime& runtime;
        app::ScriptRunner runner;
        std::unique_ptr<app::SessionRecorder> recorder;  // --record: hears every input
        std::unique_ptr<app::Monkey> monkey;             // --monkey: plays in place of the script
        engine::FrameLoop loop;
        bool fixedFrames;
        double titleCheckAt = 0;
        std::vector<double> frameMs;  // with --frame-times
        bool firstFrameShown = false;
        std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();

        Session(app::Options o, engine::Platform& p, engine::Runtime& r, std::vector<app::Action> script)
            : opt(std::move(o)),
              platform(p),
              runtime(r),
              runner(std::move(script), runtime, p),
              loop(runtime, &p),
              // Headless runs, and scripted runs in the browser, step a fixed 1/60 s per
              // frame, so a run gives the same game whatever the machine's speed.
              fixedFrames(opt.headless || opt.fixedStep || (kBrowser && !opt.scriptPath.empty())) {}

        // One frame; false once the run has ended.
        bool Step() {
            const unsigned long long started = SDL_GetPerformanceCounter();
            // A frame's time is its own work: the wait after a frame that showed nothing new
            // (Platform::WaitForNextFrame) is not counted.
            frameStart = std::chrono::steady_clock::now();
            const float dt = fixedFrames ? 1.f / 60.f : platform.RealFrameSeconds();
            if (!loop.Run(dt)) return false;
            if (!firstFrameShown) {
                // The start-up benchmark times the game to this line, not to its exit.
                firstFrameShown = true;
                engine::Log::Debug("first frame presented");
                std::fflush(stdout);
                // Decoding takes a core for a good part of a second: it waits for the first frame,
                // and the sources get their clips as they come (the first sound plays later).
                if (!opt.headless) content::StartSoundDecoding();
            }
            // A fixed step says nothing of the machine: its real time is the work it took.
            const double work = double(SDL_GetPerformanceCounter() - started) / double(SDL_GetPerformanceFrequency());
            platform.CountFrame(dt, fixedFrames ? work : dt);
            if (!opt.frameTimesPath.empty()) {
                const auto end = std::chrono::steady_clock::now();
                frameMs.push_back(std::chrono::duration<double, std::milli>(end - frameStart).count());
            }
            const double now = engine::Time::unscaledTime;
            // The first scene may choose the language; a look once a second is enough.
            if (!opt.headless && now >= titleCheckAt) {
                platform.SetTitle(WindowTitle());
                titleCheckAt = now + 1.0;
            }
            if (opt.seconds && now >= *opt.seconds - 1e-9) {
                // The start-up benchmark times the exit from this line.
                engine::Log::Debug("quitting: the run's seconds are over");
                std::fflush(stdout);
                loop.Quit();
            }
            return true;
        }

        // Input comes from the monkey or the script, and every bit of it reaches the recorder.
        void StartFeeds(std::unique_ptr<app::SessionRecorder> r) {
            recorder = std::move(r);
            if (recorder) {
                engine::Input::Of(runtime).SetObserver(recorder.get());
                app::SessionRecorder* hears = recorder.get();
                engine::LocalClock::Global().onSet = [hears](const engine::DateTime& t) { hears->ClockSet(t); };
            }
            if (opt.monkeyEvents) {
                monkey = std::make_unique<app::Monkey>(opt.seed.value_or(1), *opt.monkeyEvents, runtime);
                loop.SetFeed(monkey.get());
            } else {
                loop.SetFeed(&runner);
            }
        }

        void Finish() {
            engine::Services::Store().Save();
            if (!opt.frameTimesPath.empty()) {
                std::ofstream out(opt.frameTimesPath, std::ios::trunc);
                for (double ms : frameMs) out << ms << '\n';
                if (!out.flush()) std::fprintf(stderr, "vetclinic: cannot write %s\n", opt.frameTimesPath.c_str());
            }
            // Outside the game's log, which a replay of the session must match line for line.
            if (monkey) std::fprintf(stderr, "monkey: %lld events played\n", monkey->eventsDone());
            if (recorder) {
                engine::Input::Of(runtime).SetObserver(nullptr);
                engine::LocalClock::Global().onSet = nullptr;
                recorder->Finish(engine::Time::unscaledTime);
            }
            if (kBrowser) {
                // The browser has no --dump-store: a run ends with what it saved, on the log.
                for (const auto& e : engine::Services::Store().All()) engine::Log::Write("store: " + e.DumpLine());
                app::web::RunFinished();
            }
        }
    };
    auto session = std::make_unique<Session>(opt, *platform, *runtime, std::move(script));
    engine::Services::Store().SetChangeListener(app::web::SavesChanged);
    session->runtime.LoadSceneNow(engine::SceneManager::NameOfIndex(0));
    content::RunStartupHook();
    session->StartFeeds(std::move(recorder));
    if (opt.fps) platform->ShowFrameCounter(true, true);
    for (const app::Screenshot& shot : opt.screenshots) session->loop.ScheduleScreenshot(shot.time, shot.file);
    platform->RealFrameSeconds();

#ifdef __EMSCRIPTEN__
    // The browser calls one frame per animation frame; main returns and the page lives on.
    emscripten_set_main_loop_arg(
        [](void* s) {
            auto* run = static_cast<Session*>(s);
            if (!run->Step()) {
                run->Finish();
                emscripten_cancel_main_loop();
            }
        },
        session.release(), 0, false);
    runtime.release();
    platform.release();  // the page keeps them for its whole life
    return 0;
#else
    while (session->Step())
        if (!session->fixedFrames) platform->WaitForNextFrame();
    session->Finish();
    session.reset();  // the game goes before its window
    runtime.reset();
    return 0;
#endif
}
