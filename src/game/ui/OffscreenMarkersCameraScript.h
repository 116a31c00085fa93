// The main camera's side of the off-screen markers: the list of marked objects and, every time the screen
// is painted, an icon and an arrow at the screen's edge for each one the camera cannot see.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasDrawer.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class ContentRegistry;
class Camera;
}  // namespace platform

namespace tabby {

class OffscreenMarker;

class OffscreenMarkersCameraScript : public platform::Component {
  public:
    // Where one marker goes on screen, in pixels from the top-left corner (y down).
    struct Placement {
        glm::vec2 iconCentre{0.0f};
        float iconSide = 0.0f;
        bool hasArrow = false;  // false when the icon sits on the object's own screen point
        glm::vec2 arrowCentre{0.0f};
        glm::vec2 arrowSize{0.0f};   // width, height
        float arrowRotation = 0.0f;  // degrees, clockwise on screen; 0 points the arrow's top edge up
    };

    // Hides every marker while set (the markers stay on the list).
    bool IsHidden = false;
    // The screen's height over the icon's side: the icon is 1/25 of the screen high.
    float IconSize = 25.0f;
    // Drawn from the last to the first; destroyed markers drop out when the screen is next painted.
    std::vector<platform::Handle<OffscreenMarker>> _trackedObjects;

    OffscreenMarkersCameraScript() = default;
    // A copy keeps the settings, not the list or the overlay, which belong to the original's camera.
    OffscreenMarkersCameraScript(const OffscreenMarkersCameraScript& other)
        : Component(other), IsHidden(other.IsHidden), IconSize(other.IconSize) {}

    void Awake() override;
    void OnDestroy() override;

    // Adds a marker to the list; a marker already on it is refused with a warning.
    bool Track(OffscreenMarker& marker);

    // What the canvas calls when it paints the screen.
    void DrawMarkers(platform::CanvasDrawer& drawer);

    // Where a marker at `world` goes on a `screen`-sized view of `camera`. A point behind the camera is
    // mirrored in front of it first, so the arrow points to the side the object is on.
    static Placement Place(const platform::Camera& camera, glm::vec3 world, glm::vec2 screen, float iconSize);

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Handle<platform::SceneObject> overlay_;  // our canvas object below the camera
};

}  // namespace tabby
