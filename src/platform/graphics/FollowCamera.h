// The player's camera: orbits behind and above a target (the cat), turned by the input command's `look`
// degrees, and keeps out of walls. It runs headless too, so the game can read the camera's yaw to steer the
// cat relative to it.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/time/Clock.h"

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

    // Keeping out of walls: a sphere is swept from the pivot towards the orbit position against these
    // layers (triggers and the target's own colliders never count). The camera stops where the sphere first
    // touches, so it stays `collisionRadius` clear of the wall face, but never nearer than `minDistance`.
    // It pulls in at once; when the way clears it eases back out at `returnSpeed`, so a doorway or a pillar
    // passing behind the cat does not make the view jump.
    LayerMask collisionMask;        // nothing blocks by default: content names the walls' layers
    float collisionRadius = 0.25f;  // metres
    float minDistance = 0.6f;       // metres from the pivot
    float returnSpeed = 4.0f;       // metres per second of unscaled game time

    // Turns by one tick's look input; called by the graphics system right after the input command is set.
    void ApplyLook(const glm::vec2& lookDegrees);
    // Puts the camera at its orbit position around the target, looking at the pivot, as far out as the walls
    // let it. Called twice a tick by the graphics system; it eases out by the game time since the last call.
    void Follow();
    // Metres from the pivot where the last Follow put the camera: `distance` when nothing is in the way
    // (negative before the first).
    float currentDistance() const { return current_; }
    // The ground direction the camera faces (unit, y = 0): "forward" for the joystick.
    glm::vec3 planarForward() const;
    glm::vec3 planarRight() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ContentRegistry& registry);

  private:
    // How far out the camera may sit along `back` (unit) from the pivot, up to `wanted` metres.
    float ClearDistance(const SceneObject& t, const glm::vec3& pivot, const glm::vec3& back, float wanted);

    float current_ = -1.0f;  // metres; negative until the first Follow after the camera comes on
    Micros lastFollow_ = 0;  // unscaled game time of the last Follow
};

}  // namespace platform
