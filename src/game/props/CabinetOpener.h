// A cupboard door a screen control swings open and shut; the item placed inside can be picked only while
// it is open.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class BoxCollider;
class ContentRegistry;
}  // namespace platform

namespace tabby {

class CabinetOpener : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    bool isOpen = false;
    float openCupboardRotY = 100.0f;  // degrees of local Y when open
    // The Y component of the shut door's local rotation quaternion, taken before the first frame (the
    // swing shuts to no turn at all).
    float closeCupboardRotY = 0.0f;
    platform::Handle<platform::BoxCollider> boxCollider, pickableItemBoxCollider;
    platform::Handle<platform::SceneObject> placementPoint;

    static constexpr float kSwingSeconds = 0.4f;

    void Start() override;
    void OpenCupboard();
    void ColliderStatus(bool opened);
    void PlaceItem(platform::SceneObject& item);
};

}  // namespace tabby
