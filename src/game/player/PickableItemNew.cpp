// An item's offer volume.
#include "player/PickableItemNew.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/Hints.h"
#include "core/Hud.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "player/ObjectPicker.h"
#include "player/ObjectPickerManager.h"
#include "player/PickableItem.h"
#include "player/ThrowObject.h"

namespace tabby {

namespace {
// Seconds that ToggleCollider keeps the volume's own collider off once PutBack has moved the item.
constexpr double kColliderRestSeconds = 0.25;

// False when there is no game manager. While it is true, OnTriggerEnter makes no offer of any
// kind.
bool InFlight() {
    auto* gm = GameManager::instance.Get();
    return gm && gm->isObjectThrownByPlayer;
}

// Null when either the loader or its level is missing, so the caller tests the result.
LevelData* CurrentLevel() {
    auto* loader = LevelManager::Instance.Get();
    return loader ? loader->currentLevel.Get() : nullptr;
}

// Reaches the cat through the game manager instead of a trigger contact, so a pick can find the
// thrower even when no OnTriggerEnter came before it. Null if any link on the way is missing.
ThrowObject* CatThrower() {
    auto* gm = GameManager::instance.Get();
    auto* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    return cat ? cat->GetComponent<ThrowObject>() : nullptr;
}

// The paw is full while the thrower's hand object is active. A null thrower or hand counts as
// empty, so callers still have to test the thrower themselves.
bool PawFull(ThrowObject* thrower) {
    auto* hand = thrower ? thrower->handObject.Get() : nullptr;
    return hand && hand->activeSelf();
}
}  // namespace

// The filter for ReturnToPos: DiscoBall, for instance, falls to the default, and the item is then
// left where it is.
bool PickableItemNew::IsReusable(PickableTypes type) {
    switch (type) {
        case PickableTypes::WaterBottle:
        case PickableTypes::GeometryBox:
        case PickableTypes::FartBomb:
        case PickableTypes::MetalUtensil:
        case PickableTypes::Screwdriver:
        case PickableTypes::Glue:
        case PickableTypes::ChestKey:
            return true;
        default:
            return false;
    }
}

// The volume sits on a child of the item, so the item is the parent object; null when the volume
// has no parent.
platform::SceneObject* PickableItemNew::Item() const {
    return gameObject().parent();
}

void PickableItemNew::Start() {
    platform::SceneObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    baseParent = root;
    // Kept in the root's space because PutBack hangs the item directly under the root. With an
    // unrotated, unscaled root at (10,0,0) and the item at (12,1,0) this stores (2,1,0); if the
    // root has since moved to (20,0,0), the item goes back to (22,1,0).
    if (auto* item = Item())
        originalPos = root->transform().InverseTransformPoint(item->transform().position());
}

void PickableItemNew::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& entering = other.gameObject();
    const bool cat = entering.CompareTag("Player");
    Hud* ui = Hud::instance.Get();
    // The button listeners below hold this handle, not a raw pointer, so a press after the volume
    // is gone finds null and does nothing.
    platform::Handle<PickableItemNew> self(this);

    // These two kinds are offered through the advert button and return early, skipping the
    // full-paw test and the tutorial hints below.
    if (itemType == PickableTypes::DiscoBall || itemType == PickableTypes::Beehive) {
        if (!cat || InFlight()) return;
        picker = entering.GetComponent<ObjectPicker>();
        _throwObject = entering.GetComponent<ThrowObject>();
        if (!ui) return;
        ui->ShowPowerUpAdvertButton(itemType, true);
        ui->SetPickButtonListener([self] {
            if (auto* volume = self.Get()) volume->PickItem();
        });
        ui->vgpPickable = &gameObject();
        return;
    }

    if (!cat || InFlight()) return;
    picker = entering.GetComponent<ObjectPicker>();
    _throwObject = entering.GetComponent<ThrowObject>();
    if (PawFull(_throwObject.Get())) {
        // Offered again after the throw, when the throw switches the remembered
        // volumes off and on.
        if (auto* manager = ObjectPickerManager::instance.Get())
            manager->AddObject(gameObject().GetComponentInParent<platform::BoxCollider>());
        return;
    }
    if (!ui) return;
    ui->PickBtn(true);
    ui->SetPickButtonListener([self] {
        if (auto* volume = self.Get()) volume->PickItem();
    });
    if (!PrefManager::isSwipeTutorialShown()) {
        Constant::LogDesignEvent("Tutorial1:Step3:Start");
        ui->ShowPickHand(true);
    }
    // Shown only between two tutorial steps: the second flag is set and the third is not yet.
    if (PrefManager::isInteractionTutorial2nd() && !PrefManager::isInteractionTutorial3rd()) {
        ui->TutorialObjective(true, "Pick up the metal utenstil.");
        ui->ShowJoystickHand(false);
    }
}

// Withdraws the offer through the same button that OnTriggerEnter showed for the kind. Anything
// but the cat is ignored, so a kid crossing the volume does not hide the cat's offer.
void PickableItemNew::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Hud* ui = Hud::instance.Get();
    if (!ui) return;
    if (itemType == PickableTypes::DiscoBall || itemType == PickableTypes::Beehive) {
        ui->ShowPowerUpAdvertButton(itemType, false);
    } else {
        ui->PickBtn(false);
        // Without this, a later press would still run PickItem for an item the cat has walked away
        // from.
        ui->SetPickButtonListener({});
    }
}

