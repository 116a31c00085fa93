// A second camera that keeps a view of a target: every 0.15 s, while the target is not the first thing a
// short ray from the camera meets, it jumps to one of its stand-by places.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/RaycastHit.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class SecondaryCam : public platform::Component {
  public:
    static constexpr float kCheckSeconds = 0.15f;
    static constexpr float kRayMetres = 5.0f;
    static constexpr float kAimRaise = 0.7f;  // metres above the target's point the ray aims at
    static constexpr int kTries = 30;

    platform::Handle<platform::Camera> cam;
    std::vector<platform::Handle<platform::SceneObject>> CameraPositions;
    platform::Handle<platform::SceneObject> RaycastPos;
    platform::LayerMask layerContainingObjects = platform::LayerMask::All();
    int randomIndex = 0;
    platform::RaycastHit hit;

    void OnEnable() override;
    static void Register(platform::ContentRegistry& registry);

  private:
    platform::Routine Keep();
    void Check();
};

}  // namespace tabby
