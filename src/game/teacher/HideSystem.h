// The cat's hiding: standing in a hiding spot's volume offers the hide button; hiding switches the cat off
// (so Miss Krumb's catch volume cannot meet it) and films the room from the spot's camera until the unhide
// button puts the cat back where it hid, or at the spot's own way out.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class HidingSpot;

class HideSystem : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> hideButton, unhideButton;  // canvas buttons
    platform::Handle<HidingSpot> currentHidingSpot;
    glm::vec3 originalPosition{0.0f};
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void HidePlayer();
    void UnhidePlayer();
    // The cat is inside a spot with its object switched off.
    bool IsHidden() const { return hidden_; }

    static void Register(platform::ContentRegistry& registry);

  private:
    void ShowButton(platform::SceneObject* button, bool show, void (HideSystem::*action)());

    bool hidden_ = false;
};

}  // namespace tabby
