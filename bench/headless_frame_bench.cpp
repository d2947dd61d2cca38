// One headless frame of a scene of 1,000 objects, 200 of them with trigger
// colliders (a tenth of those moving), each with a small component updating it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/loop/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Runtime.h"

namespace {

// Gives each object an update to run. Those with `moves` false return at once, so their cost is
// the call itself, while movers add a small sine step to x each frame, building on the last
// position.
class Wobble : public engine::Behaviour<Wobble> {
public:
    float phase = 0;
    bool moves = false;
    void Update() override {
        if (!moves) return;
        phase += engine::Time::deltaTime;
        engine::Vec3 p = gameObject()->localPosition();
        p.x += std::sin(phase) * 0.01f;
        gameObject()->SetLocalPosition(p);
    }
};

class Counter : public engine::Behaviour<Counter> {
public:
    int contacts = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++contacts; }
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneManager::Register("Bench", [](engine::Scene&) {
        engine::GameObject* parent = nullptr;
        for (int i = 0; i < 1000; ++i) {
            // The group is made before its first child: o0 to o9 go under group0, o10 starts
            // group1, so 100 parents come on top of the 1,000 objects.
            if (i % 10 == 0) parent = engine::GameObject::Create("group" + std::to_string(i / 10));
            auto* o = engine::GameObject::Create("o" + std::to_string(i), parent);
            o->SetLocalPosition({float(i % 40) * 0.4f - 8, float(i / 40) * 0.4f - 5, 0});
            auto* w = o->AddComponent<Wobble>();
            w->phase = float(i);
            if (i % 5 == 0) {
                // Every fifth object falls in the same columns of each 40-wide row, 2 units apart
                // across but 0.4 up, so 0.5 boxes overlap their vertical neighbours.
                o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
                o->AddComponent<Counter>();
                w->moves = (i % 50 == 0);
            }
        }
    });
    runtime.LoadSceneNow("Bench");
    engine::FrameLoop loop(runtime);
    // Ten untimed frames keep first-frame work out of the measurement.
    for (int i = 0; i < 10; ++i) loop.Run(1.f / 60.f);
    for (auto _ : state) loop.Run(1.f / 60.f);
}

}  // namespace

BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
