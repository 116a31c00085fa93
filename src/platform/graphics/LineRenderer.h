// A coloured line through points in world space: the throw arc and its arrow head, debug lines.
// Like the arc code expects, the point count and the points are separate: SetPositions fills at most
// positionCount points, and the line shows exactly positionCount points.
#pragma once

#include "platform/content/ContentValues.h"
#include "platform/content/Registry.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// How the line is drawn: a ribbon turned to the camera, or a trail of paw prints lying on the floor
// under the line, alternating left and right every `printSpacing` metres (the footstep guide's look).
enum class LineStyle { Ribbon, Footprints };

class LineRenderer : public Component {
  public:
    float width = 0.05f;  // metres; a print's length is twice its width
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    LineStyle style = LineStyle::Ribbon;
    float printSpacing = 0.35f;  // metres between prints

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

template <>
struct EnumNames<LineStyle> {
    static constexpr std::array<std::pair<std::string_view, LineStyle>, 2> values{{
        {"Ribbon", LineStyle::Ribbon},
        {"Footprints", LineStyle::Footprints},
    }};
};

}  // namespace platform
