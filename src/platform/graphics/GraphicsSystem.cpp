// The graphics module's engine system and its installation.
#include "platform/graphics/GraphicsSystem.h"

#include "platform/content/Registry.h"
#include "platform/graphics/Billboard.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DirectionalLight.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/graphics/ParticleBurst.h"

#include <memory>

namespace platform {

GraphicsSystem* GraphicsSystem::Of(Engine& engine) {
    return engine.system<GraphicsSystem>();
}

template <class T>
void GraphicsSystem::AddTo(std::vector<Entry<T>>& list, T& c) {
    RemoveFrom(list, c);
    list.push_back({Handle<T>(&c), ++sequence_});
}

template <class T>
void GraphicsSystem::RemoveFrom(std::vector<Entry<T>>& list, T& c) {
    // Destroyed entries go too: an engine that skipped a disable leaves no dangling entry behind.
    std::erase_if(list, [&](const Entry<T>& e) { return e.handle.Get() == &c || !e.handle; });
}

void GraphicsSystem::Add(Camera& c) {
    AddTo(cameras_, c);
}
void GraphicsSystem::Remove(Camera& c) {
    RemoveFrom(cameras_, c);
}
void GraphicsSystem::Add(DirectionalLight& l) {
    AddTo(lights_, l);
}
void GraphicsSystem::Remove(DirectionalLight& l) {
    RemoveFrom(lights_, l);
}
void GraphicsSystem::Add(FollowCamera& f) {
    AddTo(followers_, f);
}
void GraphicsSystem::Remove(FollowCamera& f) {
    RemoveFrom(followers_, f);
}

namespace {
// The live entry switched on last among the highest priority.
template <class T, class Entry, class Priority>
T* Pick(const std::vector<Entry>& list, Priority priority) {
    T* best = nullptr;
    float bestPriority = 0.0f;
    uint64_t bestSequence = 0;
    for (const auto& e : list) {
        T* c = e.handle.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        float p = priority(*c);
        if (!best || p > bestPriority || (p == bestPriority && e.sequence > bestSequence)) {
            best = c;
            bestPriority = p;
            bestSequence = e.sequence;
        }
    }
    return best;
}
}  // namespace

Camera* GraphicsSystem::ActiveCamera() const {
    return Pick<Camera>(cameras_, [](const Camera& c) { return c.depth; });
}

DirectionalLight* GraphicsSystem::ActiveLight() const {
    return Pick<DirectionalLight>(lights_, [](const DirectionalLight&) { return 0.0f; });
}

void GraphicsSystem::OnPhase(Engine& engine, TickPhase phase) {
    if (phase != TickPhase::Input && phase != TickPhase::LateTick) return;
    // A copy: a follower's code may switch cameras on or off.
    std::vector<Handle<FollowCamera>> live;
    live.reserve(followers_.size());
    for (const auto& e : followers_) live.push_back(e.handle);
    for (auto& h : live) {
        FollowCamera* f = h.Get();
        if (!f || !f->isActiveAndEnabled()) continue;
        // The turn comes first so every Update of the tick sees this tick's yaw; the move comes last so the
        // camera sits behind where the target ended the tick.
        if (phase == TickPhase::Input) {
            f->ApplyLook(engine.input().look);
        }
        f->Follow();
    }
}

void InstallGraphics(Engine& engine) {
    if (!GraphicsSystem::Of(engine)) engine.AddSystem(std::make_unique<GraphicsSystem>());
    ContentRegistry& registry = engine.registry();
    MeshShape::Register(registry);
    Camera::Register(registry);
    FollowCamera::Register(registry);
    DirectionalLight::Register(registry);
    LineRenderer::Register(registry);
    ParticleBurst::Register(registry);
    Outline::Register(registry);
    Billboard::Register(registry);
}

}  // namespace platform
