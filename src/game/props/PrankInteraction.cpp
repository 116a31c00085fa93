// The play-area prank props' interaction button, item, and kids.
#include "props/PrankInteraction.h"

#include "core/CatControls.h"
#include "core/GameManager.h"
#include "core/Hud.h"
#include "core/KidReactions.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {

// Gives the play-area pranks their shared steps, all static and with no state of their own. A prop
// offers its action through PlayerEnters, checks the paw with TakeItem when pressed, and calls
// ItemApplied once the item is used. The kid lists are built afresh from GameManager and can be
// handed to CallKidsTo. A missing Hud, GameManager or cat makes a step do less rather than fail.
CatControls* Cat() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm) return nullptr;
    // An empty handle and a controller of another type both give null here, and the search then
    // goes on through the player object.
    if (auto* c = dynamic_cast<CatControls*>(gm->thirdPersonController.Get())) return c;
    platform::SceneObject* cat = gm->playerControllerTP.Get();
    return cat ? cat->GetComponentInChildren<CatControls>(true) : nullptr;
}

Hud* Screens(platform::Engine& engine) {
    Hud* ui = Hud::instance.Get();
    if (!ui) engine.log().WarnOnce("no screens for the prank props", "no screens for the prank props");
    return ui;
}

}  // namespace

void PrankInteraction::PlayerEnters(platform::Collider& other, std::function<void()> action) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (Hud* ui = Screens(other.engine())) {
        ui->InteractionBtn(true);
        ui->SetInteractButtonListener(std::move(action));
    }
}

void PrankInteraction::PlayerLeaves(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (Hud* ui = Screens(other.engine())) {
        ui->InteractionBtn(false);
        // There is one button for all props, so the old action must go with it or it would stay
        // bound after the cat has left.
        ui->SetInteractButtonListener(nullptr);
    }
}

// The flag belongs to the prop and is only ever set here, never cleared. Once it is true the call
// succeeds even with an empty paw, so the prop must clear it itself when the item is used up.
bool PrankInteraction::TakeItem(bool& itemApplied, PickableTypes needed, void (Hud::*missingToast)()) {
    CatControls* cat = Cat();
    if (cat && cat->HeldItem() == needed) itemApplied = true;
    if (itemApplied) return true;
    if (Hud* ui = Hud::instance.Get()) (ui->*missingToast)();
    return false;
}

void PrankInteraction::ItemApplied() {
    if (CatControls* cat = Cat()) cat->UseUpHeldItem();
    if (Hud* ui = Hud::instance.Get()) {
        ui->EnableSlapButton();
        ui->ThrowBtn(false);
        ui->InteractionBtn(false);
        ui->ShowToastCustomItemApplication();
    }
}

namespace {
// Empty handles and models without reactions are skipped, so the result may be shorter than the
// list and its indices need not match. The pointers are borrowed from the scene.
std::vector<KidReactions*> ReactionsOf(const GameManager::ObjectList& models) {
    std::vector<KidReactions*> kids;
    for (auto& model : models)
        if (auto* m = model.Get())
            if (auto* kid = m->GetComponent<KidReactions>()) kids.push_back(kid);
    return kids;
}
}  // namespace

std::vector<KidReactions*> PrankInteraction::PlayAreaKids() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? ReactionsOf(gm->PlayAreaKids) : std::vector<KidReactions*>{};
}

std::vector<KidReactions*> PrankInteraction::PlayAreaGroup() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? ReactionsOf(gm->playAreaKidsHitReactions) : std::vector<KidReactions*>{};
}

// The pointers are used unchecked, so the list must hold no nulls; PlayAreaKids and PlayAreaGroup
// add none.
void PrankInteraction::CallKidsTo(const std::vector<KidReactions*>& kids, const glm::vec3& where, float speed) {
    for (KidReactions* kid : kids)
        if (kid->InPlayArea()) kid->WalkDistractedTo(where, speed);
}

}  // namespace tabby
