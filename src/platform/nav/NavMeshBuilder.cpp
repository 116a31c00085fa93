// Bakes the school's boxes and links into a navigation mesh: the Recast solo-mesh pipeline, one tile.
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Every polygon is walkable; a zero flag would make Detour's default filter skip it.
constexpr unsigned short kWalkFlag = 1;

template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The triangles of the boxes, split in floors and obstacles: they are rasterised in that order.
struct Triangles {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

std::array<glm::vec3, 8> Corners(const NavBakeInput::Box& box) {
    std::array<glm::vec3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corner[i] = glm::vec3(box.toWorld * glm::vec4(box.center + sign * box.size, 1.0f));
    }
    return corner;
}

struct Bounds {
    glm::vec3 lo{HUGE_VALF}, hi{-HUGE_VALF};
};

Bounds BoundsOf(const std::array<glm::vec3, 8>& corner) {
    Bounds b;
    for (const glm::vec3& c : corner) {
        b.lo = glm::min(b.lo, c);
        b.hi = glm::max(b.hi, c);
    }
    return b;
}

// Most of the school is built of boxes square to the world: those fill their own bounds exactly.
bool FillsItsBounds(const NavBakeInput::Box& box, const Bounds& b) {
    glm::vec3 extent = b.hi - b.lo;
    float boundsVolume = extent.x * extent.y * extent.z;
    float volume = std::abs(glm::determinant(glm::mat3(box.toWorld))) * box.size.x * box.size.y * box.size.z;
    return boundsVolume <= volume * 1.0001f + 1e-9f;
}

// A box square to the world goes into the heightfield as one solid span per cell it covers, which is what
// its twelve triangles would give, many times faster for a floor of thousands of cells.
bool AddSolidBox(rcContext& ctx, rcHeightfield& hf, const Bounds& b, unsigned char area, int mergeThreshold) {
    const float ics = 1.0f / hf.cs, ich = 1.0f / hf.ch;
    int x0 = static_cast<int>(std::floor((b.lo.x - hf.bmin[0]) * ics));
    int x1 = static_cast<int>(std::ceil((b.hi.x - hf.bmin[0]) * ics)) - 1;
    int z0 = static_cast<int>(std::floor((b.lo.z - hf.bmin[2]) * ics));
    int z1 = static_cast<int>(std::ceil((b.hi.z - hf.bmin[2]) * ics)) - 1;
    x0 = std::max(x0, 0);
    z0 = std::max(z0, 0);
    x1 = std::min(x1, hf.width - 1);
    z1 = std::min(z1, hf.height - 1);
    float bottom = b.lo.y - hf.bmin[1], top = b.hi.y - hf.bmin[1];
    if (top < 0.0f || x0 > x1 || z0 > z1) return true;
    int smin = std::clamp(static_cast<int>(std::floor(bottom * ich)), 0, RC_SPAN_MAX_HEIGHT);
    int smax = std::clamp(static_cast<int>(std::ceil(top * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                           static_cast<unsigned short>(smax), area, mergeThreshold))
                return false;
    return true;
}

// The footprint of a box on the floor: the convex hull of its corners seen from above.
std::vector<float> Footprint(const std::array<glm::vec3, 8>& corner) {
    std::array<glm::vec2, 8> p;
    for (int i = 0; i < 8; ++i) p[i] = {corner[i].x, corner[i].z};
    std::sort(p.begin(), p.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        size_t base = hull.size();
        for (int k = 0; k < 8; ++k) {
            glm::vec2 q = pass == 0 ? p[k] : p[7 - k];
            while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), q) <= 0.0f)
                hull.pop_back();
            hull.push_back(q);
        }
        hull.pop_back();
    }
    std::vector<float> verts;
    for (glm::vec2 q : hull) verts.insert(verts.end(), {q.x, 0.0f, q.y});
    return verts;
}

