// One baked navigation mesh of a scene (Detour) and the queries the agents and the game ask of it.
#include "platform/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

namespace platform {

namespace {

// Nodes the path search may open: a school-sized mesh has a few thousand polygons.
constexpr int kSearchNodes = 4096;

// Relies on glm::vec3 keeping x, y and z as three adjacent floats, the layout Detour reads. The
// pointer is good only while `v` lives.
const float* Ptr(const glm::vec3& v) {
    return &v.x;
}

}  // namespace

// Detour allocates its meshes and queries through its own allocator, so each goes back through its
// matching free function; a plain delete would bypass that.
void NavMesh::MeshDeleter::operator()(dtNavMesh* m) const {
    dtFreeNavMesh(m);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const {
    dtFreeNavMeshQuery(q);
}

// Defined here because the header only forward-declares the query and filter types, and the
// filter's default deleter needs the complete type.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

// Takes over `data` on every path: a failed mesh init frees it here, and after a successful one
// the mesh frees it along with itself.
std::unique_ptr<NavMesh> NavMesh::FromTileData(unsigned char* data, int size) {
    std::unique_ptr<NavMesh> out(new NavMesh());
    out->mesh_.reset(dtAllocNavMesh());
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        // Detour takes the data only when init succeeds.
        dtFree(data);
        return nullptr;
    }
    out->query_.reset(dtAllocNavMeshQuery());
    // From here on the mesh owns the tile data, so this return must not free it again; destroying
    // `out` does that.
    if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_.get(), kSearchNodes))) return nullptr;
    out->filter_ = std::make_unique<dtQueryFilter>();
    return out;
}

int NavMesh::polyCount() const {
    // The const cast picks Detour's public getTile overload, as the non-const one is private. The
    // bake makes a single tile, hence index 0.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    // Detour stores each off-mesh link as a polygon too, so 120 polygons with 5 links count as 115
    // of floor.
    return tile && tile->header ? tile->header->polyCount - tile->header->offMeshConCount : 0;
}

int NavMesh::offMeshLinkCount() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    return tile && tile->header ? tile->header->offMeshConCount : 0;
}

dtPolyRef NavMesh::FindNearest(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& nearest) const {
    dtPolyRef ref = 0;
    float point[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested. `nearest` is left unwritten then.
    if (dtStatusFailed(query_->findNearestPoly(Ptr(p), Ptr(halfExtents), filter_.get(), &ref, point)) || !ref)
        return 0;
    nearest = {point[0], point[1], point[2]};
    return ref;
}

bool NavMesh::SamplePosition(const glm::vec3& p, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    glm::vec3 nearest;
    // The search box holds the sphere; a corner of the box may still be farther than the radius.
    if (!FindNearest(p, glm::vec3(maxDistance), nearest)) return false;
    float distance = glm::distance(p, nearest);
    // With a limit of 2, a point offset by 1.5 in both x and z fits the box but is about 2.12
    // away, so it is refused.
    if (distance > maxDistance) return false;
    hit.hit = true;
    hit.position = nearest;
    hit.distance = distance;
    return true;
}

NavPathStatus NavMesh::FindPolygons(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef,
                                    const glm::vec3& end, std::vector<dtPolyRef>& polys,
                                    glm::vec3& reachedEnd) const {
    polys.resize(kMaxPathPolys);
    int count = 0;
    dtStatus status = query_->findPath(startRef, endRef, Ptr(start), Ptr(end), filter_.get(), polys.data(),
                                       &count, kMaxPathPolys);
    polys.resize(dtStatusFailed(status) ? 0 : count);
    if (polys.empty()) return NavPathStatus::Invalid;
    reachedEnd = end;
    // Detour also succeeds when it only gets close, or when the corridor outgrows the buffer; only
    // the last polygon tells whether the target was reached.
    if (polys.back() == endRef) return NavPathStatus::Complete;
    float closest[3];
    if (dtStatusSucceed(query_->closestPointOnPoly(polys.back(), Ptr(end), closest, nullptr)))
        reachedEnd = {closest[0], closest[1], closest[2]};
    return NavPathStatus::Partial;
}

void NavMesh::Corners(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polys, int count,
                      std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (count <= 0) return;
    float points[kMaxCorners * 3];
    int n = 0;
    // `n` starts at 0, so a call refused for its arguments leaves no corners. A line with more
    // than kMaxCorners corners is cut short.
    query_->findStraightPath(Ptr(start), Ptr(end), polys, count, points, nullptr, nullptr, &n, kMaxCorners);
    corners.reserve(n);
    for (int i = 0; i < n; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, const glm::vec3& extents,
                            NavPath& path) const {
    path.Clear();
    glm::vec3 start, end;
    dtPolyRef startRef = FindNearest(from, extents, start);
    dtPolyRef endRef = FindNearest(to, extents, end);
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> polys;
    glm::vec3 reached;
    // A partial path still returns true, so callers that need to arrive must check the status.
    path.status = FindPolygons(startRef, start, endRef, end, polys, reached);
    if (path.status == NavPathStatus::Invalid) return false;
    Corners(start, reached, polys.data(), static_cast<int>(polys.size()), path.corners);
    return true;
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, const glm::vec3& extents,
                      NavMeshHit& hit) const {
    hit = {};
    glm::vec3 start;
    dtPolyRef startRef = FindNearest(from, extents, start);
    if (!startRef) {
        // Not on the mesh: the ray is stopped where it begins.
        hit.hit = true;
        hit.position = from;
        return true;
    }
    float t = 0.0f;
    float normal[3] = {0, 0, 0};
    dtPolyRef visited[kMaxPathPolys];
    int nVisited = 0;
    query_->raycast(startRef, Ptr(start), Ptr(to), filter_.get(), &t, normal, visited, &nVisited,
                    kMaxPathPolys);
    glm::vec3 end = to;
    // `t` is the fraction of the way from `start` to `to`, and Detour sets it to a huge value when
    // no wall is met. From x = 0 to x = 10, a `t` of 0.4 ends the ray at x = 4.
    bool blocked = t <= 1.0f;
    if (blocked) end = start + (to - start) * t;
    // The raycast works in the floor plane; put the point back on the floor it ended on.
    if (nVisited > 0) {
        float h = end.y;
        // The last visited polygon is the one the ray ended on. If its height can't be read, the
        // interpolated one stays.
        if (dtStatusSucceed(query_->getPolyHeight(visited[nVisited - 1], Ptr(end), &h))) end.y = h;
    }
    hit.hit = blocked;
    hit.position = end;
    hit.normal = {normal[0], normal[1], normal[2]};
    // Measured from the snapped start, not from `from`, and after the height correction.
    hit.distance = glm::distance(start, end);
    return blocked;
}

int NavMesh::LinkNumberOf(dtPolyRef ref) const {
    const dtOffMeshConnection* con = static_cast<const dtNavMesh&>(*mesh_).getOffMeshConnectionByRef(ref);
    // The builder stores each link's index in the bake input as its user id. Index 0 is a real
    // link, so -1 marks an ordinary polygon.
    return con ? static_cast<int>(con->userId) : -1;
}

}  // namespace platform
