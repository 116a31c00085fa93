// The flying inventory.
#include "player/FlyingInventoryManager.h"

#include "core/Adverts.h"
#include "core/Constant.h"
#include "core/Hud.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/SceneLinks.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "player/ObjectPicker.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"

namespace tabby {

// Runs a repeating offer: a routine waits, chooses an item and shows it on the HUD button; a tap
// leads through a rewarded advert to a delayed GetItem, which hands the item over and starts the
// wait again. A task change stops the pending wait, forgets the current offer and starts over.
// currentPickableItem and currentPickableParent carry the choice from Offer to GetItem, and
// offerRoutine_ holds the one wait. The first manager to awake becomes the shared instance, and
// later ones leave it alone.
void FlyingInventoryManager::Awake() {
    if (!instance) instance = this;
}

void FlyingInventoryManager::OnDestroy() {
    // Only the registered manager clears the handle, so destroying a second one leaves the first
    // in place.
    if (instance.Get() == this) instance.Reset();
}

void FlyingInventoryManager::Start() {
    levelManager = LevelManager::Instance;
    if (genericItems.empty() && customItems.empty())
        engine().log().WarnOnce("flying-inventory-empty", "the flying inventory has no items to offer");
    offerRoutine_ = StartRoutine(ShowFlyingInventory());
    taskChanged_ = TaskProtocol::changed.Subscribe([this](const TaskChanged&) { OnTaskChanged(); });
}

void FlyingInventoryManager::OnTaskChanged() {
    // The glue of the last task is no help with the soap of this one.
    StopRoutine(offerRoutine_);
    // With the handle empty, a reward that arrives between the task change and the next offer
    // finds no item, and GetItem hands nothing over.
    currentPickableItem.Reset();
    currentPickableParent.Reset();
    if (Hud* ui = Hud::instance.Get()) ui->ToggleFlyingInventory("", "", false);
    offerRoutine_ = StartRoutine(ShowFlyingInventory());
}

platform::Routine FlyingInventoryManager::ShowFlyingInventory() {
    co_await platform::WaitSeconds(kFirstOfferSeconds);
    CheckForCustomizedFlyingInventory();
}

void FlyingInventoryManager::CheckForCustomizedFlyingInventory() {
    LevelManager* loader = levelManager.Get();
    LevelData* level = loader ? loader->currentLevel.Get() : nullptr;
    const Tasks* task = level ? level->CurrentTask() : nullptr;
    // A scratching task gets no offer. The routine ends here, so nothing is offered until a task
    // change or GetItem starts a new wait.
    if (task && (task->shouldScratchKid || task->shouldScratchTeacher)) return;
    // Without a current task the generic items are used, the same as for a task with no customized
    // hint.
    if (task && task->shouldUseCustomizedHint)
        ShowFlyingInventoryCustomized();
    else
        ShowFlyingInventoryGeneric();
}

void FlyingInventoryManager::Offer(PickableItemNew* item, const std::string& sprite) {
    Hud* ui = Hud::instance.Get();
    if (!ui) {
        WarnMissing(engine(), "gameplay screens");
        return;
    }
    // A null item leaves the current item, its parent and the button's look as they were, and only
    // the listener below is set.
    if (item) {
        currentPickableItem = item;
        currentPickableParent = item->gameObject().parent();
        ui->ToggleFlyingInventory(sprite, ItemLabel(item->itemType), true);
    }
    // The button can outlast this component, so its callback holds a handle and looks the manager
    // up again at each tap.
    platform::Handle<FlyingInventoryManager> self(this);
    ui->SetFlyingInventoryButtonListener([self] {
        if (auto* manager = self.Get()) manager->GetFlyingInventoryItem();
    });
}

void FlyingInventoryManager::ShowFlyingInventoryCustomized() {
    LevelManager* loader = levelManager.Get();
    LevelData* level = loader ? loader->currentLevel.Get() : nullptr;
    const Tasks* task = level ? level->CurrentTask() : nullptr;
    // The first item of the hinted type wins. Without a task the loop does not run at all.
    for (size_t i = 0; i < customItems.size() && task; ++i) {
        PickableItemNew* item = customItems[i].Get();
        if (item && item->itemType == task->hintPickableType) {
            // The sprite is found by the item's index; when the sprite list is shorter than the
            // item list, the offer goes out with an empty sprite name.
            Offer(item, i < customItemsSprite.size() ? customItemsSprite[i] : "");
            return;
        }
    }
    // No item answers the hint: the one offered before stays. The tutorial's burger lies by the cat and
    // is not for sale; any other hint without an item is a gap in the content.
    if (task && task->hintPickableType != PickableTypes::Tutorial) {
        const std::string kind(platform::EnumName(task->hintPickableType));
        engine().log().WarnOnce("flying-inventory-no-" + kind,
                                "the flying inventory has no " + kind + " to offer for this task's hint");
    }
    Offer(nullptr, "");
}

void FlyingInventoryManager::ShowFlyingInventoryGeneric() {
    if (genericItems.empty()) return;
    // The items take turns: a draw from the game's one random stream here would move every later choice of
    // the kids and the teacher.
    const auto i = static_cast<size_t>(randomNumber) % genericItems.size();
    // The turn moves on before the offer is made, so an empty handle uses up its turn too. With
    // three items the indices run 0, 1, 2, 0.
    randomNumber = static_cast<int>((i + 1) % genericItems.size());
    Offer(genericItems[i].Get(), i < genericItemsSprite.size() ? genericItemsSprite[i] : "");
}

void FlyingInventoryManager::GetFlyingInventoryItem() {
    Constant::LogDesignEvent("Gameplay:HintButton:rAd:Tap");
    Adverts* ads = Adverts::instance.Get();
    // Only a ready advert can lead to the item. Otherwise the tap just asks for one to be loaded,
    // and the offer stays up for another try.
    if (ads && ads->IsRewardedAdReady()) {
        Constant::LogDesignEvent("Gameplay:FlyingInventoryButton:rAd:Loaded");
        platform::Handle<FlyingInventoryManager> self(this);
        ads->ShowRewardedVideo(
            [self] {
                if (auto* manager = self.Get()) manager->InvokeFlyingInventoryButton();
            },
            [self] {
                if (auto* manager = self.Get()) manager->OnAdShown();
            },
            "FlyingInventory");
        Constant::LogDesignEvent("Gameplay:FlyingInventoryButton:rAd:Displayed");
        return;
    }
    if (!ads) WarnMissing(engine(), "advertising");
    Constant::LogDesignEvent("Gameplay:FlyingInventoryButton:rAd:NotLoaded");
    if (ads) ads->LoadRewardedVideo();
}

void FlyingInventoryManager::InvokeFlyingInventoryButton() {
    platform::Handle<FlyingInventoryManager> self(this);
    // The reward callback only starts this delay of 0.2 seconds; the hand-over happens in GetItem,
    // which reads the offer as it stands by then.
    Invoke(
        [self] {
            if (auto* manager = self.Get()) manager->GetItem();
        },
        kGetItemDelay);
}

void FlyingInventoryManager::GetItem() {
    // Raised only while the hand-over below runs, so that code called from it can tell this
    // pick-up from an ordinary one through GetStateForItem.
    obtainedByFlyingInventory = true;
    ObjectPicker* picker = ObjectPicker::instance.Get();
    PickableItemNew* offer = currentPickableItem.Get();
    platform::SceneObject* parent = currentPickableParent.Get();
    if (picker && offer) {
        if (auto* thrower = picker->gameObject().GetComponent<ThrowObject>()) {
            // The thrower is given the parent of the object that carries PickableItemNew, not that
            // object itself.
            thrower->throwablePrefab = offer->gameObject().parent();
            thrower->SetThrowablePrefab(offer->itemType);
            thrower->ActivateHandObject();
        }
        picker->pickItem(parent ? parent->GetComponent<PickableItem>() : nullptr);
        if (Hud* ui = Hud::instance.Get()) {
            ui->ThrowBtn(true);
            ui->DisableSlapButton();
        }
    }
    // Reached even when there was no picker or no offer: the button goes away and the next wait
    // begins either way.
    if (Hud* ui = Hud::instance.Get()) ui->ToggleFlyingInventory("", "", false);
    obtainedByFlyingInventory = false;
    // The old routine is stopped before its handle is overwritten; otherwise two waits could run
    // side by side and OnTaskChanged could stop only the newer.
    StopRoutine(offerRoutine_);
    offerRoutine_ = StartRoutine(ShowFlyingInventory());
}

void FlyingInventoryManager::Register(platform::ContentRegistry& registry) {
    using F = FlyingInventoryManager;
    registry.Register<FlyingInventoryManager>("FlyingInventoryManager")
        .Field("customItems", &F::customItems)
        .Field("genericItems", &F::genericItems)
        .Field("customItemsSprite", &F::customItemsSprite)
        .Field("genericItemsSprite", &F::genericItemsSprite)
        .Op("GetFlyingInventoryItem", &F::GetFlyingInventoryItem)
        .Op("InvokeFlyingInventoryButton", &F::InvokeFlyingInventoryButton)
        .Op("GetItem", &F::GetItem);
}

}  // namespace tabby
