// A fixed engine workload that is not the game, so engine speed can be compared across changes to the game:
// an 80 x 80 m hall with 64 tables on a baked mesh, 21 walkers with capsule bodies going from waypoint to
// waypoint, 30 small boxes kicked up one at a time, 40 trigger volumes counting who walks in, and 300
// routines waiting in a loop; 3600 ticks of 1/60 s with one physics step each, from a fixed seed.
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

constexpr int kTicks = 3600;
constexpr float kHalfHall = 40.0f;  // m

// Counts what walks into its volume.
struct EnterCounter : Component {
    long* enters = nullptr;
    void OnTriggerEnter(Collider& /*other*/) override { ++*enters; }
};

// A walker's legs: a fresh random waypoint whenever it has arrived.
struct Wanderer : Component {
    const std::vector<glm::vec3>* waypoints = nullptr;
    NavAgent* agent = nullptr;
    void Update() override {
        if (agent->pathPending() || agent->remainingDistance() > 0.3f) return;
        Random& random = engine().random();
        agent->SetDestination((*waypoints)[static_cast<size_t>(random.RangeInt(0, int(waypoints->size())))]);
    }
};

struct RoutineHost : Component {};

Routine WaitInLoop(Engine* engine, long* wakes) {
    for (;;) {
        co_await WaitSeconds(engine->random().RangeFloatInclusive(0.1f, 2.0f));
        ++*wakes;
    }
}

struct Hall {
    explicit Hall(uint64_t seed) : engine(EngineOptions{.seed = seed}) {
        engine.log().echo = false;
        InstallPhysics(engine);
        InstallNavigation(engine);
        // 1/60 s rounded down to the microsecond, so every 1/60 s tick takes exactly one physics step.
        engine.clock().SetFixedDeltaTime(16666e-6);

        SceneObject* floor = Box("Floor", {0, -0.1f, 0}, {2 * kHalfHall, 0.2f, 2 * kHalfHall});
        auto* walkable = floor->AddComponent<NavMeshSource>();
        walkable->size = {2 * kHalfHall, 0.2f, 2 * kHalfHall};
        walkable->walkable = true;
        // A 2 m grid of 40 x 40 cells: a table on every fifth cell of every fifth row.
        for (int row = 0; row < 40; row += 5)
            for (int cell = 0; cell < 40; cell += 5) {
                glm::vec3 at{-kHalfHall + 1.0f + 2.0f * float(cell), 0.4f,
                             -kHalfHall + 1.0f + 2.0f * float(row)};
                SceneObject* table = Box("Table", at, {1.6f, 0.8f, 1.6f});
                table->AddComponent<NavMeshSource>()->size = {1.6f, 0.8f, 1.6f};
                tables.push_back(at);
            }
        NavMeshSystem& nav = *engine.system<NavMeshSystem>();
        nav.RebuildNow();

        for (int i = 0; i < 48; ++i) waypoints.push_back(FreeSpot());
        for (int i = 0; i < 21; ++i) {
            SceneObject* o = engine.CreateObject("Walker", nullptr, true);
            o->transform().SetPosition(FreeSpot());
            auto* body = o->AddComponent<Rigidbody>();
            body->isKinematic = true;
            auto* capsule = o->AddComponent<CapsuleCollider>();
            capsule->radius = 0.25f;
            capsule->height = 1.2f;
            capsule->center = {0, 0.6f, 0};
            auto* agent = o->AddComponent<NavAgent>();
            agent->speed = i == 0 ? 1.6f : 0.75f;
            agent->radius = 0.25f;
            auto* legs = o->AddComponent<Wanderer>();
            legs->waypoints = &waypoints;
            legs->agent = agent;
            engine.Awaken(*o);
        }
        for (int i = 0; i < 30; ++i) {
            glm::vec3 at = FreeSpot();
            at.y = 0.1f;
            SceneObject* o = engine.CreateObject("Crate", nullptr, true);
            o->transform().SetPosition(at);
            o->AddComponent<BoxCollider>()->size = glm::vec3(0.2f);
            crates.push_back(o->AddComponent<Rigidbody>());
            engine.Awaken(*o);
        }
        for (int i = 0; i < 40; ++i) {
            glm::vec3 at = FreeSpot();
            at.y = 0.6f;
            SceneObject* o = engine.CreateObject("Zone", nullptr, true);
            o->transform().SetPosition(at);
            auto* box = o->AddComponent<BoxCollider>();
            box->size = glm::vec3(1.2f);
            box->isTrigger = true;
            o->AddComponent<EnterCounter>()->enters = &enters;
            engine.Awaken(*o);
        }
        auto* host = engine.CreateObject("Routines")->AddComponent<RoutineHost>();
        for (int i = 0; i < 300; ++i) host->StartRoutine(WaitInLoop(&engine, &wakes));
    }

    SceneObject* Box(const char* name, const glm::vec3& at, const glm::vec3& size) {
        SceneObject* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    // A random point on the floor at least 1.6 m from every table's centre.
    glm::vec3 FreeSpot() {
        Random& random = engine.random();
        for (;;) {
            glm::vec3 p{random.RangeFloatInclusive(-kHalfHall + 1, kHalfHall - 1), 0.0f,
                        random.RangeFloatInclusive(-kHalfHall + 1, kHalfHall - 1)};
            bool clear = true;
            for (const glm::vec3& t : tables)
                clear = clear && glm::distance(glm::vec2(p.x, p.z), glm::vec2(t.x, t.z)) > 1.6f;
            if (clear) return p;
        }
    }

    void Tick() {
        if (++ticks % 30 == 0) {
            Random& random = engine.random();
            Rigidbody* crate = crates[static_cast<size_t>(random.RangeInt(0, int(crates.size())))];
            float x = random.RangeInt(0, 2) ? 3.0f : -3.0f;
            float z = random.RangeInt(0, 2) ? 3.0f : -3.0f;
            crate->AddImpulse({x, 6.0f, z});
        }
        engine.Tick();
    }

    Engine engine;
    std::vector<glm::vec3> tables, waypoints;
    std::vector<Rigidbody*> crates;
    long enters = 0, wakes = 0;
    long ticks = 0;
};

// One iteration is one tick: the run is always the same 3600 ticks, so the mean time is the µs per tick.
void BM_FixedWorkload(benchmark::State& state) {
    Hall hall(7);
    for (auto _ : state) hall.Tick();
    PhysicsWorld& world = *hall.engine.system<PhysicsWorld>();
    state.counters["enters"] = static_cast<double>(hall.enters);
    state.counters["routine_wakes"] = static_cast<double>(hall.wakes);
    state.counters["physics_steps"] = static_cast<double>(world.stepCount());
    state.counters["agents"] = static_cast<double>(hall.engine.system<NavMeshSystem>()->agentCount());
}
BENCHMARK(BM_FixedWorkload)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
