// An item's offer volume: the trigger child that shows the pick button while
// the cat stands in it, picks the item into the cat's paw, and puts a reusable
// item back in its place after use.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "core/PowerUpPickup.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
}  // namespace platform

namespace tabby {

class ObjectPicker;
class PickableItem;
class ThrowObject;

class PickableItemNew : public PowerUpPickup {
  public:
    static void Register(platform::ContentRegistry& registry);
    PickableTypes itemType = PickableTypes::None;
    platform::Handle<platform::SceneObject> itemInHand;
    // Set while the cat stands in the volume.
    platform::Handle<ObjectPicker> picker;
    platform::Handle<ThrowObject> _throwObject;
    // Where the item rests, relative to baseParent, taken before the first frame.
    glm::vec3 originalPos{0.0f};
    // The root of the hierarchy the item sits in.
    platform::Handle<platform::SceneObject> baseParent;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The pick button.
    void PickItem();
    // The power-up items, offered for a rewarded advert.
    void PickItemDiscoBall() override;
    void PickItemBeehive() override;
    // Puts a reusable item back where it rests; other kinds stay where they are.
    void ReturnToPos();
    // Puts the item back where it rests, whatever its kind (one lost out of the school).
    void PutBack();
    // Off for 0.25 s and on again, so a cat standing in it meets it afresh.
    platform::Routine ToggleCollider();

    // The item this volume offers: its parent object.
    platform::SceneObject* Item() const;
    // Kinds that return to their place after use.
    static bool IsReusable(PickableTypes type);

  private:
    void PickPowerUp(PickableTypes kind);
};

}  // namespace tabby
