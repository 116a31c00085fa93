// Turns the launch point's holder by the aim drag, within a pitch and yaw box
// around its resting angles.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class MoveAim;

class AimTheTarget : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    platform::Handle<MoveAim> target;
    float rotationSpeed = 5.0f;  // degrees per pixel of drag
    // Degrees: pitch (x) and yaw (y) limits of the aim.
    float limitXNeg = -15.0f;
    float limitXPositive = 15.0f;
    float limitYNeg = -30.0f;
    float limitYPositive = 30.0f;
    glm::vec3 currentEulerAngles{0.0f};
    glm::vec3 defultEulerAngles{0.0f};
    bool isAiming = false;

    void Start() override;
    void Update() override;

    void AimTarget(bool status) { isAiming = status; }
    // Degrees above 180 read as the negative turn.
    static float NormalizeAngle(float a) { return a > 180.0f ? a - 360.0f : a; }
    // The rotation's Euler angles, normalised, with pitch and yaw held inside the
    // limits.
    glm::vec3 ClampRotation(const glm::quat& q) const;
};

}  // namespace tabby
