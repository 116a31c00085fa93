// A path across the navigation mesh as a line of corners, for agents and the footstep guide.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace platform {

enum class NavPathStatus {
    Complete,  // reaches the destination
    Partial,   // ends at the reachable point nearest the destination
    Invalid,   // no path (a point off the mesh)
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // World positions from the start to the end, both included; empty when invalid.
    std::vector<glm::vec3> corners;

    // Metres along the corners.
    float Length() const {
        float length = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
    void Clear() {
        status = NavPathStatus::Invalid;
        corners.clear();
    }
};

}  // namespace platform
