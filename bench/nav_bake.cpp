// How long baking a school-sized navigation mesh takes: 80 x 60 m of floor, a few hundred walls, desks and
// shelves, a raised stage with its steps, at the default 0.2 m cells.
#include "platform/nav/NavMeshBuilder.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace platform;

namespace {

void Add(NavBakeInput& input, glm::vec3 center, glm::vec3 size, bool walkable) {
    input.boxes.push_back({glm::translate(glm::mat4(1.0f), center), {0, 0, 0}, size, walkable});
}

// Twelve 20 x 20 m rooms in a 4 x 3 grid, each with a 2 m doorway in every inner wall, sixteen desks, two
// shelves and a teacher's desk; one room has a 1 m stage with steps.
NavBakeInput School() {
    NavBakeInput input;
    Add(input, {0, -0.1f, 0}, {80, 0.2f, 60}, true);
    const float wallHeight = 3.0f, thick = 0.2f;
    for (int i = 0; i <= 4; ++i) {
        float x = -40.0f + 20.0f * i;
        for (int j = 0; j < 3; ++j) {
            float z0 = -30.0f + 20.0f * j;
            if (i == 0 || i == 4) {
                Add(input, {x, wallHeight / 2, z0 + 10}, {thick, wallHeight, 20}, false);
            } else {
                Add(input, {x, wallHeight / 2, z0 + 4.5f}, {thick, wallHeight, 9}, false);
                Add(input, {x, wallHeight / 2, z0 + 15.5f}, {thick, wallHeight, 9}, false);
            }
        }
    }
    for (int j = 0; j <= 3; ++j) {
        float z = -30.0f + 20.0f * j;
        for (int i = 0; i < 4; ++i) {
            float x0 = -40.0f + 20.0f * i;
            if (j == 0 || j == 3) {
                Add(input, {x0 + 10, wallHeight / 2, z}, {20, wallHeight, thick}, false);
            } else {
                Add(input, {x0 + 4.5f, wallHeight / 2, z}, {9, wallHeight, thick}, false);
                Add(input, {x0 + 15.5f, wallHeight / 2, z}, {9, wallHeight, thick}, false);
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            glm::vec3 room(-30.0f + 20.0f * i, 0, -20.0f + 20.0f * j);
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b)
                    Add(input, room + glm::vec3(-6.0f + 3.5f * a, 0.375f, -4.0f + 2.8f * b),
                        {1.2f, 0.75f, 0.6f}, false);
            Add(input, room + glm::vec3(0, 0.4f, 7.5f), {2.0f, 0.8f, 1.0f}, false);
            Add(input, room + glm::vec3(-9.3f, 1.0f, 0), {0.6f, 2.0f, 3.0f}, false);
            Add(input, room + glm::vec3(9.3f, 1.0f, -3), {0.6f, 2.0f, 3.0f}, false);
        }
    }
    // The stage and its steps, in the first room.
    Add(input, {-30, 0.5f, -26}, {8, 1.0f, 3}, true);
    for (int s = 0; s < 4; ++s)
        Add(input, {-30, 0.125f + 0.25f * s - 0.5f + 0.5f, -24.2f + 0.3f * (3 - s)},
            {2, 0.25f + 0.25f * s, 0.3f}, true);
    return input;
}

void BakeSchool(benchmark::State& state) {
    NavBakeInput input = School();
    NavMeshSettings settings;
    // 0: the default (watershed regions), 1: monotone regions, the fast and rougher choice.
    settings.partition = static_cast<NavPartition>(state.range(0));
    int polys = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = NavMeshBuilder::Build(input, settings, error);
        if (!mesh) state.SkipWithError(error.c_str());
        polys = mesh ? mesh->polyCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["boxes"] = static_cast<double>(input.boxes.size());
    state.counters["polys"] = polys;
}
BENCHMARK(BakeSchool)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
