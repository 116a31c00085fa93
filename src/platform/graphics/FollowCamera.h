// The player's camera: orbits behind and above a target (the cat), turned by the input command's `look`
// degrees. It runs headless too, so the game can read the camera's yaw to steer the cat relative to it.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace platform {

class FollowCamera : public Component {
  public:
    Handle<SceneObject> target;
    float distance = 4.0f;  // metres from the pivot
    float height = 1.2f;    // metres of the pivot above the target's origin
    // Degrees. Yaw 0 looks along +z, positive turns right (towards +x); positive pitch looks further down.
    float yaw = 0.0f;
    float pitch = 20.0f;
    float minPitch = -10.0f;
    float maxPitch = 70.0f;
    float lookScale = 1.0f;  // multiplies the input command's look degrees
    bool acceptLook = true;  // false while the game holds the camera (a catch scene)

    // Turns by one tick's look input; called by the graphics system right after the input command is set.
    void ApplyLook(const glm::vec2& lookDegrees);
    // Puts the camera at its orbit position around the target, looking at the pivot.
    void Follow();
    // The ground direction the camera faces (unit, y = 0): "forward" for the joystick.
    glm::vec3 planarForward() const;
    glm::vec3 planarRight() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ContentRegistry& registry);
};

}  // namespace platform
