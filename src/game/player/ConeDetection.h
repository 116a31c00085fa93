// The cat's target cone: every half second, the objects of the target layers within a cone in front of the
// cat, which the throw aims at.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <vector>

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class ConeDetection : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static constexpr int kBufferSize = 10;

    float detectionRadius = 5.0f;  // metres
    float coneAngle = 60.0f;       // degrees, the full opening
    platform::LayerMask targetLayer;
    float detectionInterval = 0.5f;  // seconds between scans
    // The overlap query's fixed buffer: hits beyond the first ten of a scan are dropped.
    std::array<platform::Collider*, kBufferSize> detectedColliders{};
    // The last scan's objects, each once, in hit order.
    std::vector<platform::Handle<platform::SceneObject>> detected;
    bool useGizmos = false;

    void OnEnable() override;
    void OnDisable() override;

    // One scan, appended to `detected`.
    void Scan() { ScanInto(detected); }
    // What the cone holds at this moment, in hit order, leaving `detected` as the last timed scan left it:
    // the throw and its target mark ask this, so turning to face someone and throwing at once flies at them.
    std::vector<platform::Handle<platform::SceneObject>> InConeNow();

  private:
    platform::Routine ScanLoop();
    void ScanInto(std::vector<platform::Handle<platform::SceneObject>>& out);
};

}  // namespace tabby
