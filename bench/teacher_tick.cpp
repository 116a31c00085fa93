// What a tick of the gameplay scene costs while Miss Krumb patrols her largest set (the main building's),
// and the same scene with her switched off, so the difference is her share.
#include "BenchScene.h"
#include "teacher/AiLocomotion.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<platform::Engine> Gameplay() {
    // Level 1 walks the main building's set, the largest of the four; past the load and the first legs she
    // walks, works and walks again.
    return tabby::BenchScene{.seed = 7, .level = 1, .scene = 1, .settleSeconds = 5.0}.Start();
}

void BM_GameplayTick(benchmark::State& state) {
    auto engine = Gameplay();
    const bool teacherOn = state.range(0) != 0;
    tabby::AiLocomotion* teacher = tabby::AiLocomotion::Live();
    if (!teacher) {
        state.SkipWithError("the gameplay scene has no teacher");
        return;
    }
    if (!teacherOn) teacher->gameObject().SetActive(false);
    engine->Tick();
    for (auto _ : state) engine->Tick();
    state.counters["game_seconds"] = engine->clock().time();
    state.SetLabel(teacherOn ? "teacher patrolling" : "teacher switched off");
}

}  // namespace

BENCHMARK(BM_GameplayTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
