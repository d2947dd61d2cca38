// vetclinic: the game's executable. Parses the command line, picks the window or
// the headless backends, boots the first scene and runs the frame loop.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Script.h"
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
        if (!std::filesystem::exists(storePath) && opt.settings.empty()) return 0;  // nothing saved yet
        auto store = engine::SettingsStore::Open(storePath);
        for (const auto& s : opt.settings) game::WriteSavedSetting(*store, s);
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

    engine::Platform platform({opt.headless, WindowTitle(), WindowSettingsPath(storePath), content::kWindowIcon});
    if (!platform.ok()) {
        std::fprintf(stderr,
                     "vetclinic: no window could be opened (%s); run it headless with --headless, "
                     "or in a virtual display with xvfb-run -a vetclinic\n",
                     SDL_GetError());
        return 1;
    }

    engine::Runtime runtime;
    content::ConfigureHost({opt.test, opt.channel, opt.age, opt.reward});
    content::LoadAssets();
    content::RegisterScenes();
    runtime.LoadSceneNow(engine::SceneManager::NameOfIndex(0));
    content::RunStartupHook();

    app::ScriptRunner runner(std::move(script), runtime, platform);
    engine::FrameLoop loop(runtime, &platform);
    loop.SetFeed(&runner);
    for (const app::Screenshot& shot : opt.screenshots) loop.ScheduleScreenshot(shot.time, shot.file);
    const float headlessFrame = 1.f / 60.f;
    platform.RealFrameSeconds();

    double titleCheckAt = 0;
    while (loop.Run(opt.headless ? headlessFrame : platform.RealFrameSeconds())) {
        const double now = engine::Time::unscaledTime;
        // The first scene may choose the language; a look once a second is enough.
        if (!opt.headless && now >= titleCheckAt) {
            platform.SetTitle(WindowTitle());
            titleCheckAt = now + 1.0;
        }
        if (opt.seconds && now >= *opt.seconds - 1e-9) loop.Quit();
    }
    engine::Services::Store().Save();
    return 0;
}
