// A tiny physics scene built in code for the physics tests, and a component that writes down the contacts
// its object hears of.
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform::testing {

using Log = std::vector<std::string>;

// How often a line stands in a contact log.
inline int CountOf(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Writes "<self> enter <other>" and the like into a shared log.
struct ContactLog : Component {
    std::vector<std::string>* log = nullptr;
    std::vector<Collision> collisions;  // every collision enter, as heard
    void Write(const char* what, const SceneObject& other) {
        if (log) log->push_back(gameObject().name + " " + what + " " + other.name);
    }
    void OnTriggerEnter(Collider& other) override { Write("enter", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Write("exit", other.gameObject()); }
    void OnCollisionEnter(const Collision& c) override {
        Write("hit", *c.gameObject);
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { Write("left", *c.gameObject); }
};

class PhysicsTestScene {
  public:
    PhysicsTestScene() {
        InstallPhysics(engine);
        world = engine.system<PhysicsWorld>();
    }

    // An object built with its components before it wakes, like content does.
    SceneObject* Object(const std::string& name, const glm::vec3& position, SceneObject* parent = nullptr) {
        SceneObject* o = engine.CreateObject(name, parent, true);
        o->transform().SetPosition(position);
        return o;
    }
    BoxCollider* AddBox(SceneObject* o, const glm::vec3& size, bool trigger = false) {
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    SphereCollider* AddSphere(SceneObject* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    Rigidbody* AddBody(SceneObject* o, float mass = 1.0f, bool kinematic = false) {
        auto* rb = o->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->isKinematic = kinematic;
        return rb;
    }
    ContactLog* Listen(SceneObject* o) {
        auto* l = o->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
    // A static floor whose top is at y = 0.
    SceneObject* Floor(const std::string& name = "Floor", float top = 0.0f) {
        SceneObject* f = Object(name, {0.0f, top - 0.5f, 0.0f});
        AddBox(f, {40.0f, 1.0f, 40.0f});
        f->tag = "Floor";
        return f;
    }
    void Wake(SceneObject* o) { engine.Awaken(*o); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world->Step(kStep);
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    static constexpr float kStep = 0.02f;
    Engine engine;
    PhysicsWorld* world = nullptr;
    std::vector<std::string> log;
};

}  // namespace platform::testing
