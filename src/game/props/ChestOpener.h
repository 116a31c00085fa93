// The play area's chest: while the cat stands at it, the interaction button opens it with the chest key;
// the lid swings up and the item inside can be picked. It opens once.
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

class ChestOpener : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    bool itemApplied = false;
    platform::Handle<platform::SceneObject> chestTopPart;  // the lid, turned about its hinge
    // The offer volume of the item inside, enabled once the lid is open.
    platform::Handle<platform::Collider> itemInChest;

    static constexpr float kLidOpenSeconds = 0.5f;
    static constexpr float kLidOpenRollDegrees = 90.0f;  // local Z of the open lid

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The interaction button's action.
    void OnChestInteraction();
    bool IsOpen() const { return opened_; }

  private:
    bool opened_ = false;
};

}  // namespace tabby
