// How long a launch takes before the player can play: from the engine's creation to the first tick of the
// gameplay scene (splash, its half-second loader, the tutorial's scene), and the first level load of a
// process. Each measurement runs in a fresh child process, so nothing made by an earlier one (clips, meshes,
// the game's class-wide state) is already in memory: these are the figures of a real launch.
#include "app/GameSetup.h"
#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace tabby;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The level with the most placed: the play-area levels (8 to 11) open the cafeteria and the play area.
constexpr int kBusiestLevel = 11;
// A launch that has not reached the gameplay scene by then is broken, not slow.
constexpr int kMaxStartUpTicks = 600;
// The scene is built at the end of the load's tick, the level placed on the next and its kids by the
// routines of the one after.
constexpr int kMaxLevelLoadTicks = 10;

fs::path BenchDir(const std::string& what) {
    return fs::temp_directory_path() / ("tabby-bench-startup-" + std::to_string(::getpid()) + "-" + what);
}

void FreshDir(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
}

// Runs `measure` in a child process and hands back the seconds it reports; negative when the child failed.
double InFreshProcess(const std::function<double()>& measure) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1.0;
    const pid_t child = ::fork();
    if (child < 0) return -1.0;
    if (child == 0) {
        ::close(pipeEnds[0]);
        const double seconds = measure();
        const bool sent = ::write(pipeEnds[1], &seconds, sizeof seconds) == sizeof seconds;
        // Skips the parent's exit handlers (the benchmark library's) that the child inherited.
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    double seconds = -1.0;
    if (::read(pipeEnds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1.0;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

// A launch as the player's: the engine, its modules and the content index, the splash scene, and ticks
// until the gameplay scene has run one. `sounding` opens the sound device as the windowed game does (the
// bench asks SDL for its silent driver), so the clips it plays must have samples.
double StartUpToFirstGameplayTick(const fs::path& dataDir, bool sounding) {
    if (sounding) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Clock::time_point start = Clock::now();
    std::vector<std::string> errors;
    platform::EngineOptions options;
    options.dataDir = dataDir;
    options.headless = !sounding;
    auto engine = CreateGameEngine(options, errors);
    if (!errors.empty()) return -1.0;
    engine->log().echo = false;
    engine->LoadScene(0);
    bool inGameplay = false;
    for (int tick = 0; tick < kMaxStartUpTicks && !inGameplay; ++tick) {
        platform::Scene* scene = engine->activeScene();
        inGameplay = scene && scene->name() == "GamePlay";
        engine->Tick();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return inGameplay ? seconds : -1.0;
}

// The first load of the busiest level in a process, from the load request to the end of the tick that
// placed its kids; the engine and its content index are made beforehand, outside the measured time.
double FirstLevelLoad(const fs::path& dataDir) {
    std::vector<std::string> errors;
    platform::EngineOptions options;
    options.dataDir = dataDir;
    auto engine = CreateGameEngine(options, errors);
    if (!errors.empty()) return -1.0;
    engine->log().echo = false;
    PrefManager::SetIsTutorialLevel(true);
    PrefManager::SetLevelNumber(kBusiestLevel);
    PrefManager::SetCafeArea(true);
    Constant::isGameStarted = true;
    const Clock::time_point start = Clock::now();
    engine->LoadScene(1);
    auto kidsPlaced = [] { return GameManager::instance && !GameManager::instance->AIKids.empty(); };
    for (int tick = 0; tick < kMaxLevelLoadTicks && !kidsPlaced(); ++tick) engine->Tick();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    auto* nav = engine->system<platform::NavMeshSystem>();
    benchmark::DoNotOptimize(nav ? nav->mesh() : nullptr);
    return kidsPlaced() ? seconds : -1.0;
}

void Report(benchmark::State& state, double seconds) {
    if (seconds < 0.0) {
        state.SkipWithError("the measured launch failed");
        return;
    }
    state.SetIterationTime(seconds);
}

// A first launch on this machine: no data folder yet, so no settings and no sounds made before.
void StartUpWithoutCache(benchmark::State& state, bool sounding) {
    const fs::path dir = BenchDir("cold");
    for (auto _ : state) {
        FreshDir(dir);
        Report(state, InFreshProcess([&] { return StartUpToFirstGameplayTick(dir, sounding); }));
    }
    fs::remove_all(dir);
}

// A later launch: the data folder holds what earlier launches left (the store is cleared to a first launch
// again, so each launch plays the same start).
void StartUpWithWarmCache(benchmark::State& state, bool sounding) {
    const fs::path dir = BenchDir("warm");
    FreshDir(dir);
    InFreshProcess([&] { return StartUpToFirstGameplayTick(dir, sounding); });
    for (auto _ : state) {
        fs::remove(dir / "settings.json");
        Report(state, InFreshProcess([&] { return StartUpToFirstGameplayTick(dir, sounding); }));
    }
    fs::remove_all(dir);
}

void BM_StartUpHeadlessNoCache(benchmark::State& state) {
    StartUpWithoutCache(state, false);
}
void BM_StartUpHeadlessWarmCache(benchmark::State& state) {
    StartUpWithWarmCache(state, false);
}
void BM_StartUpSoundingNoCache(benchmark::State& state) {
    StartUpWithoutCache(state, true);
}
void BM_StartUpSoundingWarmCache(benchmark::State& state) {
    StartUpWithWarmCache(state, true);
}

void BM_FirstLevelLoadInAProcess(benchmark::State& state) {
    const fs::path dir = BenchDir("level");
    for (auto _ : state) {
        FreshDir(dir);
        Report(state, InFreshProcess([&] { return FirstLevelLoad(dir); }));
    }
    fs::remove_all(dir);
}

// Each iteration is a launch: five of them give a median that one slow disk access does not move.
#define STARTUP_BENCHMARK(fn) \
    BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)

STARTUP_BENCHMARK(BM_StartUpHeadlessNoCache);
STARTUP_BENCHMARK(BM_StartUpHeadlessWarmCache);
STARTUP_BENCHMARK(BM_StartUpSoundingNoCache);
STARTUP_BENCHMARK(BM_StartUpSoundingWarmCache);
STARTUP_BENCHMARK(BM_FirstLevelLoadInAProcess);

}  // namespace
