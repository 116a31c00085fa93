// Loading the gameplay scene at the busiest level: the school, the level template, the cafeteria and the
// play area with their kids, the waypoint sets, and the navigation mesh the teacher and kids walk on.
#include "app/GameSetup.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

namespace {

using namespace tabby;

// The level with the most placed: the play-area levels (8 to 11) open the cafeteria and the play area.
constexpr int kBusiestLevel = 11;

std::unique_ptr<platform::Engine> GameAtBusiestLevel(std::filesystem::path& dataDir) {
    dataDir = std::filesystem::temp_directory_path() / ("tabby-bench-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::vector<std::string> errors;
    platform::EngineOptions options;
    options.dataDir = dataDir;
    auto engine = CreateGameEngine(options, errors);
    engine->log().echo = false;
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetLevelNumber(kBusiestLevel);
    PrefManager::SetCafeArea(true);
    Constant::isGameStarted = true;
    return engine;
}

// One load as the player sees it: the scene is built at the end of the first tick, the loader places the
// level on the second, and the areas and their kids arrive in the routines of the ticks after; the mesh is
// baked on first use. `ticks` is how many ticks that takes (see TicksUntilKidsStand).
void LoadOnce(platform::Engine& engine, int ticks) {
    engine.LoadScene(1);
    for (int i = 0; i < ticks; ++i) engine.Tick();
    auto* nav = engine.system<platform::NavMeshSystem>();
    benchmark::DoNotOptimize(nav ? nav->mesh() : nullptr);
    benchmark::DoNotOptimize(GameManager::instance->AIKids.size());
}

size_t KidCount() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? gm->AIKids.size() : 0;
}

// The ticks from asking for the load to the tick the last of the level's kids stands in its area: the
// count stops growing and stays for two seconds of play.
int TicksUntilKidsStand(platform::Engine& engine) {
    engine.LoadScene(1);
    int ticks = 0, lastChange = 0;
    size_t kids = 0;
    while (ticks < 600 && (kids == 0 || ticks - lastChange < 120)) {
        engine.Tick();
        ++ticks;
        if (KidCount() != kids) {
            kids = KidCount();
            lastChange = ticks;
        }
    }
    return lastChange;
}

int ObjectCount(platform::Engine& engine) {
    int objects = 0;
    engine.VisitObjects(true, [&](platform::SceneObject&) {
        ++objects;
        return true;
    });
    return objects;
}

// Loads again and again in one process, as restarts and next levels do: the mesh comes from the cache.
void BM_LoadBusiestLevel(benchmark::State& state) {
    std::filesystem::path dataDir;
    auto engine = GameAtBusiestLevel(dataDir);
    const int ticks = TicksUntilKidsStand(*engine);
    if (KidCount() == 0) {
        state.SkipWithError("the level's kids never arrived");
        return;
    }
    LoadOnce(*engine, ticks);
    for (auto _ : state) LoadOnce(*engine, ticks);
    state.counters["objects"] = static_cast<double>(ObjectCount(*engine));
    state.counters["kids"] = static_cast<double>(KidCount());
    state.counters["ticks"] = static_cast<double>(ticks);
    engine.reset();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_LoadBusiestLevel)->Unit(benchmark::kMillisecond);

// The first load of a level in a process: the navigation mesh is baked afresh.
void BM_LoadBusiestLevelBakingItsMesh(benchmark::State& state) {
    std::filesystem::path dataDir;
    auto engine = GameAtBusiestLevel(dataDir);
    auto* nav = engine->system<platform::NavMeshSystem>();
    const int ticks = TicksUntilKidsStand(*engine);
    for (auto _ : state) {
        state.PauseTiming();
        if (nav) nav->SetSettings(nav->settings());  // drops the cached meshes
        state.ResumeTiming();
        LoadOnce(*engine, ticks);
    }
    state.counters["kids"] = static_cast<double>(KidCount());
    engine.reset();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_LoadBusiestLevelBakingItsMesh)->Unit(benchmark::kMillisecond);

}  // namespace
