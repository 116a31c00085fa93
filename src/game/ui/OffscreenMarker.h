// Marks an object (Miss Krumb) for the main camera, which shows an icon and an arrow at the edge of the
// screen whenever the object is out of view, so the player always knows where the teacher is.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class OffscreenMarkersCameraScript;

class OffscreenMarker : public platform::Component {
  public:
    // Sprite names; empty draws the plain shape in its colour.
    std::string Icon;
    std::string Arrow;
    glm::vec4 Color{1.0f, 0.0f, 0.0f, 1.0f};      // the arrow's
    glm::vec4 IconColor{0.0f, 1.0f, 0.0f, 1.0f};  // the icon's
    // The support component on the main camera that draws this marker; empty when there was no main
    // camera when the marker started.
    platform::Handle<OffscreenMarkersCameraScript> instance;

    // Finds the main camera's support component (adding one when it has none) and joins its list.
    void Start() override;

    // Both colours from HTML colour strings ("#f00", "#ff000080", "red"); one that does not parse gives
    // opaque white.
    void InitOffscreenMarker(const std::string& color, const std::string& iconColor);

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name, any case; nothing when it does not parse.
    static std::optional<glm::vec4> ParseHtmlColor(std::string_view text);

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
