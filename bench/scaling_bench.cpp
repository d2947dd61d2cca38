// How the headless frame and the contact step grow with the number of objects. Each family
// runs at N = 100, 1,000 and 10,000 and reports the time per object ("per_object") and
// Google Benchmark's fit to a line (the BigO and RMS rows: a small RMS means linear).
// - Sprites: N plain sprite objects, no logic of their own.
// - Colliders: N sprite objects with trigger boxes in a grid (neighbours overlap), 10 moving.
// - LoadAndUnloadColliders: a scene of N collider objects loaded, run one frame and unloaded.
// - ContactStep: the contact world alone with N colliders, 10 of them moving; ContactStepApart
//   the same with colliders too small to touch, which shows the cost of those standing still.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/loop/Frame.h"
#include "engine/physics/ContactWorld.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Runtime.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kMoving = 10;

void SetPerObject(benchmark::State& state) {
    state.counters["per_object"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

// Moves its object on a small circle, as a dragged or animated piece does.
class Circler : public engine::Behaviour<Circler> {
public:
    float phase = 0;
    engine::Vec3 centre;
    void Start() override { centre = gameObject()->localPosition(); }
    void Update() override {
        phase += engine::Time::deltaTime * 3;
        gameObject()->SetLocalPosition(centre + engine::Vec3{std::cos(phase), std::sin(phase), 0} * 0.5f);
    }
};

// N objects in a grid filling the camera's view (18 x 10 units), each with a sprite; with
// colliders, boxes a little bigger than the grid's spacing, so each touches its neighbours.
void BuildGrid(int n, bool colliders) {
    auto sprite = engine::SpriteLibrary::Global().AddSolid("bench-square", {32, 32});
    const int columns = int(std::ceil(std::sqrt(float(n) * 1.8f)));
    const float step = 18.f / float(columns);
    for (int i = 0; i < n; ++i) {
        auto* o = engine::GameObject::Create(std::to_string(i));
        o->SetLocalPosition({float(i % columns) * step - 9, float(i / columns) * step - 5, 0});
        o->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        if (colliders) {
            o->AddComponent<engine::BoxCollider2D>()->size = {step * 1.2f, step * 1.2f};
            if (i % (n / kMoving) == 0) o->AddComponent<Circler>()->phase = float(i);
        }
    }
}

void RunFrames(benchmark::State& state, bool colliders) {
    const int n = int(state.range(0));
    engine::Log::SetLevel(engine::LogLevel::Error);  // no "scene:" line for every run
    engine::Runtime runtime;
    engine::SceneManager::Register("Grid", [&](engine::Scene&) { BuildGrid(n, colliders); });
    runtime.LoadSceneNow("Grid");
    engine::FrameLoop loop(runtime);
    for (int i = 0; i < 30; ++i) loop.Run(kFrame);
    for (auto _ : state) loop.Run(kFrame);
    SetPerObject(state);
}

void BM_FrameSprites(benchmark::State& state) { RunFrames(state, false); }

// A scene of N sprite objects with colliders built, awakened, run for one frame and unloaded.
void BM_LoadAndUnloadColliders(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::Log::SetLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        engine::Runtime runtime;
        engine::SceneManager::Register("Grid", [&](engine::Scene&) { BuildGrid(n, true); });
        runtime.LoadSceneNow("Grid");
        engine::FrameLoop loop(runtime);
        loop.Run(kFrame);
    }
    SetPerObject(state);
}
void BM_FrameColliders(benchmark::State& state) { RunFrames(state, true); }

// N colliders at random places, each `side` units large; the first 10 circle 2 units around
// their places. The Stay of every touching pair is part of each step.
void StepContacts(benchmark::State& state, float side) {
    const int n = int(state.range(0));
    engine::ContactWorld world;
    std::vector<engine::ContactWorld::ColliderId> ids;
    std::vector<engine::ColliderPose> poses;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-9, 9), y(-5, 5);
    for (int i = 0; i < n; ++i) {
        poses.push_back({{x(rng), y(rng)}, 0, {1, 1}});
        ids.push_back(world.Add(engine::ColliderShape::MakeBox({side, side}), poses.back()));
    }
    world.Step();
    int tick = 0;
    size_t events = 0;
    for (auto _ : state) {
        ++tick;
        for (int m = 0; m < kMoving; ++m) {
            engine::ColliderPose p = poses[size_t(m)];
            p.position += engine::Vec2{std::cos(0.05f * float(tick)), std::sin(0.05f * float(tick))} * 2.f;
            world.SetPose(ids[size_t(m)], p);
        }
        world.Step();
        events += world.Events().size();
    }
    state.counters["events"] = benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
    SetPerObject(state);
}

// About four neighbours each, whatever N: the boxes shrink as the view fills up.
void BM_ContactStep(benchmark::State& state) { StepContacts(state, std::sqrt(180.f / float(state.range(0))) * 1.2f); }

// Boxes too small to touch: what is left is the cost of the movers, and of the colliders that
// stood still, which are not placed again.
void BM_ContactStepApart(benchmark::State& state) { StepContacts(state, 1e-4f); }

}  // namespace

BENCHMARK(BM_FrameSprites)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_FrameColliders)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ContactStep)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LoadAndUnloadColliders)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ContactStepApart)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
