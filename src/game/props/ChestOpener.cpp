// The play area's chest.
#include "props/ChestOpener.h"

#include "core/Constant.h"
#include "core/Hud.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "props/PropInteraction.h"

namespace tabby {

// Offers the interaction while the cat is in the volume and withdraws it when the cat leaves. A
// press runs OnChestInteraction, which checks for the key, opens the lid, frees the item and then
// shuts the chest's own collider for good. The offer holds a handle, so a press after the chest is
// destroyed does nothing.
void ChestOpener::OnTriggerEnter(platform::Collider& other) {
    if (!PropInteraction::IsCat(other)) return;
    platform::Handle<ChestOpener> self(this);
    PropInteraction::Offer(engine(), [self] {
        if (auto* chest = self.Get()) chest->OnChestInteraction();
    });
}

void ChestOpener::OnTriggerExit(platform::Collider& other) {
    if (PropInteraction::IsCat(other)) PropInteraction::Withdraw(engine());
}

void ChestOpener::OnChestInteraction() {
    // Keeps a press that still arrives after the opening from running the steps twice.
    if (opened_) return;
    // itemApplied is also a registered field, so a chest whose content sets it opens without a
    // key.
    if (PropInteraction::Carried(engine()) == PickableTypes::ChestKey) itemApplied = true;
    if (!itemApplied) {
        if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(Hud::PropToast::KeyApplication);
        return;
    }
    Constant::LogDesignEvent("Gameplay:Chest:Interact");
    // A missing lid or item is only warned about; the chest still counts as opened and the key is
    // still used up.
    if (auto* lid = chestTopPart.Get())
        platform::Tween::RotateLocal(lid->transform(), glm::vec3(0.0f, 0.0f, kLidOpenRollDegrees),
                                     kLidOpenSeconds)
            .SetLink(*this);
    else
        engine().log().WarnOnce("chest lid " + gameObject().name,
                                gameObject().name + ": a chest without its lid");
    if (auto* inside = itemInChest.Get())
        inside->SetEnabled(true);
    else
        engine().log().WarnOnce("chest item " + gameObject().name,
                                gameObject().name + ": an opened chest with nothing inside");
    // Comes after the Carried check, which needs the key still in the cat's hold.
    PropInteraction::TakeCarriedItem(engine());
    itemApplied = false;
    opened_ = true;
    // Opened once: the chest no longer offers anything.
    if (auto* own = gameObject().GetComponent<platform::Collider>()) own->SetEnabled(false);
}

void ChestOpener::Register(platform::ContentRegistry& registry) {
    registry.Register<ChestOpener>("ChestOpener")
        .Field("itemApplied", &ChestOpener::itemApplied)
        .Field("chestTopPart", &ChestOpener::chestTopPart)
        .Field("itemInChest", &ChestOpener::itemInChest)
        .Op("OnChestInteraction", &ChestOpener::OnChestInteraction);
}

}  // namespace tabby
