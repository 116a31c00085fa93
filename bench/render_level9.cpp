// What a frame of level 9 costs in the window, with the school's room culling on and off: the play area,
// its kids and Miss Krumb, and behind the fence the classrooms and the lab with everything on their desks.
// The camera circles the cat, so part of the time it looks back at the school. Needs a display (xvfb-run).
#include "BenchScene.h"

#include "platform/graphics/GraphicsSystem.h"
#include "platform/render/Window.h"
#include "platform/scene/SceneObject.h"
#include "presentation/FrustumCulling.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void BM_Level9Frame(benchmark::State& state) {
    if (!HaveDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    auto engine = tabby::BenchScene{.seed = 9, .level = 9, .scene = 0, .settleSeconds = 10.0}.Start();
    const bool culling = state.range(0) != 0;
    for (auto* c : engine->FindObjectsOfType<tabby::FrustumCulling>(true)) {
        c->SetEnabled(culling);
        if (!culling)
            for (auto& o : c->objectsToCull)
                if (o) o->SetActive(true);
    }
    platform::GraphicsSystem::Of(*engine)->quality.targetFrameRate = 0;
    platform::Window window;
    platform::WindowOptions options;
    options.vsync = false;
    options.resizable = false;
    if (!window.Open(options)) {
        std::string why = "no window: ";
        why += window.error();
        state.SkipWithError(why.c_str());
        return;
    }
    platform::InputCommand look;
    look.look = {1.5f, 0.0f};
    for (int i = 0; i < 5; ++i) window.Draw(*engine);
    double drawn = 0.0;
    for (auto _ : state) {
        engine->SetInput(look);
        engine->Tick();
        window.Draw(*engine);
        drawn += window.stats().shapesDrawn;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["shapes_drawn"] = drawn / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["shapes_in_scene"] = window.stats().shapesInScene;
    state.SetLabel(culling ? "room culling on" : "room culling off");
}

}  // namespace

BENCHMARK(BM_Level9Frame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