void PickableItemNew::PickItem() {
    ThrowObject* thrower = CatThrower();
    // A paw holds one item: a pick while it is full would swap the paw's model
    // and lose the held item.
    if (PawFull(thrower)) return;
    Hud* ui = Hud::instance.Get();
    // The kind is set before ActivateHandObject runs further down; keep that order.
    if (thrower) {
        thrower->SetThrowablePrefab(itemType);
        thrower->pickableItemNew = this;
    }
    if (auto* hints = Hints::instance.Get()) hints->DisableHintOnTakeAgain();
    if (thrower) thrower->ActivateHandObject();
    if (ui) {
        ui->ThrowBtn(true);
        ui->DisableSlapButton();
    }
    if (!PrefManager::isSwipeTutorialShown()) {
        Constant::LogDesignEvent("Tutorial1:Step3:End");
        Constant::LogDesignEvent("Tutorial1:Step4:Start");
        if (ui) {
            ui->ShowPickHand(false);
            ui->ShowThrowHand(true);
        }
        if (LevelData* level = CurrentLevel()) SetActive(level->collidersForTutorial, false);
    }
    platform::SceneObject* item = Item();
    if (auto* p = picker.Get(); p && item) {
        // Despite the field's name, this is the scene's own item and not a copy, so the item is
        // switched off below and not destroyed.
        if (thrower) thrower->throwablePrefab = item;
        p->pickItem(item->GetComponentInParent<PickableItem>());
    }
    if (item) item->SetActive(false);
    if (ui) ui->PickBtn(false);
    // PickPowerUp reads a set picker as "the cat is at the item", so it must not outlive the pick.
    picker.Reset();
}

void PickableItemNew::PickItemDiscoBall() {
    PickPowerUp(PickableTypes::DiscoBall);
}
void PickableItemNew::PickItemBeehive() {
    PickPowerUp(PickableTypes::Beehive);
}

// Serves two cases. With a picker left by OnTriggerEnter, it uses the remembered thrower and this
// volume's own item; without one, it takes the cat's thrower and the game manager's spare.
void PickableItemNew::PickPowerUp(PickableTypes kind) {
    GameManager* gm = GameManager::instance.Get();
    Hud* ui = Hud::instance.Get();
    ThrowObject* thrower = _throwObject.Get();
    if (!picker) thrower = CatThrower();
    if (!thrower) return;
    // The hand object is swapped first, so that ActivateHandObject acts on the model of this kind.
    thrower->handObject =
        kind == PickableTypes::DiscoBall ? thrower->inHandDiscoBall : thrower->inHandBeehive;
    thrower->currentPickable = kind;
    thrower->ActivateHandObject();
    if (ui) {
        ui->ThrowBtn(true);
        ui->DisableSlapButton();
    }
    platform::SceneObject* projectile = nullptr;
    PickableItem* selection = nullptr;
    if (picker) {
        projectile = Item();
        selection = projectile ? projectile->GetComponentInParent<PickableItem>() : nullptr;
    } else {
        _throwObject = thrower;
        // Filled in here so that the shared pickItem step below also runs for the spare item.
        picker = thrower->gameObject().GetComponent<ObjectPicker>();
        // Offered by the screens without the cat at the item: the level's spare one
        // flies instead.
        if (gm) projectile = (kind == PickableTypes::DiscoBall ? gm->disco : gm->beeHive).Get();
        selection = projectile ? projectile->GetComponent<PickableItem>() : nullptr;
    }
    thrower->throwablePrefab = projectile;
    if (auto* p = picker.Get()) p->pickItem(selection);
    if (auto* item = Item()) item->SetActive(false);
    if (ui) ui->PickBtn(false);
    picker.Reset();
}

void PickableItemNew::ReturnToPos() {
    if (IsReusable(itemType)) PutBack();
}

// Does nothing before Start has recorded the root. The parent is set before the position, since
// originalPos only has meaning in the root's space.
void PickableItemNew::PutBack() {
    platform::SceneObject* item = Item();
    platform::SceneObject* base = baseParent.Get();
    if (!item || !base) return;
    item->SetParent(base, false);
    item->transform().SetLocalPosition(originalPos);
    // A kinematic body is not moved by gravity or impacts, so the item stays where it is put.
    if (auto* rb = item->GetComponentInParent<platform::Rigidbody>()) rb->SetKinematic(true);
    item->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    StartRoutine(ToggleCollider());
    // Only these three kinds get a fixed scale back, 1 or 0.5; others keep the scale they have.
    if (itemType == PickableTypes::ChestKey || itemType == PickableTypes::MetalUtensil)
        item->transform().SetLocalScale(glm::vec3(1.0f));
    else if (itemType == PickableTypes::Screwdriver)
        item->transform().SetLocalScale(glm::vec3(0.5f));
}

platform::Routine PickableItemNew::ToggleCollider() {
    // Held as a handle because the collider may be destroyed during the wait; it is looked up
    // again afterwards.
    platform::Handle<platform::Collider> own(gameObject().GetComponent<platform::Collider>());
    if (auto* c = own.Get()) c->SetEnabled(false);
    co_await platform::WaitSeconds(kColliderRestSeconds);
    if (auto* c = own.Get()) c->SetEnabled(true);
}

void PickableItemNew::Register(platform::ContentRegistry& registry) {
    // Content refers to fields and operations by these strings, so renaming one breaks the content
    // that uses it. The registered return is the filtered ReturnToPos, not PutBack.
    registry.Register<PickableItemNew>("PickableItemNew")
        .Field("itemType", &PickableItemNew::itemType)
        .Field("itemInHand", &PickableItemNew::itemInHand)
        .Op("PickItem", &PickableItemNew::PickItem)
        .Op("PickItemDiscoBall", &PickableItemNew::PickItemDiscoBall)
        .Op("PickItemBeehive", &PickableItemNew::PickItemBeehive)
        .Op("ReturnToPos", &PickableItemNew::ReturnToPos);
}

}  // namespace tabby
