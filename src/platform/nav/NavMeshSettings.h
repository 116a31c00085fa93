// How the school's walkable floors become a navigation mesh: voxel sizes and the agents it is baked for.
#pragma once

#include <glm/glm.hpp>

namespace platform {

// How the walkable floor is cut into regions before polygons are made.
enum class NavPartition {
    Watershed,  // the best polygons; the slowest
    Monotone,   // the fastest; long thin polygons
    Layers,     // between the two
};

// One mesh serves every agent (teacher and kids), so it is baked for the widest one: the teacher.
struct NavMeshSettings {
    float cellSize = 0.2f;              // metres, horizontal voxel size
    float cellHeight = 0.1f;            // metres, vertical voxel size
    float agentRadius = 0.35f;          // metres kept free of walls; rounded up to whole cells
    float agentHeight = 2.0f;           // metres of clearance an agent needs
    float agentMaxClimb = 0.4f;         // metres of step an agent walks up
    float agentMaxSlope = 45.0f;        // degrees
    float regionMinSize = 8.0f;         // cells per side: smaller islands are dropped
    float regionMergeSize = 20.0f;      // cells per side: smaller regions merge into neighbours
    float edgeMaxLength = 12.0f;        // metres
    float edgeMaxError = 1.3f;          // cells, contour simplification
    float detailSampleDistance = 6.0f;  // cells between height samples of the detail mesh (at least 1)
    float detailSampleMaxError = 1.0f;  // cells of height
    NavPartition partition = NavPartition::Watershed;
    // Half extents (metres) of the box searched around an agent's own position to put it on the mesh.
    glm::vec3 placementExtents{1.0f, 1.5f, 1.0f};
    // Half extents (metres) searched around a destination that lies off the mesh (a cat on a table).
    glm::vec3 destinationExtents{2.0f, 3.0f, 2.0f};
};

}  // namespace platform
