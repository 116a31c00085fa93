// Tiny school corners built in code for the navigation tests: floors, walls, barriers and agents.
#pragma once

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavigationModule.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Engine.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace navtest {

using namespace platform;

// A box source standing at `center` (world metres) with the given size.
inline SceneObject* Box(Engine& engine, const std::string& name, glm::vec3 center, glm::vec3 size,
                        bool walkable) {
    SceneObject* o = engine.CreateObject(name);
    o->transform().SetPosition(center);
    auto* source = o->AddComponent<NavMeshSource>();
    source->size = size;
    source->walkable = walkable;
    return o;
}

// A floor whose top is at y = 0, spanning x and z from `lo` to `hi`.
inline SceneObject* Floor(Engine& engine, glm::vec2 lo, glm::vec2 hi, const std::string& name = "Floor") {
    glm::vec2 mid = (lo + hi) * 0.5f;
    glm::vec2 size = hi - lo;
    return Box(engine, name, {mid.x, -0.1f, mid.y}, {size.x, 0.2f, size.y}, true);
}

// A 2 m tall obstacle on the floor, spanning x and z from `lo` to `hi`.
inline SceneObject* Wall(Engine& engine, glm::vec2 lo, glm::vec2 hi, const std::string& name = "Wall") {
    glm::vec2 mid = (lo + hi) * 0.5f;
    glm::vec2 size = hi - lo;
    return Box(engine, name, {mid.x, 1.0f, mid.y}, {size.x, 2.0f, size.y}, false);
}

inline NavAgent* Agent(Engine& engine, glm::vec3 at, float speed = 2.0f, const std::string& name = "Agent") {
    SceneObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    auto* agent = o->AddComponent<NavAgent>();
    agent->speed = speed;
    return agent;
}

// Ticks until `done` holds, at most `seconds` of game time; the ticks it took, or -1.
inline int TickUntil(Engine& engine, double seconds, const std::function<bool()>& done) {
    int limit = static_cast<int>(seconds * kTicksPerSecond);
    for (int i = 1; i <= limit; ++i) {
        engine.Tick();
        if (done()) return i;
    }
    return -1;
}

inline float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace navtest
