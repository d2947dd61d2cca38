// Many small turned sprites: 1,000 copies of ten 48 px pictures, each at its own angle, drawn
// through the engine (scene objects, draw list, Canvas2D) against bare SDL_RenderCopyEx calls
// with the same textures, both onto the same target: the 1280x720 software-rendered surface
// that headless screenshots use, or with VET_BENCH_WINDOW=1 a real window (run it under a
// display, e.g. xvfb-run -a). Mostly SDL's rotated-copy path and the engine's cost per sprite
// at a count no scene reaches; scene_draw_bench measures the real scenes.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "graphics/DrawList.h"
#include "render/RenderTarget.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kKinds = 10;

std::string SvgOf(int k) {
    static const char* colours[kKinds] = {"#ff8a7a", "#ffd35c", "#7fd8be", "#7cc4f5", "#c7a6f0",
                                          "#f7a8c8", "#a6e07a", "#f5b26b", "#9ad0ec", "#e8e0d0"};
    return std::string(
               "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 48 48'>"
               "<circle cx='24' cy='24' r='20' fill='") +
           colours[k] + "' stroke='#3b2f3a' stroke-width='4'/></svg>";
}

std::unique_ptr<engine::RenderTarget> MakeTarget() {
    const char* w = std::getenv("VET_BENCH_WINDOW");
    if (w && std::string(w) == "1") {
        if (auto win = engine::WindowTarget::Create("rotated sprites bench")) {
            SDL_RenderSetVSync(win->Renderer(), 0);
            return win;
        }
    }
    return engine::SurfaceTarget::Create();
}

struct Positions {
    std::vector<SDL_FRect> rects;
    std::vector<float> angles;
    Positions() {
        for (int i = 0; i < kSprites; ++i) {
            float x = float((i * 37) % 1232), y = float((i * 53) % 672);
            rects.push_back({x, y, 48, 48});
            angles.push_back(float((i * 13) % 360));
        }
    }
};

void BM_EngineSprites(benchmark::State& state) {
    auto target = MakeTarget();
    engine::Runtime runtime;
    auto& lib = engine::SpriteLibrary::Global();
    std::vector<engine::SpriteRef> sprites;
    for (int k = 0; k < kKinds; ++k) sprites.push_back(lib.AddSvgText("bench" + std::to_string(k), SvgOf(k)));
    Positions pos;
    engine::SceneManager::Register("Bench", [&](engine::Scene&) {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        engine::ViewMapping view;
        for (int i = 0; i < kSprites; ++i) {
            auto* o = engine::GameObject::Create("s" + std::to_string(i));
            const SDL_FRect& r = pos.rects[size_t(i)];
            o->SetLocalPosition(engine::Vec3(view.ToWorld({r.x + 24, r.y + 24}), 0));
            o->SetLocalRotation(pos.angles[size_t(i)]);
            o->AddComponent<engine::SpriteRenderer>()->sprite = sprites[size_t(i % kKinds)];
        }
    });
    runtime.LoadSceneNow("Bench");
    engine::RenderFrame(target->Canvas());  // rasterise once
    for (auto _ : state) {
        engine::RenderFrame(target->Canvas());
        SDL_RenderFlush(target->Renderer());
    }
}

void BM_BareRenderCopy(benchmark::State& state) {
    auto target = MakeTarget();
    SDL_Renderer* r = target->Renderer();
    std::vector<SDL_Texture*> textures;
    for (int k = 0; k < kKinds; ++k) {
        std::string svg = SvgOf(k);
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 48, 48);
        SDL_RWclose(rw);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // as the engine filters its textures
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
        SDL_FreeSurface(s);
    }
    Positions pos;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 255, 244, 224, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i)
            SDL_RenderCopyExF(r, textures[size_t(i % kKinds)], nullptr, &pos.rects[size_t(i)], -pos.angles[size_t(i)],
                              nullptr, SDL_FLIP_NONE);
        SDL_RenderFlush(r);
    }
    for (auto* t : textures) SDL_DestroyTexture(t);
}

}  // namespace

BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRenderCopy)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
