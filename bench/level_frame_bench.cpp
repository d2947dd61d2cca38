// One headless frame of the treatment level while a hold-over mission runs: the
// real level scene of hospital 1, the first patient (a cat with a fever, seed 3)
// in the doctor's room, the nose drops held on its nose. The scene is reached by
// the same presses and glides a player would make.
#include <benchmark/benchmark.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/loop/Frame.h"
#include "engine/platform/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
const std::string kPatient = "Canvas/DoctorMenu/DoctorPatientHolder/Patient";

engine::Vec2 ScreenPointOf(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    if (!o) return {640, 360};
    engine::ViewMapping view = engine::ViewMapping::Current();
    if (o->IsRect()) {
        engine::Rect r = o->LocalRect();
        return view.ToScreen(o->WorldMatrix().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    }
    return view.ToScreen(o->position().xy());
}

struct Player {
    engine::Runtime& rt;
    engine::FrameLoop& loop;
    void RunUntil(double t) {
        while (engine::Time::unscaledTime < t - 1e-9) loop.Run(kFrame);
    }
    void Press(const std::string& path) {
        engine::Vec2 p = ScreenPointOf(path);
        engine::Input::Of(rt).FeedPointerDown(p);
        loop.Run(kFrame);
        engine::Input::Of(rt).FeedPointerUp(p);
        loop.Run(kFrame);
    }
    void Glide(engine::Vec2 from, engine::Vec2 to, double seconds) {
        int frames = int(seconds / kFrame);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::Of(rt).FeedPointerMove(engine::Vec2::Lerp(from, to, float(i) / float(frames)));
            loop.Run(kFrame);
        }
    }
    void Drag(const std::string& item, engine::Vec2 to, double seconds) {
        engine::Vec2 from = ScreenPointOf(item);
        engine::Input::Of(rt).FeedPointerDown(from);
        loop.Run(kFrame);
        Glide(from, to, seconds);
    }
};

void BM_LevelFrameHoldingNoseDrops(benchmark::State& state) {
    engine::Services::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Random::Global().Seed(3);
    engine::Runtime runtime;
    content::ResetProcessState();
    content::ConfigureHost({});
    content::LoadAssets();
    content::RegisterScenes();
    runtime.LoadSceneNow("health");
    content::RunStartupHook();
    engine::FrameLoop loop(runtime);
    Player p{runtime, loop};
    p.RunUntil(2.0);
    p.Press("Canvas/Menu/PlayButton");
    p.RunUntil(5.0);
    p.Press("Canvas/Menu/Scroller/Worlds/Hospital1/Card");
    p.RunUntil(9.0);
    p.Press("Canvas/PatientsMenu/PatientsHolder/PatientSlot/Patient");
    p.RunUntil(10.5);
    p.Drag(kPatient + "/NotAnimated/ThermometerItem", {675, 312}, 0.5);
    engine::Input::Of(runtime).FeedPointerUp({675, 312});
    p.RunUntil(13.5);
    p.Drag(kPatient + "/NotAnimated/IceBag", ScreenPointOf(kPatient + "/Body/Forhead"), 0.5);
    engine::Input::Of(runtime).FeedPointerUp(ScreenPointOf(kPatient + "/Body/Forhead"));
    p.RunUntil(18.0);
    p.Drag(kPatient + "/NotAnimated/NoseDropsBottle", {640, 381}, 0.4);
    if (!engine::Input::GetMouseButton()) state.SkipWithError("the nose drops are not held");
    for (auto _ : state) loop.Run(kFrame);
    state.counters["components"] = double(engine::GameObject::FindObjectsOfType<engine::Component>(true).size());
    engine::Input::Of(runtime).FeedPointerUp({640, 381});
}

}  // namespace

// 90 frames = 1.5 s of holding: the drops need 2 s, so every measured frame is mid-mission.
BENCHMARK(BM_LevelFrameHoldingNoseDrops)->Unit(benchmark::kMicrosecond)->Iterations(90)->Repetitions(5);
BENCHMARK_MAIN();
