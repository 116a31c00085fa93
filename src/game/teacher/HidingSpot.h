// A piece of furniture the cat can hide in: its trigger volume offers the hide button, and its own camera
// shows the room while the cat is inside, turned left and right by the look input within a set angle.
#pragma once

#include "core/GameLayer.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
}

namespace tabby {

class HidingSpot : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> spawnPoint;  // where the cat comes out; empty: where it hid
    platform::Handle<platform::Camera> hidingCamera;
    float rotationSpeed = 3.0f;      // degrees per degree of look input
    float maxRotationAngle = 45.0f;  // degrees either side of the camera's resting direction
    float currentRotationY = 0.0f;   // degrees; kept between visits

    platform::SceneObject* SpawnPoint() const { return spawnPoint.Get(); }
    platform::Camera* HidingCamera() const { return hidingCamera.Get(); }

    void Awake() override;
    void Update() override;

    static void Register(platform::ContentRegistry& registry);
};

}  // namespace tabby
