// A desk drawer a screen control slides open and shut; the item placed in it can be picked only while it
// is open.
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

class DrawerOpener : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    bool isOpen = false;
    float drawerOpenZPos = 0.4f;   // local Z when open
    float drawerCloseZPos = 0.0f;  // local Z when shut, taken before the first frame
    platform::Handle<platform::BoxCollider> boxCollider, pickableItemBoxCollider;
    platform::Handle<platform::SceneObject> placementPoint;  // where PlaceItem puts an item

    static constexpr float kSlideSeconds = 0.4f;

    void Start() override;
    void OpenDrawer();
    bool IsDrawerOpen() const { return isOpen; }
    void ColliderStatus(bool opened);
    void PlaceItem(platform::SceneObject& item);
};

}  // namespace tabby
