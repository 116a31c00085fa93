// A coloured line through points in world space: the throw arc and its arrow head, debug lines.
// Like the arc code expects, the point count and the points are separate: SetPositions fills at most
// positionCount points, and the line shows exactly positionCount points.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace platform {

class LineRenderer : public Component {
  public:
    float width = 0.05f;  // metres
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with points at the origin, or cuts the tail; negative counts as 0.
    void SetPositionCount(int count);
    // Copies the first min(positionCount, size) points.
    void SetPositions(std::span<const glm::vec3> positions);
    // Out-of-range indices are ignored (set) or read as the origin (get).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    // The points drawn, in order.
    const std::vector<glm::vec3>& points() const { return points_; }

    static void Register(ContentRegistry& registry);

  private:
    std::vector<glm::vec3> points_;
};

}  // namespace platform
