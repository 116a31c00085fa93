// The attic hatch: opening swings the hatch down, then slides the ladder down; closing slides the ladder up,
// then swings the hatch shut.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class BoxCollider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class AtticDoorOpener : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    ObjectHandle ladder, upPosition, downPosition, atticDoor;
    float slideDuration = 1.0f;  // seconds of the ladder's slide
    bool isAtticOpen = false;
    float openDoorRotZ = 0.0f, closeDoorRotZ = 0.0f;
    // Local Euler angles (degrees) of the hatch, set before the first frame.
    glm::vec3 atticDoorClosePos{0.0f}, atticDoorOpenPos{0.0f, 0.0f, 45.0f};
    platform::Handle<platform::BoxCollider> ladderCollider;

    static constexpr float kHatchSeconds = 1.0f;

    void Start() override;
    void OpenAttic();
    void ToggleCollider();

  private:
    void SetOwnCollider(bool on);
};

}  // namespace tabby
