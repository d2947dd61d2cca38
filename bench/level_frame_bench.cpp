// One headless frame of the treatment level while a hold-over mission runs: the
// real level scene of hospital 1, the first patient (a cat with a fever, seed 3)
// in the doctor's room, the nose drops held on its nose. The scene is reached by
// the same presses and glides a player would make.
#include <benchmark/benchmark.h>

#include <string>

#include "GamePlayer.h"

namespace {

const std::string kPatient = "Canvas/DoctorMenu/DoctorPatientHolder/Patient";
using bench::kFrame;
using bench::ScreenPointOf;

void BM_LevelFrameHoldingNoseDrops(benchmark::State& state) {
    bench::FreshGame game(3);
    engine::Runtime& runtime = *game.runtime;
    engine::FrameLoop& loop = *game.loop;
    bench::Player p = game.player();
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
