// The cost of drawing each real scene, against bare SDL drawing the same sprites. For every
// scene (main menu, hospital selection, the level's reception and doctor room, the arcade
// selection and each arcade game) a fresh game is played to it; one of its frames is
// recorded as the list of SDL calls the engine made (bench/floor/bare_sprites.h: the same
// textures, sizes, turns, colours and clips, in the same order). Then blocks of frames drawn
// by the engine (scene walk, draw list, texture cache, SDL calls) alternate with blocks drawn
// by the bare floor from that list, on the same renderer, A B B A …, so that drift falls on
// both. It prints each one's median time per frame and their ratio, how far each one's worst
// single frame is above its median single frame (the floor that frame_bench.py's worst/median
// has on this renderer: a bare program drawing one unchanging frame), and checks that both
// frames come out pixel for pixel the same.
//
//   scene_draw_bench [--window] [--rounds N] [--frames N] [--dump DIR]
//
// By default frames go to the 1280x720 software-rendered surface of headless screenshots;
// --window draws into a real window with vsync off (run it under a display, e.g. xvfb-run -a).
// --dump DIR writes each scene's engine frame as a PNG and its draw list as text.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "GamePlayer.h"
#include "engine/core/Log.h"
#include "floor/bare_sprites.h"
#include "graphics/DrawList.h"
#include "render/DrawRecording.h"
#include "render/RenderTarget.h"

