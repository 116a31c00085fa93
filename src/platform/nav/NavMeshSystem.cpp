// The navigation of the running scene: bakes and caches its mesh from the active sources, answers path and
// point queries, and moves every agent once per tick at the agents' phase.
#include "platform/nav/NavMeshSystem.h"

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/OffMeshLink.h"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& item) {
    for (auto& h : list)
        if (h.Get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [&](const Handle<T>& h) { return h.Get() == &item || !h; });
}

// Creation order of objects, then order on the object: the same scene gathers in the same order every
// time it is built, which keeps the cache key (and the bake) identical.
template <class T>
void SortStable(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& h) { return !h; });
    auto key = [](const Handle<T>& h) {
        const Component* c = h.Get();
        const auto& all = c->gameObject().components();
        size_t index = 0;
        while (index < all.size() && all[index].get() != c) ++index;
        return std::make_tuple(c->gameObject().id(), index);
    };
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

}  // namespace

NavMeshSystem::NavMeshSystem(Engine& engine) : engine_(engine) {}
NavMeshSystem::~NavMeshSystem() = default;

void NavMeshSystem::SetSettings(const NavMeshSettings& settings) {
    settings_ = settings;
    // The agents stand on a mesh about to go: they are moved onto the new one before anyone asks.
    cache_.clear();
    current_ = nullptr;
    currentLinks_.clear();
    Refresh(true);
}

void NavMeshSystem::Rebuild() {
    rebuildRequested_ = true;
}

void NavMeshSystem::RebuildNow() {
    Refresh(true);
}

const NavMesh* NavMeshSystem::mesh() {
    if (!refreshed_ || refreshedLoad_ != engine_.sceneLoadCount()) Refresh(false);
    return current_;
}

bool NavMeshSystem::SamplePosition(const glm::vec3& position, float maxDistance, NavMeshHit& hit) {
    hit = {};
    const NavMesh* m = mesh();
    return m && m->SamplePosition(position, maxDistance, hit);
}

bool NavMeshSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path) {
    path.Clear();
    const NavMesh* m = mesh();
    return m && m->CalculatePath(from, to, settings_.placementExtents, path);
}

bool NavMeshSystem::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) {
    hit = {};
    const NavMesh* m = mesh();
    if (!m) {
        hit.hit = true;
        hit.position = from;
        return true;
    }
    return m->Raycast(from, to, settings_.placementExtents, hit);
}

OffMeshLink* NavMeshSystem::LinkComponent(int number) const {
    if (number < 0 || number >= static_cast<int>(currentLinks_.size())) return nullptr;
    return currentLinks_[number].Get();
}

void NavMeshSystem::AddSource(NavMeshSource& source) {
    AddOnce(sources_, source);
    sourcesChanged_ = true;
}

void NavMeshSystem::RemoveSource(NavMeshSource& source) {
    Remove(sources_, source);
    sourcesChanged_ = true;
}

void NavMeshSystem::AddLink(OffMeshLink& link) {
    AddOnce(links_, link);
    sourcesChanged_ = true;
}

void NavMeshSystem::RemoveLink(OffMeshLink& link) {
    Remove(links_, link);
    sourcesChanged_ = true;
}

void NavMeshSystem::AddAgent(NavAgent& agent) {
    AddOnce(agents_, agent);
    agentsSorted_ = false;
}

void NavMeshSystem::RemoveAgent(NavAgent& agent) {
    Remove(agents_, agent);
}

NavBakeInput NavMeshSystem::GatherInput(std::vector<Handle<OffMeshLink>>& links) {
    SortStable(sources_);
    SortStable(links_);
    NavBakeInput input;
    input.boxes.reserve(sources_.size());
    for (auto& h : sources_) {
        NavMeshSource& s = *h.Get();
        input.boxes.push_back({s.transform().localToWorld(), s.center, s.size, s.walkable});
    }
    links = links_;
    for (auto& h : links_) {
        OffMeshLink& l = *h.Get();
        input.links.push_back({l.StartPosition(), l.EndPosition(), l.radius, l.bidirectional});
    }
    return input;
}

void NavMeshSystem::Refresh(bool forceBake) {
    Scene* scene = engine_.activeScene();
    int sceneIndex = scene ? scene->buildIndex() : -1;
    std::string sceneName = scene ? scene->name() : std::string();
    std::vector<Handle<OffMeshLink>> links;
    NavBakeInput input = GatherInput(links);

    auto sameKey = [&](const CacheEntry& e) {
        return e.sceneIndex == sceneIndex && e.sceneName == sceneName && e.input == input;
    };
    auto found = std::find_if(cache_.begin(), cache_.end(), sameKey);
    if (found != cache_.end() && forceBake) {
        // Still in use by the agents until they are placed on the new mesh below.
        if (found->mesh.get() == current_) current_ = nullptr;
        cache_.erase(found);
        found = cache_.end();
    }
    if (found == cache_.end()) {
        CacheEntry entry;
        entry.sceneIndex = sceneIndex;
        entry.sceneName = sceneName;
        entry.mesh = NavMeshBuilder::Build(input, settings_, entry.error);
        entry.input = std::move(input);
        ++bakes_;
        // Make room, never dropping the mesh the agents still stand on.
        while (cache_.size() >= kCachedMeshes) {
            auto oldest = cache_.end();
            for (auto it = cache_.begin(); it != cache_.end(); ++it)
                if (it->mesh.get() != current_ && (oldest == cache_.end() || it->lastUse < oldest->lastUse))
                    oldest = it;
            if (oldest == cache_.end()) break;
            cache_.erase(oldest);
        }
        cache_.push_back(std::move(entry));
        found = cache_.end() - 1;
    }
    found->lastUse = ++useClock_;
    lastError_ = found->error;

    const NavMesh* previous = current_;
    current_ = found->mesh.get();
    currentLinks_ = std::move(links);
    refreshed_ = true;
    refreshedLoad_ = engine_.sceneLoadCount();
    sourcesChanged_ = false;
    rebuildRequested_ = false;
    if (current_ != previous || forceBake) {
        for (auto& a : agents_)
            if (auto* agent = a.Get()) agent->MeshChanged();
    }
}

void NavMeshSystem::StepAgents() {
    if (!agentsSorted_) {
        SortStable(agents_);
        agentsSorted_ = true;
    }
    float dt = engine_.clock().deltaTime();
    // An agent's step may disable another agent (never in practice): walk a copy of the handles.
    for (size_t i = 0; i < agents_.size(); ++i) {
        Handle<NavAgent> h = agents_[i];
        if (auto* agent = h.Get()) agent->Step(dt);
    }
}

void NavMeshSystem::OnPhase(Engine& /*engine*/, TickPhase phase) {
    if (phase != TickPhase::Agents) return;
    // The mesh changes at most once per tick, here, before the agents move on it. A scene nobody has asked
    // about yet (no agents, no queries) is not baked until someone does.
    bool stale = rebuildRequested_ || (autoRebuild && sourcesChanged_) || !refreshed_ ||
                 refreshedLoad_ != engine_.sceneLoadCount();
    if (stale && (refreshed_ || !agents_.empty())) Refresh(rebuildRequested_);
    StepAgents();
}

}  // namespace platform
