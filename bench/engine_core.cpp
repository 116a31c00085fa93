// The engine core's hot paths: waiting routines, objects with an Update, and loading a big scene from content.
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

using namespace platform;

namespace {

// Puts four loads on an engine and times its Tick under each: sleeping routines, routines resumed
// every frame, components with an Update, and a scene load. Host adds nothing to Component and is
// there to start the routines on. Setup, including writing the scene files, stays outside the
// timed loops.
struct Host : Component {};

Routine LongWait() {
    // At 60 ticks a game second one wait lasts about 60,000 ticks. A long run can get that far,
    // and the loop then puts the routine back to sleep instead of letting it end, which keeps the
    // load constant.
    for (;;) co_await WaitSeconds(1000.0);
}

// 10,000 routines asleep on scaled time: a tick must not pay for each of them.
void BM_TickWith10000WaitingRoutines(benchmark::State& state) {
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(LongWait());
    for (auto _ : state) engine.Tick();
    state.counters["routines"] = static_cast<double>(engine.scheduler().RunningCount());
}
BENCHMARK(BM_TickWith10000WaitingRoutines);

Routine EveryFrame(int* counter) {
    for (;;) {
        // All the routines add to the one int of the caller, which must therefore outlive the last
        // tick that resumes them.
        ++*counter;
        co_await NextFrame();
    }
}

void BM_TickWith1000RoutinesResumedEachFrame(benchmark::State& state) {
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    int counter = 0;
    for (int i = 0; i < 1000; ++i) host->StartRoutine(EveryFrame(&counter));
    for (auto _ : state) engine.Tick();
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_TickWith1000RoutinesResumedEachFrame);

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 90.0f * engine().clock().deltaTime(); }
};

void BM_TickWith1000UpdatingObjects(benchmark::State& state) {
    Engine engine;
    SceneObject* root = engine.CreateObject("root");
    for (int i = 0; i < 1000; ++i) engine.CreateObject("o" + std::to_string(i), root)->AddComponent<Spinner>();
    // One untimed tick, so that what the engine does just once for new objects is not measured.
    engine.Tick();
    for (auto _ : state) engine.Tick();
}
BENCHMARK(BM_TickWith1000UpdatingObjects);

struct Prop : Component {
    float weight = 0;
    Handle<SceneObject> anchor;
};

// A scene of 2,000 objects (100 groups of 20, each with a component and a reference) built from JSON.
void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("tabby-bench-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < 100; ++g) {
        nlohmann::json group = {{"name", "Group" + std::to_string(g)}, {"children", nlohmann::json::array()}};
        // 19 items and their group make 20 objects, and 100 groups make 2,000. The reference goes
        // up to the group and down to its first item, so it stays inside the group, and Item0
        // refers to itself.
        for (int i = 0; i < 19; ++i)
            group["children"].push_back(
                {{"name", "Item" + std::to_string(i)},
                 {"transform", {{"position", {i, 0, g}}, {"rotation", {0, i * 10, 0}}}},
                 {"components",
                  {{{"type", "Prop"}, {"fields", {{"weight", i}, {"anchor", {{"ref", "../Item0"}}}}}}}}});
        objects.push_back(group);
    }
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the engine reads it.
    std::ofstream(dir / "scenes/Big.json") << nlohmann::json{{"objects", objects}}.dump();
    std::ofstream(dir / "resources.json") << R"({"scenes": [{"index": 0, "name": "Big", "file": "scenes/Big.json"}]})";

    Engine engine(EngineOptions{.contentDir = dir});
    // The names here must match the type and field names written into the JSON above.
    engine.registry().Register<Prop>("Prop").Field("weight", &Prop::weight).Field("anchor", &Prop::anchor);
    std::vector<std::string> errors;
    engine.content().LoadIndex(errors);
    for (auto _ : state) {
        engine.LoadScene(0);
        engine.Tick();  // the load happens at the end of the tick
        benchmark::DoNotOptimize(engine.activeScene()->roots().size());
    }
    // A fixed number, not a measurement: change it together with the loop bounds above.
    state.counters["objects"] = 2000;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
