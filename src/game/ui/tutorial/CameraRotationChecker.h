// Watches the player's camera during the first tutorial's camera step: a flick
// (more than 2 degrees in one frame) or a slow drag (10 degrees of turning in
// all) tells the level controller the player has learnt to look around.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class CameraRotationChecker : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    // Degrees the camera must turn within one frame (a flick).
    static constexpr float kTurnDegrees = 2.0f;
    // Degrees of turning, frame by frame added up, that a slow drag needs.
    static constexpr float kTotalTurnDegrees = 10.0f;

    glm::quat _previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasRotated = false;
    float _turnedDegrees = 0.0f;  // added up over the frames of the step so far
    platform::Handle<platform::SceneObject> _activeLookRegion;

    void Start() override;
    void Update() override;

    // The angle between two rotations in degrees (0 for rotations closer than the
    // dot product's rounding).
    static float AngleBetween(const glm::quat& a, const glm::quat& b);
};

}  // namespace tabby
