// Remembers the pick-up volumes the cat walked into while its paw was full, so
// a throw can offer them again.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {
class ContentRegistry;
class BoxCollider;
}  // namespace platform

namespace tabby {

class ObjectPickerManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<ObjectPickerManager> instance;

    // Duplicates are kept and the list is never emptied: switching a volume twice
    // costs nothing.
    std::vector<platform::Handle<platform::BoxCollider>> pickUpObjectColliders;

    void Awake() override;
    void AddObject(platform::BoxCollider* collider);
    // Switches every listed volume; off and on again within one tick makes the
    // cat's trigger meet it anew.
    void ToggleColliderStates(bool state);
};

}  // namespace tabby
