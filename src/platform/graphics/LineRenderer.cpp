// World-space lines: the points the window draws.
#include "platform/graphics/LineRenderer.h"

#include <algorithm>

namespace platform {

// Holds the points of a line, with the count and the contents set in separate steps.
// SetPositionCount alters the length, while SetPositions and SetPosition write only inside it, so
// a growing line needs its count raised first.
void LineRenderer::SetPositionCount(int count) {
    points_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    // With 3 points held and 5 given, the last two are dropped; with 5 held and 3 given, the final
    // two keep their old values.
    size_t n = std::min(points_.size(), positions.size());
    std::copy_n(positions.begin(), n, points_.begin());
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index >= 0 && index < positionCount()) return points_[static_cast<size_t>(index)];
    return glm::vec3(0.0f);
}

void LineRenderer::Register(ContentRegistry& registry) {
    registry.Register<LineRenderer>("LineRenderer")
        .Field("width", &LineRenderer::width)
        .Field("colour", &LineRenderer::colour)
        .Field("style", &LineRenderer::style)
        .Field("printSpacing", &LineRenderer::printSpacing)
        // Content gives the initial points; the count follows them.
        .Field("points", &LineRenderer::points_);
}

}  // namespace platform