namespace {

struct Visit {
    const char* label;
    const char* scene;     // the scene the route must end in
    const char* mustShow;  // an object that must be active there
    std::function<void(bench::Player&)> route;
};

void ToArcade(bench::Player& p, const char* button) {
    p.RunUntil(2.0);
    p.Press("Canvas/Menu/MiniGamesButton");
    p.RunUntil(3.0);
    if (button) {
        p.Press(std::string("Canvas/Games/") + button);
        p.RunUntil(6.0);  // each game deals two seconds after its scene opens
    }
}

void ToHospitals(bench::Player& p) {
    p.RunUntil(2.0);
    p.Press("Canvas/Menu/PlayButton");
    p.RunUntil(6.0);
}

void ToReception(bench::Player& p) {
    ToHospitals(p);
    p.Press("Canvas/Menu/Scroller/Worlds/Hospital1/Card");
    p.RunUntil(9.5);
}

const std::vector<Visit>& Visits() {
    static const std::vector<Visit> visits = {
        {"main menu", "MainScene", "Canvas/Menu/PlayButton", [](bench::Player& p) { p.RunUntil(3.0); }},
        {"hospital selection", "HospitalSelect", "Canvas/Menu/Scroller/Worlds/Hospital1/Card", ToHospitals},
        {"level reception", "LevelScene", "Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient", ToReception},
        {"level doctor room", "LevelScene", "Canvas/DoctorMenu/DoctorPatientHolder/Patient",
         [](bench::Player& p) {
             ToReception(p);
             p.Press("Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient");
             p.RunUntil(11.5);
         }},
        {"arcade selection", "MiniGameSelect", "Canvas/Games/MemoryGameButton",
         [](bench::Player& p) { ToArcade(p, nullptr); }},
        {"memory cards", "MemoryGame", "Cards/Card0", [](bench::Player& p) { ToArcade(p, "MemoryGameButton"); }},
        {"whack-a-mole", "WhackAMole", "Moles/Hole0", [](bench::Player& p) { ToArcade(p, "WhackAMoleButton"); }},
        {"match it", "MatchIt", "Targets/Target0", [](bench::Player& p) { ToArcade(p, "MatchItButton"); }},
        {"split it", "SplitIt", "Canvas", [](bench::Player& p) { ToArcade(p, "SplitItButton"); }},
    };
    return visits;
}

struct Options {
    bool window = false;
    int rounds = 30;
    int frames = 10;
    std::string dump;
};

std::unique_ptr<engine::RenderTarget> MakeTarget(bool window) {
    if (window) {
        auto target = engine::WindowTarget::Create("scene draw bench");
        if (target) SDL_RenderSetVSync(target->Renderer(), 0);
        return target;
    }
    return engine::SurfaceTarget::Create();
}

std::vector<BareDraw> ToBare(const engine::DrawRecording& recording) {
    std::vector<BareDraw> out;
    for (const engine::RecordedDraw& r : recording.draws) {
        BareDraw d;
        d.kind = BareDraw::Kind(r.kind);
        d.color = r.color;
        d.texture = r.texture;
        d.dst = r.dst;
        d.angle = r.angle;
        d.flip = r.flip;
        d.clipped = r.clipped;
        d.clip = r.clip;
        d.vertexCount = r.vertexCount;
        d.blend = r.blend;
        std::copy(r.vertices, r.vertices + r.vertexCount, d.vertices);
        out.push_back(d);
    }
    return out;
}

std::vector<uint32_t> ReadFrame(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Dump(const std::string& dir, const char* label, SDL_Renderer* r, const std::vector<BareDraw>& draws) {
    std::string base = dir + "/" + label;
    std::replace(base.begin() + long(dir.size()) + 1, base.end(), ' ', '-');
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint32_t> pixels = ReadFrame(r);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(s, (base + ".png").c_str());
    SDL_FreeSurface(s);
    FILE* f = std::fopen((base + ".txt").c_str(), "w");
    if (!f) return;
    static const char* kinds[] = {"clear", "clip", "copy", "geometry"};
    for (const BareDraw& d : draws) {
        int tw = 0, th = 0;
        if (d.texture) SDL_QueryTexture(d.texture, nullptr, nullptr, &tw, &th);
        std::fprintf(
            f, "%s texture=%p %dx%d dst=%.1f,%.1f,%.1f,%.1f angle=%.1f flip=%d rgba=%d,%d,%d,%d clip=%d vertices=%d\n",
            kinds[d.kind], static_cast<void*>(d.texture), tw, th, double(d.dst.x), double(d.dst.y), double(d.dst.w),
            double(d.dst.h), d.angle, int(d.flip), d.color.r, d.color.g, d.color.b, d.color.a, d.clipped,
            d.vertexCount);
    }
    std::fclose(f);
}

// Draws and finishes `frames` frames, returning the mean time of one in microseconds; each
// frame's own time goes to `each`.
double TimeFrames(int frames, bool window, SDL_Renderer* r, const std::function<void()>& draw,
                  std::vector<double>* each = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto frameStart = start;
    for (int i = 0; i < frames; ++i) {
        draw();
        if (window)
            SDL_RenderPresent(r);
        else
            SDL_RenderFlush(r);
        const auto end = Clock::now();
        if (each) each->push_back(std::chrono::duration<double, std::micro>(end - frameStart).count());
        frameStart = end;
    }
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    return took.count() / frames;
}

int Run(const Options& opt) {
    engine::Log::SetLevel(engine::LogLevel::Error);  // the game's own log lines are not the report
    auto target = MakeTarget(opt.window);
    if (!target) {
        std::fprintf(stderr, "scene_draw_bench: no render target (for --window, run under a display)\n");
        return 1;
    }
    SDL_Renderer* r = target->Renderer();
    engine::Canvas2D& canvas = target->Canvas();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::printf("renderer: %s, %s; %d rounds of %d frames each, engine and bare alternating\n", info.name,
                opt.window ? "window, vsync off" : "1280x720 surface", opt.rounds, opt.frames);
    std::printf("%-20s %6s %6s %9s %11s %11s %10s %6s %11s %11s  %s\n", "scene", "draws", "copies", "geometry",
                "engine us", "bare us", "extra us", "ratio", "engine w/m", "bare w/m", "same pixels");
    int failures = 0;
    std::vector<double> allEngineFrames, allBareFrames;
    for (const Visit& visit : Visits()) {
        bench::FreshGame game(3);
        bench::Player player = game.player();
        visit.route(player);
        const engine::Scene* scene = game.runtime->ActiveScene();
        if (!scene || scene->name != visit.scene || !engine::GameObject::Find(visit.mustShow)) {
            std::printf("%-20s did not reach %s (at %s)\n", visit.label, visit.scene,
                        scene ? scene->name.c_str() : "-");
            ++failures;
            continue;
        }
        auto engineFrame = [&] { engine::RenderFrame(canvas); };
        for (int i = 0; i < 3; ++i) TimeFrames(1, opt.window, r, engineFrame);  // pictures made, caches warm

        engine::DrawRecording recording;
        canvas.SetRecording(&recording);
        engine::RenderFrame(canvas);
        canvas.SetRecording(nullptr);
        const std::vector<uint32_t> enginePixels = ReadFrame(r);
        if (!opt.dump.empty()) Dump(opt.dump, visit.label, r, ToBare(recording));
        const std::vector<BareDraw> draws = ToBare(recording);
        auto bareFrame = [&] { DrawBareFrame(r, draws); };
        bareFrame();
        const std::vector<uint32_t> barePixels = ReadFrame(r);
        const long differing = long(std::inner_product(enginePixels.begin(), enginePixels.end(), barePixels.begin(), 0L,
                                                       std::plus<>(), std::not_equal_to<>()));

        std::vector<double> engineTimes, bareTimes, engineFrames, bareFrames;
        for (int round = 0; round < opt.rounds; ++round) {
            if (round % 2 == 0) {
                engineTimes.push_back(TimeFrames(opt.frames, opt.window, r, engineFrame, &engineFrames));
                bareTimes.push_back(TimeFrames(opt.frames, opt.window, r, bareFrame, &bareFrames));
            } else {
                bareTimes.push_back(TimeFrames(opt.frames, opt.window, r, bareFrame, &bareFrames));
                engineTimes.push_back(TimeFrames(opt.frames, opt.window, r, engineFrame, &engineFrames));
            }
        }
        // The worst single frame over the median single frame.
        auto spread = [](const std::vector<double>& each) {
            const double median = Median(each);
            return median > 0 ? *std::max_element(each.begin(), each.end()) / median : 0.0;
        };
        const auto copies = std::count_if(draws.begin(), draws.end(), [](auto& d) { return d.kind == BareDraw::Copy; });
        const auto fans =
            std::count_if(draws.begin(), draws.end(), [](auto& d) { return d.kind == BareDraw::Geometry; });
        const double e = Median(engineTimes), b = Median(bareTimes);
        std::printf("%-20s %6zu %6ld %9ld %11.1f %11.1f %10.1f %6.2f %11.1f %11.1f  %s\n", visit.label, draws.size(),
                    long(copies), long(fans), e, b, e - b, e / b, spread(engineFrames), spread(bareFrames),
                    differing == 0 ? "yes" : (std::to_string(differing) + " differ").c_str());
        if (differing) ++failures;
        allEngineFrames.insert(allEngineFrames.end(), engineFrames.begin(), engineFrames.end());
        allBareFrames.insert(allBareFrames.end(), bareFrames.begin(), bareFrames.end());
        std::fflush(stdout);
    }
    // Every frame of every scene together, as frame_bench.py reports a script's frames.
    auto summary = [](const char* who, std::vector<double> each) {
        if (each.empty()) return;
        std::sort(each.begin(), each.end());
        const double median = each[each.size() / 2], p99 = each[each.size() * 99 / 100], worst = each.back();
        const auto over = std::count_if(each.begin(), each.end(), [](double us) { return us > 1e6 / 60; });
        std::printf(
            "%s: %zu frames, median %.2f ms, p99 %.2f ms, worst %.2f ms, worst/median %.1f, over 16.7 ms: %ld\n", who,
            each.size(), median / 1000, p99 / 1000, worst / 1000, worst / median, long(over));
    };
    summary("all scenes, engine", allEngineFrames);
    summary("all scenes, bare  ", allBareFrames);
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window") {
            opt.window = true;
        } else if (a == "--rounds" && i + 1 < argc) {
            opt.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--frames" && i + 1 < argc) {
            opt.frames = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--dump" && i + 1 < argc) {
            opt.dump = argv[++i];
        } else {
            std::fprintf(stderr, "usage: scene_draw_bench [--window] [--rounds N] [--frames N] [--dump DIR]\n");
            return 2;
        }
    }
    return Run(opt);
}
