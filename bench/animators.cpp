// Cost of the animator phase of a busy level: 100 characters walking (a looping clip with footstep events
// and pose curves, the speed parameter set every tick), a share of them reacting to hits.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/InstallAnimation.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace platform;

namespace {

struct Footsteps : Component {
    int steps = 0;
    void Footstep(int foot) { steps += foot; }
    void EndOfHit() {}
};

const json kKid = json::parse(R"({
  "parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1},
                 {"name": "AngryReaction", "type": "int"}],
  "states": [
    {"name": "Movement", "speedParameter": "Speed",
     "clip": {"length": 0.8, "loop": true,
              "events": [{"time": 0.2, "name": "Footstep", "int": 1}, {"time": 0.6, "name": "Footstep", "int": 2}],
              "pose": {"bob": {"sine": 0.04, "cycles": 2}, "eulerZ": {"sine": 3}, "armsUp": 0.1}}},
    {"name": "KidCry0", "clip": {"length": 1.5, "events": [{"time": 1.5, "name": "EndOfHit"}],
                                 "pose": {"eulerX": {"ramp": [0, -15]}, "tint": 0.3}}},
    {"name": "KidAngry1", "clip": {"length": 1.5, "events": [{"time": 1.5, "name": "EndOfHit"}],
                                   "pose": {"spin": {"ramp": [0, 360]}, "tint": 0.8}}}
  ],
  "transitions": [
    {"from": "Any", "to": "KidCry0", "trigger": "Hit", "int": {"param": "AngryReaction", "equals": 0}},
    {"from": "Any", "to": "KidAngry1", "trigger": "Hit", "int": {"param": "AngryReaction", "equals": 1}},
    {"from": "KidCry0", "to": "Movement", "exitTime": 1},
    {"from": "KidAngry1", "to": "Movement", "exitTime": 1}
  ]
})");

struct Level {
    Engine engine;
    std::vector<Animator*> animators;
    explicit Level(int count) {
        engine.log().echo = false;
        InstallAnimation(engine);
        engine.registry()
            .Register<Footsteps>("Footsteps")
            .Op("Footstep", &Footsteps::Footstep)
            .Op("EndOfHit", &Footsteps::EndOfHit);
        engine.system<AnimatorSystem>()->AddController("Kid", kKid);
        for (int i = 0; i < count; ++i) {
            SceneObject* root = engine.CreateObject("Kid");
            SceneObject* model = engine.CreateObject("Model", root);
            model->AddComponent<Footsteps>();
            auto* a = model->AddComponent<Animator>();
            a->controller.name = "Kid";
            animators.push_back(a);
        }
        engine.Tick();
    }
};

// The animator phase alone, as the game's code leaves it each tick: every speed set, a hit every few ticks.
void BM_AnimatorPhase(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    AnimatorSystem& system = *level.engine.system<AnimatorSystem>();
    uint64_t tick = 0;
    for (auto _ : state) {
        level.engine.clock().Advance();
        for (size_t i = 0; i < level.animators.size(); ++i) {
            Animator* a = level.animators[i];
            a->SetFloat("Speed", 0.75f + 0.01f * static_cast<float>(i % 25));
            if ((tick + i) % 97 == 0) {
                a->SetInteger("AngryReaction", static_cast<int>(i & 1));
                a->SetTrigger("Hit");
            }
        }
        system.OnPhase(level.engine, TickPhase::Animators);
        ++tick;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorPhase)->Arg(100);

// A whole engine tick with only the animators installed: the phase plus the engine's own walk.
void BM_TickWithAnimators(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.engine.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickWithAnimators)->Arg(100);

// Parsing the controller once, as the first kid of a level does.
void BM_ParseController(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> errors;
        auto c = AnimatorController::Parse("Kid", "animators/Kid.json", kKid, errors);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_ParseController);

}  // namespace
