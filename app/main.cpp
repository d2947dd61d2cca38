// vetclinic: the game's executable. Parses the command line, picks the window or
// the headless backends, boots the first scene and runs the frame loop.
#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/WebPage.h"
#include "content/Assets.h"
#include "content/Content.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/Frame.h"
#include "engine/loop/Platform.h"
#include "engine/platform/Services.h"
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

char gTimePrefix[32];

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

    if (opt.seed) engine::Random::Global().Seed(*opt.seed);
    if (opt.clock) engine::LocalClock::Global().Set(*engine::DateTime::Parse(*opt.clock));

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
        engine::Runtime runtime;
        app::ScriptRunner runner;
        engine::FrameLoop loop;
        bool fixedFrames;
        double titleCheckAt = 0;

        Session(app::Options o, engine::Platform& p, std::vector<app::Action> script)
            : opt(std::move(o)), platform(p), runner(std::move(script), runtime, p), loop(runtime, &p),
              // Headless runs, and scripted runs in the browser, step a fixed 1/60 s per
              // frame, so a run gives the same game whatever the machine's speed.
              fixedFrames(opt.headless || (kBrowser && !opt.scriptPath.empty())) {}

        // One frame; false once the run has ended.
        bool Step() {
            if (!loop.Run(fixedFrames ? 1.f / 60.f : platform.RealFrameSeconds())) return false;
            const double now = engine::Time::unscaledTime;
            // The first scene may choose the language; a look once a second is enough.
            if (!opt.headless && now >= titleCheckAt) {
                platform.SetTitle(WindowTitle());
                titleCheckAt = now + 1.0;
            }
            if (opt.seconds && now >= *opt.seconds - 1e-9) loop.Quit();
            return true;
        }

        void Finish() {
            engine::Services::Store().Save();
            if (kBrowser) {
                // The browser has no --dump-store: a run ends with what it saved, on the log.
                for (const auto& e : engine::Services::Store().All()) engine::Log::Write("store: " + e.DumpLine());
                app::web::RunFinished();
            }
        }
    };
    auto session = std::make_unique<Session>(opt, *platform, std::move(script));
    engine::Services::Store().SetChangeListener(app::web::SavesChanged);
    content::ConfigureHost({opt.test, opt.channel, opt.age, opt.reward});
    content::LoadAssets();
    content::RegisterScenes();
    session->runtime.LoadSceneNow(engine::SceneManager::NameOfIndex(0));
    content::RunStartupHook();
    session->loop.SetFeed(&session->runner);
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
    platform.release();  // the page keeps both for its whole life
    return 0;
#else
    while (session->Step()) {
    }
    session->Finish();
    session.reset();  // the game goes before its window
    return 0;
#endif
}
