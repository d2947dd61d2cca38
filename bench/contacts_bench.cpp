// Cost of one contact step: 200 trigger colliders spread over the camera's view (18 x 10 units),
// boxes and circles of 0.2 to 1 unit, of which 20 move each step at dragging speed. Every
// allocation of the program goes through the counting malloc below, so each step also reports
// the allocations it made ("allocations", per step; a warm step makes none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/ContactWorld.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long> allocations{0};
}

// The C library's allocator, counted (operator new and Box2D's allocations come through here).
extern "C" {
void* malloc(size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, n);
}
void* realloc(void* p, size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}

namespace {

// Reports the allocations made since `before`, per iteration.
void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocations"] =
        benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

using engine::ColliderPose;
using engine::ColliderShape;
using engine::ContactWorld;
using engine::Vec2;

constexpr int kColliders = 200;
constexpr int kMoving = 20;

struct Scene {
    ContactWorld world;
    std::vector<ContactWorld::ColliderId> ids;
    std::vector<ColliderPose> poses;
    std::vector<Vec2> anchors;  // movers circle around these
    int tick = 0;

    Scene() {
        std::mt19937 rng(12345);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < kColliders; ++i) {
            ColliderShape shape = i % 2 ? ColliderShape::MakeBox({uniform(0.2f, 1), uniform(0.2f, 1)})
                                        : ColliderShape::MakeCircle(uniform(0.1f, 0.5f));
            ColliderPose pose{{uniform(-9, 9), uniform(-5, 5)}, uniform(0, 90), {1, 1}};
            poses.push_back(pose);
            anchors.push_back(pose.position);
            ids.push_back(world.Add(shape, pose));
        }
        world.Step();
    }

    // The first kMoving colliders circle with a radius of 2 units at about 3 units a second,
    // i.e. 0.06 units per 0.02 s step, while turning.
    void MoveMovers() {
        ++tick;
        for (int i = 0; i < kMoving; ++i) {
            float angle = 0.03f * float(tick) + float(i);
            poses[i].position = anchors[i] + Vec2{std::cos(angle), std::sin(angle)} * 2.f;
            poses[i].rotationDeg += 1.f;
        }
    }
};

void BM_StepTwentyMoving(benchmark::State& state) {
    Scene scene;
    auto step = [&] {
        scene.MoveMovers();
        for (int i = 0; i < kMoving; ++i) scene.world.SetPose(scene.ids[i], scene.poses[i]);
        scene.world.Step();
    };
    for (int i = 0; i < 300; ++i) step();  // a whole turn of the movers: buffers grown to the scene's size
    size_t events = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        step();
        events += scene.world.Events().size();
    }
    CountAllocations(state, before);
    state.counters["contacts"] = benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepTwentyMoving);

// As the scene system may drive it: every collider's pose fed every step, only 20 changed.
void BM_StepAllPosesFedTwentyMoving(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.MoveMovers();
        for (int i = 0; i < kColliders; ++i) scene.world.SetPose(scene.ids[i], scene.poses[i]);
        scene.world.Step();
        benchmark::DoNotOptimize(scene.world.Events().data());
    }
}
BENCHMARK(BM_StepAllPosesFedTwentyMoving);

void BM_StepNothingMoving(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.world.Step();
        benchmark::DoNotOptimize(scene.world.Events().data());
    }
}
BENCHMARK(BM_StepNothingMoving);

void BM_QueryPoint(benchmark::State& state) {
    Scene scene;
    float x = -9;
    for (auto _ : state) {
        x = x > 9 ? -9 : x + 0.37f;
        auto hits = scene.world.QueryPoint({x, 0.5f * x});
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_QueryPoint);

}  // namespace

BENCHMARK_MAIN();
