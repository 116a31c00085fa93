// One physics step of a busy school corner: 100 simulated items (a fifth of them carrying their offer
// volume), 20 trigger volumes in all, walls, and the cat's controller walking through.
#include "platform/character/CharacterController.h"
#include "platform/character/CharacterModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace platform;

namespace {

struct BusyCorner {
    BusyCorner() {
        InstallPhysics(engine);
        InstallCharacter(engine);
        world = engine.system<PhysicsWorld>();
        Static("Floor", {0, -0.5f, 0}, {40, 1, 40}, false);
        for (int i = 0; i < 4; ++i) {
            float a = 1.5708f * float(i);
            Static("Wall", {12 * std::sin(a), 1.5f, 12 * std::cos(a)},
                   {i % 2 ? 0.2f : 24.0f, 3, i % 2 ? 24.0f : 0.2f}, false);
        }
        // Room and prop volumes the cat walks through.
        for (int i = 0; i < 12; ++i)
            Static("Zone", {-9.0f + 1.6f * float(i), 0.5f, -6}, {1.2f, 1, 1.2f}, true);
        // Items lying about on tables and the floor; every fifth has its offer volume on a child.
        for (int i = 0; i < 100; ++i) {
            SceneObject* item = engine.CreateObject("Item", nullptr, true);
            item->transform().SetPosition(
                {-9.0f + 1.8f * float(i % 10), 0.3f + 0.4f * float(i % 3), -9.0f + 1.8f * float(i / 10)});
            item->transform().SetEulerAngles({float(i * 13 % 90), float(i * 37 % 360), 0});
            if (i % 2) {
                item->AddComponent<SphereCollider>()->radius = 0.15f;
            } else {
                item->AddComponent<BoxCollider>()->size = {0.3f, 0.2f, 0.25f};
            }
            item->AddComponent<Rigidbody>()->mass = 0.5f;
            if (i % 5 == 0 && triggers < 20) {
                SceneObject* offer = engine.CreateObject("Offer", item, true);
                offer->transform().SetLocalPosition({0, 0, 0});
                auto* volume = offer->AddComponent<SphereCollider>();
                volume->radius = 0.6f;
                volume->isTrigger = true;
                ++triggers;
            }
            engine.Awaken(*item);
            items.push_back(item->GetComponent<Rigidbody>());
        }
        cat = engine.CreateObject("Cat", nullptr, true);
        cat->transform().SetPosition({0, 0.32f, -8});
        controller = cat->AddComponent<CharacterController>();
        engine.Awaken(*cat);
        for (int i = 0; i < 400; ++i) Step();  // let everything land
    }
    void Static(const char* name, const glm::vec3& at, const glm::vec3& size, bool trigger) {
        SceneObject* o = engine.CreateObject(name, nullptr, true);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        triggers += trigger ? 1 : 0;
        engine.Awaken(*o);
    }
    void Step() {
        // The cat walks to and fro along the zones.
        ++steps;
        float x = 9.0f * std::sin(0.01f * float(steps));
        cat->transform().SetPosition({x, 0.32f, -6});
        world->Step(0.02f);
    }
    Engine engine;
    PhysicsWorld* world = nullptr;
    SceneObject* cat = nullptr;
    CharacterController* controller = nullptr;
    std::vector<Rigidbody*> items;
    int triggers = 0;
    long steps = 0;
};

// Items at rest: most have gone to sleep, as in a level where nothing is being thrown.
void BM_PhysicsStepSettled(benchmark::State& state) {
    BusyCorner scene;
    for (auto _ : state) scene.Step();
    int awake = 0;
    for (Rigidbody* rb : scene.items) awake += rb->IsSleeping() ? 0 : 1;
    state.counters["awake"] = awake;
    state.counters["bodies"] = double(scene.items.size());
    state.counters["triggers"] = scene.triggers;
}
BENCHMARK(BM_PhysicsStepSettled)->Unit(benchmark::kMicrosecond);

// Every item awake and resting on something: the worst case of a blast that scattered them all.
void BM_PhysicsStepAllAwake(benchmark::State& state) {
    BusyCorner scene;
    for (auto _ : state) {
        state.PauseTiming();
        for (Rigidbody* rb : scene.items) rb->WakeUp();
        state.ResumeTiming();
        scene.Step();
    }
}
BENCHMARK(BM_PhysicsStepAllAwake)->Unit(benchmark::kMicrosecond);

// One tick of the cat walking: the controller's sweeps, step probe and floor snap.
void BM_CatMove(benchmark::State& state) {
    BusyCorner scene;
    scene.cat->transform().SetPosition({-8, 0.32f, -3});
    float dir = 1.0f;
    for (auto _ : state) {
        if (scene.cat->transform().position().x > 8) dir = -1.0f;
        if (scene.cat->transform().position().x < -8) dir = 1.0f;
        scene.controller->Move({dir * 0.05f, -0.003f, 0});
    }
}
BENCHMARK(BM_CatMove)->Unit(benchmark::kMicrosecond);

}  // namespace
