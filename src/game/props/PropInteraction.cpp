// The interaction button, the cat's paw and the kids' restart, as the operated props use them.
#include "props/PropInteraction.h"

#include "core/CatControls.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/KidReactions.h"
#include "core/SceneLinks.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace tabby {

// Holds the steps shared by the props the cat operates: offering and withdrawing the button,
// reading and emptying the paw, and sending the kids back to their rounds. All of it is static and
// works on the current Hud and GameManager. The paw is reached through Cat, which reports a
// missing cat, so callers only have to handle a null or None.
bool PropInteraction::IsCat(const platform::Collider& other) {
    return other.gameObject().CompareTag("Player");
}

void PropInteraction::Offer(platform::Engine& engine, std::function<void()> action) {
    Hud* ui = Hud::instance.Get();
    if (!ui) {
        WarnMissing(engine, "gameplay screen to offer an interaction");
        return;
    }
    ui->InteractionBtn(true);
    ui->SetInteractButtonListener(std::move(action));
}

void PropInteraction::Withdraw(platform::Engine& engine) {
    Hud* ui = Hud::instance.Get();
    if (!ui) {
        WarnMissing(engine, "gameplay screen to offer an interaction");
        return;
    }
    ui->InteractionBtn(false);
    // The empty function replaces the prop's action, so nothing of the prop stays bound to the
    // shared button.
    ui->SetInteractButtonListener({});
}

CatControls* PropInteraction::Cat(platform::Engine& engine) {
    GameManager* gm = GameManager::instance.Get();
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    // The player object is a fallback for when the third-person one is empty, not for when that
    // one lacks CatControls.
    if (!cat && gm) cat = gm->player.Get();
    CatControls* controls = cat ? cat->GetComponentInChildren<CatControls>(true) : nullptr;
    if (!controls) WarnMissing(engine, "cat for a prop to take its item");
    return controls;
}

// None stands for an empty paw and for a missing cat alike, so a caller cannot tell the two apart.
PickableTypes PropInteraction::Carried(platform::Engine& engine) {
    CatControls* cat = Cat(engine);
    return cat ? cat->CarriedKind() : PickableTypes::None;
}

void PropInteraction::TakeCarriedItem(platform::Engine& engine) {
    if (CatControls* cat = Cat(engine)) cat->UseUpCarriedItem();
    // The buttons are switched even when no cat was found.
    if (Hud* ui = Hud::instance.Get()) {
        ui->EnableSlapButton();
        ui->ThrowBtn(false);
        ui->InteractionBtn(false);
    }
}

void PropInteraction::ResetAllKids(platform::Engine& engine) {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) {
        WarnMissing(engine, "level controller to restart the kids");
        return;
    }
    for (auto& root : gm->AIKids) {
        platform::SceneObject* r = root.Get();
        if (!r) continue;
        // The agent is looked up on the root and the reactions below it as well. The agent is
        // enabled first, so the restart does not begin with it switched off.
        if (auto* agent = r->GetComponent<platform::NavAgent>()) agent->SetEnabled(true);
        if (auto* kid = r->GetComponentInChildren<KidReactions>(true)) kid->RestartKidAI();
    }
}

bool PropInteraction::TakePrankItem(platform::Engine& engine, bool& itemApplied, PickableTypes needed,
                                    Hud::PropToast missingToast) {
    // Only ever sets the flag; the prop has to clear it after use. Until then a press succeeds
    // whatever the paw holds.
    if (Carried(engine) == needed) itemApplied = true;
    if (itemApplied) return true;
    if (Hud* ui = Hud::instance.Get()) ui->ShowPropToast(missingToast);
    return false;
}

std::vector<KidReactions*> PropInteraction::PlayAreaCrowd() {
    std::vector<KidReactions*> kids;
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return kids;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Five entries
    // visit indices 0 to 3, and a single entry visits none. The last one is left out by its place
    // in the list, even when earlier handles are empty.
    for (size_t i = 0; i + 1 < gm->PlayAreaKids.size(); ++i)
        if (auto* m = gm->PlayAreaKids[i].Get())
            if (auto* kid = m->GetComponent<KidReactions>()) kids.push_back(kid);
    return kids;
}

}  // namespace tabby
