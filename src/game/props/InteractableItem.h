// A hinged door or lid the cat swings open and shut with the environment button while it stands at it; the
// item behind it can be picked only while it is open.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Collider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class InteractableItem : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    bool doorState = false;                            // open
    float openDoorRotY = 90.0f, closeDoorRotY = 0.0f;  // degrees of local Y
    platform::Handle<platform::SceneObject> doorTransform;
    // The volume behind the door (the offer of what it hides), on only while it is open.
    platform::Handle<platform::Collider> colliderTrigger;

    static constexpr float kSwingSeconds = 0.4f;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void ToggleDoor();
};

}  // namespace tabby
