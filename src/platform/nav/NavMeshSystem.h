// The navigation of the running scene: bakes and caches its mesh from the active sources, answers path and
// point queries, and moves every agent once per tick at the agents' phase.
#pragma once

#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavPath.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class NavAgent;
class NavMeshSource;
class OffMeshLink;

class NavMeshSystem : public EngineSystem {
  public:
    // Baked meshes kept for reuse: a barrier that comes and goes, a level that is played again.
    static constexpr size_t kCachedMeshes = 4;

    explicit NavMeshSystem(Engine& engine);
    ~NavMeshSystem() override;

    const NavMeshSettings& settings() const { return settings_; }
    // New bake settings drop every cached mesh and bake the scene again at once.
    void SetSettings(const NavMeshSettings& settings);

    // When on, a source or link that becomes active or inactive changes the mesh at the next agents' phase.
    // When off, the mesh changes only on Rebuild().
    bool autoRebuild = true;
    // Bakes the active sources afresh at the next agents' phase (picks up sources that moved).
    void Rebuild();
    // Bakes now; for tools and tests.
    void RebuildNow();

    // The mesh in use, or nullptr when the scene has nothing walkable. The first query of a newly loaded
    // scene bakes (or fetches) its mesh at once, so agents can start walking in their first frame.
    const NavMesh* mesh();
    int bakeCount() const { return bakes_; }  // bakes actually run, cache hits excluded
    const std::string& lastBakeError() const { return lastError_; }

    // The nearest mesh point within `maxDistance` metres of `position`.
    bool SamplePosition(const glm::vec3& position, float maxDistance, NavMeshHit& hit);
    // A path between two points on the mesh; false when either is off the mesh (see SamplePosition).
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path);
    // A straight walk along the floor; true when a wall stops it before `to`.
    bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit);

    // The link component that the mesh in use numbers `number`, or nullptr.
    OffMeshLink* LinkComponent(int number) const;

    // Sources, links and agents announce themselves while active and enabled.
    void AddSource(NavMeshSource& source);
    void RemoveSource(NavMeshSource& source);
    void AddLink(OffMeshLink& link);
    void RemoveLink(OffMeshLink& link);
    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);
    size_t agentCount() const { return agents_.size(); }

    void OnPhase(Engine& engine, TickPhase phase) override;

  private:
    struct CacheEntry {
        int sceneIndex = -1;
        std::string sceneName;
        NavBakeInput input;
        std::unique_ptr<NavMesh> mesh;  // nullptr: nothing walkable
        std::string error;
        uint64_t lastUse = 0;
    };

    void Refresh(bool forceBake);
    NavBakeInput GatherInput(std::vector<Handle<OffMeshLink>>& links);
    void StepAgents();

    Engine& engine_;
    NavMeshSettings settings_;
    std::vector<Handle<NavMeshSource>> sources_;
    std::vector<Handle<OffMeshLink>> links_;
    std::vector<Handle<NavAgent>> agents_;
    bool agentsSorted_ = true;

    std::vector<CacheEntry> cache_;
    const NavMesh* current_ = nullptr;
    std::vector<Handle<OffMeshLink>> currentLinks_;  // by the numbers of the mesh in use
    bool refreshed_ = false;                         // the mesh in use belongs to the scene load below
    int refreshedLoad_ = -1;                         // the engine's scene load count at that refresh
    bool sourcesChanged_ = false;
    bool rebuildRequested_ = false;
    uint64_t useClock_ = 0;
    int bakes_ = 0;
    std::string lastError_;
};

}  // namespace platform