// Twelve triangles of a box, each wound so its normal points out of the box (Recast reads the upward
// faces of a floor as walkable by their normal, whatever the object's transform did to the winding).
void AddBox(const NavBakeInput::Box& box, const std::array<glm::vec3, 8>& corner, Triangles& out) {
    glm::vec3 middle = glm::vec3(box.toWorld * glm::vec4(box.center, 1.0f));
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    int base = static_cast<int>(out.verts.size() / 3);
    for (const glm::vec3& c : corner) out.verts.insert(out.verts.end(), {c.x, c.y, c.z});
    for (const auto& face : kFaces) {
        for (int half = 0; half < 2; ++half) {
            int a = face[0], b = face[1 + half], c = face[2 + half];
            glm::vec3 normal = glm::cross(corner[b] - corner[a], corner[c] - corner[a]);
            glm::vec3 outward = (corner[a] + corner[b] + corner[c]) / 3.0f - middle;
            if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
            out.tris.insert(out.tris.end(), {base + a, base + b, base + c});
        }
    }
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavBakeInput& input, const NavMeshSettings& settings,
                                               std::string& error) {
    error.clear();
    const NavMeshSettings& s = settings;
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f ||
        s.agentMaxClimb < 0.0f) {
        error = "cell sizes and agent height must be positive";
        return nullptr;
    }
    // Boxes square to the world go in as solid spans, turned ones (ramps) as triangles.
    Triangles floors, obstacles;
    std::vector<Bounds> solidFloors, solidObstacles, allObstacles;
    std::vector<std::vector<float>> footprints;
    Bounds all;
    for (const auto& box : input.boxes) {
        auto corner = Corners(box);
        Bounds b = BoundsOf(corner);
        all.lo = glm::min(all.lo, b.lo);
        all.hi = glm::max(all.hi, b.hi);
        if (FillsItsBounds(box, b)) {
            (box.walkable ? solidFloors : solidObstacles).push_back(b);
        } else {
            AddBox(box, corner, box.walkable ? floors : obstacles);
        }
        if (!box.walkable) {
            allObstacles.push_back(b);
            footprints.push_back(Footprint(corner));
        }
    }
    if (floors.tris.empty() && solidFloors.empty()) {
        error = "no walkable source";
        return nullptr;
    }
    rcContext ctx(false);

    // Step 1. Initialise the build configuration from the settings: voxel units throughout.
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = 6;
    // Recast's detail pass reads past its stack with no sampling at all: sample at least every cell.
    cfg.detailSampleDist = cfg.cs * std::max(1.0f, s.detailSampleDistance);
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] = all.lo[i];
        cfg.bmax[i] = all.hi[i];
    }
    // Recast rounds a surface's height up to the next cell: start the cells a hair above a whole number of
    // cells in world space, so floors at round heights (0, 2 m) come out where they are, not a cell higher.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - cfg.ch + cfg.ch * 0.01f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width * static_cast<long>(cfg.height) > 16'000'000L) {
        error = "the sources cover no area, or too much for one mesh at this cell size";
        return nullptr;
    }

    // Step 2. Rasterise the boxes. Floors first with the climb as merge threshold; obstacles after, with
    // none, so an obstacle standing on a floor keeps its top unwalkable.
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the heightfield";
        return nullptr;
    }
    bool rasterised = true;
    for (const Bounds& b : solidFloors)
        rasterised = rasterised && AddSolidBox(ctx, *solid, b, RC_WALKABLE_AREA, cfg.walkableClimb);
    if (rasterised && !floors.tris.empty()) {
        floors.areas.assign(floors.tris.size() / 3, RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, floors.verts.data(),
                                static_cast<int>(floors.verts.size() / 3), floors.tris.data(),
                                static_cast<int>(floors.areas.size()), floors.areas.data());
        rasterised = rcRasterizeTriangles(
            &ctx, floors.verts.data(), static_cast<int>(floors.verts.size() / 3), floors.tris.data(),
            floors.areas.data(), static_cast<int>(floors.areas.size()), *solid, cfg.walkableClimb);
    }
    for (const Bounds& b : solidObstacles)
        rasterised = rasterised && AddSolidBox(ctx, *solid, b, RC_NULL_AREA, 0);
    if (rasterised && !obstacles.tris.empty()) {
        obstacles.areas.assign(obstacles.tris.size() / 3, RC_NULL_AREA);
        rasterised = rcRasterizeTriangles(
            &ctx, obstacles.verts.data(), static_cast<int>(obstacles.verts.size() / 3), obstacles.tris.data(),
            obstacles.areas.data(), static_cast<int>(obstacles.areas.size()), *solid, 0);
    }
    if (!rasterised) {
        error = "rasterising the sources failed";
        return nullptr;
    }

    // Step 3. Filter walkable surfaces: steps an agent can climb stay, ledges and low ceilings go.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    // Step 4. Partition the walkable surface into simple regions, after clearing the floor under every
    // obstacle (a hollow one taller than an agent would leave floor inside it) and keeping the agents'
    // radius off walls.
    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact heightfield failed";
        return nullptr;
    }
    solid.reset();
    for (size_t i = 0; i < allObstacles.size(); ++i)
        rcMarkConvexPolyArea(&ctx, footprints[i].data(), static_cast<int>(footprints[i].size() / 3),
                             allObstacles[i].lo.y - s.agentMaxClimb, allObstacles[i].hi.y, RC_NULL_AREA,
                             *chf);
    bool regions = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    switch (s.partition) {
        case NavPartition::Watershed:
            regions = regions && rcBuildDistanceField(&ctx, *chf) &&
                      rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavPartition::Monotone:
            regions =
                regions && rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavPartition::Layers:
            regions = regions && rcBuildLayerRegions(&ctx, *chf, 0, cfg.minRegionArea);
            break;
    }
    if (!regions) {
        error = "building regions failed";
        return nullptr;
    }

    // Step 5. Trace and simplify the region contours.
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "tracing contours failed";
        return nullptr;
    }

    // Step 6. Build convex polygons from the contours.
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building polygons failed";
        return nullptr;
    }

    // Step 7. Add the detail mesh that gives each polygon its true height (ramps, steps).
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "building the detail mesh failed";
        return nullptr;
    }
    chf.reset();
    contours.reset();
    if (pmesh->npolys == 0) {
        error = "no walkable area is left after keeping the agents' radius off the walls";
        return nullptr;
    }

    // Step 8. Hand polygons, detail and off-mesh links to Detour.
    for (int i = 0; i < pmesh->npolys; ++i) {
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;
    }
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;
    for (size_t i = 0; i < input.links.size(); ++i) {
        const auto& l = input.links[i];
        linkVerts.insert(linkVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        linkRadii.push_back(l.radius);
        linkFlags.push_back(kWalkFlag);
        linkAreas.push_back(RC_WALKABLE_AREA);
        linkDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(i));
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(input.links.size());
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour refused the mesh (too many vertices for one tile?)";
        return nullptr;
    }
    auto mesh = NavMesh::FromTileData(data, size);
    if (!mesh) error = "Detour could not load the mesh";
    return mesh;
}

}  // namespace platform
