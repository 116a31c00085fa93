// What one tick of level 9 costs: Miss Krumb, the play-area and generic kids on their rounds, physics,
// agents and animators; the same level with the kids switched off, so the difference is their share; and a
// tick of level 1, the level most players spend their first minutes in.
#include "BenchScene.h"
#include "core/GameManager.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<platform::Engine> Level9() {
    // Through the splash, as a player comes in, so the sound bank plays along; past the load and the kids'
    // first legs: from there on they walk, work and walk again.
    return tabby::BenchScene{.seed = 9, .level = 9, .scene = 0, .settleSeconds = 10.0}.Start();
}

void BM_Level9Tick(benchmark::State& state) {
    auto engine = Level9();
    tabby::GameManager* gm = tabby::GameManager::instance.Get();
    if (!gm || gm->AIKids.empty()) {
        state.SkipWithError("level 9 has no kids");
        return;
    }
    const bool kidsOn = state.range(0) != 0;
    const size_t kids = gm->AIKids.size();
    if (!kidsOn)
        for (auto& kid : gm->AIKids)
            if (kid) kid->SetActive(false);
    engine->Tick();
    const double start = engine->clock().time();
    for (auto _ : state) engine->Tick();
    const double gameSeconds = engine->clock().time() - start;
    // Game seconds a real second runs (60 ticks make one).
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["kids"] = static_cast<double>(kidsOn ? kids : 0);
    state.SetLabel(kidsOn ? "every kid on its round" : "kids switched off");
}

}  // namespace

BENCHMARK(BM_Level9Tick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Level1Tick(benchmark::State& state) {
    // Through the splash, past the load and the teacher's first round of the classroom.
    auto engine = tabby::BenchScene{.seed = 1, .level = 1, .scene = 0, .settleSeconds = 10.0}.Start();
    tabby::GameManager* gm = tabby::GameManager::instance.Get();
    if (!gm) {
        state.SkipWithError("level 1 did not load");
        return;
    }
    engine->Tick();
    const double start = engine->clock().time();
    for (auto _ : state) engine->Tick();
    const double gameSeconds = engine->clock().time() - start;
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["kids"] = static_cast<double>(gm->AIKids.size());
}
BENCHMARK(BM_Level1Tick)->Unit(benchmark::kMicrosecond);
