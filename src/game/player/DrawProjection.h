// The throw's preview: the arc an untargeted throw would fly, sampled until it
// meets something, with an arrow head at its end.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class ContentRegistry;
class LineRenderer;
class Transform;
}  // namespace platform

namespace tabby {

class ThrowObject;

class DrawProjection : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::Handle<platform::LineRenderer> fullLine;
    platform::Handle<platform::LineRenderer> halfLine;
    int fullPoints = 200;
    int halfPoints = 80;
    platform::Handle<ThrowObject> cannonController;
    platform::Handle<platform::LineRenderer> lineRenderer;  // the line in use
    int numPoints = 50;
    float timeBetweenPoints = 0.1f;  // seconds of flight between samples
    platform::LayerMask CollidableLayers;
    bool isAiming = false;

    void Start() override;
    void Update() override;

    void Projection(bool status) { isAiming = status; }
    void HalfOrFullProjection(bool full);
    // Appends the two barbs and the tip at `end`, the arc arriving from
    // `previous`.
    void DrawArrowHead(const glm::vec3& end, const glm::vec3& previous);

    // The velocity an untargeted throw from `point` gives the item now carried (1 kg when none).
    static glm::vec3 LaunchVelocity(const ThrowObject& thrower, const platform::Transform& point);

  private:
    // The resting line: two points, shown only while aiming.
    void ResetLine(platform::LineRenderer& line);
    std::vector<glm::vec3> points_;  // scratch, kept between frames
};

}  // namespace tabby
