// What a tick of the gameplay scene costs while Miss Krumb patrols her largest set (the main building's),
// and the same scene with her switched off, so the difference is her share.
#include "app/GameSetup.h"
#include "core/Constant.h"
#include "core/PrefManager.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "teacher/AiLocomotion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Level 1 walks the main building's set, the largest of the four.
constexpr int kLevel = 1;

std::unique_ptr<platform::Engine> Gameplay() {
    std::vector<std::string> errors;
    platform::EngineOptions options;
    options.seed = 7;
    auto engine = tabby::CreateGameEngine(options, errors);
    engine->log().echo = false;
    for (auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    tabby::Constant::ResetForNewProcess();
    tabby::Constant::isGameStarted = true;
    tabby::PrefManager::SetIsTutorialLevel(true);
    tabby::PrefManager::SetLevelNumber(kLevel);
    engine->LoadScene(1);
    // Past the load and the first legs: she walks, works and walks again from here on.
    engine->RunFor(5.0);
    return engine;
}

void BM_GameplayTick(benchmark::State& state) {
    auto engine = Gameplay();
    const bool teacherOn = state.range(0) != 0;
    tabby::AiLocomotion* teacher = tabby::AiLocomotion::Instance.Get();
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
