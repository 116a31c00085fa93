// What one tick of navigation costs with forty agents walking long paths across a school-sized mesh.
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavigationModule.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace platform;

namespace {

// Builds a school out of boxes, sends forty agents across it and times the navigation system's
// agents phase alone. Box makes both floor and obstacles, told apart by the walkable flag, and
// School and Spot share one room grid. An untimed engine tick comes after all boxes and agents
// exist and before the timing starts.
void Box(Engine& engine, glm::vec3 center, glm::vec3 size, bool walkable) {
    SceneObject* o = engine.CreateObject("Box");
    o->transform().SetPosition(center);
    auto* s = o->AddComponent<NavMeshSource>();
    s->size = size;
    s->walkable = walkable;
}

// Twelve 20 x 20 m rooms in a 4 x 3 grid with doorways and sixteen desks each.
void School(Engine& engine) {
    // The centre lies half the thickness below zero, so the top of the floor is at y = 0, where
    // the agents start.
    Box(engine, {0, -0.1f, 0}, {80, 0.2f, 60}, true);
    for (int i = 1; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            float x = -40.0f + 20.0f * i, z0 = -30.0f + 20.0f * j;
            // Each inner wall is two 9 m pieces with a 2 m doorway between them. For x = -20 and
            // z0 = -30 they cover z -30 to -21 and -19 to -10.
            Box(engine, {x, 1.5f, z0 + 4.5f}, {0.2f, 3, 9}, false);
            Box(engine, {x, 1.5f, z0 + 15.5f}, {0.2f, 3, 9}, false);
        }
    for (int j = 1; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            float z = -30.0f + 20.0f * j, x0 = -40.0f + 20.0f * i;
            Box(engine, {x0 + 4.5f, 1.5f, z}, {9, 3, 0.2f}, false);
            Box(engine, {x0 + 15.5f, 1.5f, z}, {9, 3, 0.2f}, false);
        }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b)
                    Box(engine, {-36.0f + 20.0f * i + 3.5f * a, 0.375f, -24.0f + 20.0f * j + 2.8f * b},
                        {1.2f, 0.75f, 0.6f}, false);
}

glm::vec3 Spot(int k) {
    // Room centres' corners, far apart so the paths cross several rooms.
    int i = k % 4, j = (k / 4) % 3;
    // Gives 12 different points, repeating every 12 values of k, so agents 0, 12, 24 and 36 start
    // together. Spot(0) is (-37, 0, -27); Spot(7) has i = 3 and j = 1 and is (37, 0, 7), at the
    // far side of the school.
    return {-37.0f + 20.0f * i + (k % 2) * 14.0f, 0, -27.0f + 20.0f * j + ((k / 2) % 2) * 14.0f};
}

void FortyAgentsOneTick(benchmark::State& state) {
    Engine engine;
    InstallNavigation(engine);
    School(engine);
    std::vector<NavAgent*> agents;
    for (int k = 0; k < 40; ++k) {
        SceneObject* o = engine.CreateObject("Kid");
        o->transform().SetPosition(Spot(k));
        auto* agent = o->AddComponent<NavAgent>();
        agent->speed = k % 5 == 0 ? 1.6f : 0.75f;
        agent->radius = 0.25f;
        agent->SetDestination(Spot(k + 7));
        agents.push_back(agent);
    }
    NavMeshSystem& nav = *engine.system<NavMeshSystem>();
    engine.Tick();
    int leg = 7;
    for (auto _ : state) {
        nav.OnPhase(engine, TickPhase::Agents);
        // Agent 0, one of the faster ones, decides for all: when it is nearly there, everyone gets
        // the next spot, wherever they are, so the agents keep walking however long the run is.
        if (agents[0]->remainingDistance() < 1.0f) {
            state.PauseTiming();
            ++leg;
            for (int k = 0; k < 40; ++k) agents[k]->SetDestination(Spot(k + leg));
            state.ResumeTiming();
        }
    }
    float corners = 0;
    for (auto* a : agents) corners += static_cast<float>(a->pathCorners().size());
    state.counters["agents"] = static_cast<double>(nav.agentCount());
    // The divisor is the agent count written out, so it must change with the loops above.
    state.counters["corners/agent"] = corners / 40.0f;
}
BENCHMARK(FortyAgentsOneTick)->Unit(benchmark::kMicrosecond);

}  // namespace
