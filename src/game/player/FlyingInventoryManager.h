// The flying inventory: a few seconds into a task a screen button offers the cat a suggested item (the one
// the task's hint asks for, or one drawn from the usual throwables); a rewarded advert puts it in the paw.
#pragma once

#include "core/GameLayer.h"

#include "core/Signal.h"
#include "core/TaskProtocol.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class LevelManager;
class PickableItemNew;

class FlyingInventoryManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    static inline platform::Handle<FlyingInventoryManager> instance;
    static constexpr float kFirstOfferSeconds = 5.0f;
    static constexpr float kGetItemDelay = 0.2f;

    // Offer volumes of items, with their buttons' sprites in the same order.
    std::vector<platform::Handle<PickableItemNew>> customItems, genericItems;
    std::vector<std::string> customItemsSprite, genericItemsSprite;
    platform::Handle<PickableItemNew> currentPickableItem;
    platform::Handle<platform::SceneObject> currentPickableParent;
    int randomNumber = 0;  // the generic item offered next
    platform::Handle<LevelManager> levelManager;
    bool obtainedByFlyingInventory = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    platform::Routine ShowFlyingInventory();
    void CheckForCustomizedFlyingInventory();
    void ShowFlyingInventoryCustomized();
    void ShowFlyingInventoryGeneric();
    // The button's advert; its reward is InvokeFlyingInventoryButton.
    void GetFlyingInventoryItem();
    void InvokeFlyingInventoryButton();
    void GetItem();
    bool GetStateForItem() const { return obtainedByFlyingInventory; }
    void SetItemPickUpState(bool state) { obtainedByFlyingInventory = state; }
    void OnAdShown() {}

  private:
    void Offer(PickableItemNew* item, const std::string& sprite);
    // A new task takes the old offer away; its own comes a few seconds into it.
    void OnTaskChanged();

    platform::RoutineHandle offerRoutine_;
    Signal<TaskChanged>::Subscription taskChanged_;
};

}  // namespace tabby
