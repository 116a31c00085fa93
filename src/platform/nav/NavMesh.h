// One baked navigation mesh of a scene (Detour) and the queries the agents and the game ask of it.
#pragma once

#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavPath.h"

#include <DetourNavMesh.h>

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class dtNavMeshQuery;
class dtQueryFilter;

namespace platform {

class NavMesh {
  public:
    // Polygons a path may cross: enough for a walk from one end of the school to the other.
    static constexpr int kMaxPathPolys = 1024;
    static constexpr int kMaxCorners = 256;

    // Takes Detour tile data made by dtCreateNavMeshData (freed with dtFree); nullptr when Detour refuses it.
    static std::unique_ptr<NavMesh> FromTileData(unsigned char* data, int size);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh& detour() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }
    int polyCount() const;
    int offMeshLinkCount() const;

    // The nearest polygon within the half extents of `p`, and the nearest point on it; 0 when none.
    dtPolyRef FindNearest(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& nearest) const;
    // The nearest mesh point no farther than `maxDistance` metres from `p`.
    bool SamplePosition(const glm::vec3& p, float maxDistance, NavMeshHit& hit) const;
    // Polygons from one point to another; `reachedEnd` is the destination, or for a partial path the
    // point of the last polygon nearest to it.
    NavPathStatus FindPolygons(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef,
                               const glm::vec3& end, std::vector<dtPolyRef>& polys,
                               glm::vec3& reachedEnd) const;
    // The corners of the shortest line through a polygon corridor, `start` and `end` included.
    void Corners(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polys, int count,
                 std::vector<glm::vec3>& corners) const;
    // A path between two points that lie on the mesh (within `extents` of it); false when there is none.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, const glm::vec3& extents,
                       NavPath& path) const;
    // Walks a straight line along the floor from `from` towards `to`; true when a wall stops it first.
    bool Raycast(const glm::vec3& from, const glm::vec3& to, const glm::vec3& extents, NavMeshHit& hit) const;
    // The off-mesh link number (as baked) of an off-mesh connection polygon, or -1.
    int LinkNumberOf(dtPolyRef ref) const;

  private:
    NavMesh();
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace platform
