// A throwable item: the pick-up, the drop at the throw, the break, and the named task steps of its hits.
#include "player/PickableItem.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/GuideDog.h"
#include "core/Hud.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/MissKrumb.h"
#include "core/PrefManager.h"
#include "core/SoundBank.h"
#include "core/TaskProtocol.h"
#include "platform/content/Registry.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "player/ObjectPicker.h"
#include "player/PickableItemImpact.h"
#include "player/PickableItemNew.h"

namespace tabby {

namespace {
// Where a held item hangs from the paw's hand point, and how big (local units
// of the hand point).
const glm::vec3 kHandPosition(-0.212f, 0.229f, -0.844f);
constexpr float kHandScale = 2.0f;
constexpr float kColliderBackDelay = 0.1f;  // seconds after the drop
constexpr float kScatterDelay = 0.3f;       // seconds from the impact to the shards flying
constexpr float kShardCollidersDelay = 0.3f;

}  // namespace

bool PickableItem::IsBreakableKind(ItemsEnums name) {
    switch (name) {
        case ItemsEnums::Plate:
        case ItemsEnums::Mug:
        case ItemsEnums::Glass:
        case ItemsEnums::Pot:
        case ItemsEnums::Vase:
            return true;
        default:
            return false;
    }
}

LevelData* PickableItem::Level() const {
    LevelManager* loader = levelManager ? levelManager.Get() : LevelManager::Instance.Get();
    return loader ? loader->currentLevel.Get() : nullptr;
}

PickableTypes PickableItem::OfferKind() const {
    auto* offer = pickableItemNew.Get();
    return offer ? offer->itemType : PickableTypes::None;
}

void PickableItem::Awake() {
    if (auto* e = effect.Get()) e->SetEnabled(itemName == ItemsEnums::Tutorial);
    parentRenderer = gameObject().GetComponent<platform::MeshShape>();
    parentColliders = gameObject().GetComponent<platform::Collider>();
    pickableItemNew = gameObject().GetComponentInChildren<PickableItemNew>(true);
}

void PickableItem::Start() {
    if (IsBreakableKind(itemName)) isBreakable = true;
    levelManager = LevelManager::Instance;
}

bool PickableItem::CanPickUp() const {
    auto* dependency = dependencyItemToCheck.Get();
    return dependency && dependency->activeInHierarchy();
}

void PickableItem::PickUpItem(platform::SceneObject* handPosition) {
    Hud* ui = Hud::instance.Get();
    LevelData* level = Level();
    if (PrefManager::isInteractionTutorial2nd() && !PrefManager::isInteractionTutorial3rd()) {
        Constant::LogDesignEvent("InteractionTutorial:Step3:End");
        Constant::LogDesignEvent("InteractionTutorial:Step4:Start");
        if (ui) ui->TutorialObjective(true, "Go back to microwave.");
        PrefManager::SetisInteractionTutorial3rd(true);
        if (ui) ui->ShowJoystickHand(false);
        if (level) SetActive(level->arrow, false);
    }
    Constant::LogDesignEvent("GamePlay:PlayerActivity:CollectItem");
    if (!PrefManager::isTeacherThrowTutorial() && PrefManager::isTeacherThrowTutorialShowing()) {
        // The teach-to-throw tutorial asks for any item to be picked: with one in
        // the paw it is over, and the throw (which waits for it) is free.
        PrefManager::SetisTeacherThrowTutorial(true);
        if (ui) ui->ShowPickHand(false);
        if (auto* dog = GuideDog::instance.Get()) dog->HideInstruction();
    }
    ObjectPicker* picker = ObjectPicker::instance.Get();
    if (!PrefManager::isSwipeTutorialShown()) {
        if (level) SetActive(level->collidersForTutorial, false);
        if (ui) ui->ShowPickHand(false);
    }
    if (itemName == ItemsEnums::Tutorial)
        if (auto* first = gameObject().GetChild(0)) first->SetActive(false);
    if (picker) SetActive(picker->pickButton, false);

    platform::Transform& t = transform();
    scaleBeforePick = t.localScale();
    originalParent = gameObject().parent();
    gameObject().SetParent(handPosition, false);
    t.SetLocalPosition(kHandPosition);
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(kHandScale));
    if (auto* rb = gameObject().GetComponent<platform::Rigidbody>()) rb->SetKinematic(true);
    // A vase keeps only its second collider from now on; its break leaves that
    // one alone.
    if (itemName == ItemsEnums::Vase)
        if (auto* own = gameObject().GetComponent<platform::Collider>()) engine().Destroy(own);
}

void PickableItem::DropItem() {
    Constant::LogDesignEvent("GamePlay:PlayerActivity:ThrowItem");
    if (!PrefManager::isSwipeTutorialShown()) {
        Constant::LogDesignEvent("Tutorial1:Step4:End");
        Constant::LogDesignEvent("Tutorial1:End");
        PrefManager::SetisSwipeTutorialShown(true);
        if (Hud* ui = Hud::instance.Get()) {
            ui->ShowThrowHand(false);
            ui->ShowLookRegion(true);
            ui->ShowGameplayUI(true);
        }
        if (auto* gm = GameManager::instance.Get()) gm->ActiveAI();
    }
    Invoke([this] { ActiveCollider(); }, kColliderBackDelay);
    gameObject().SetParent(originalParent.Get());
    ResetScale();
    if (auto* rb = gameObject().GetComponent<platform::Rigidbody>()) rb->SetKinematic(false);
    isBreakItem = true;
    if (auto* picker = ObjectPicker::instance.Get()) picker->isPickedPowerUp = false;
}

void PickableItem::ResetScale() {
    transform().SetLocalScale(scaleBeforePick);
}

void PickableItem::ActiveCollider() {
    if (auto* c = parentColliders.Get()) c->SetEnabled(true);
}

void PickableItem::ReturnToPos() {
    if (auto* offer = pickableItemNew.Get()) offer->ReturnToPos();
}

void PickableItem::Disable() {
    gameObject().SetActive(false);
    if (auto* offer = pickableItemNew.Get()) offer->picker.Reset();
}

void PickableItem::Break() {
    if (!isBreakItem || !IsBreakableKind(itemName)) return;
    LevelData* level = Level();
    MissKrumb* teacher = MissKrumb::instance.Get();
    if (teacher && !(level && level->allTasksCompleted) && !teacher->IsBreakingItem) {
        teacher->IsBreakingItem = true;
        teacher->DistractedMissKrumbByPropSound(false, false);
    }
    Invoke([this] { ScatterItem(); }, kScatterDelay);
    if (auto* bank = SoundBank::instance.Get()) bank->PLayBreakSound();
    isBreakItem = false;
}

void PickableItem::ScatterItem() {
    auto& random = engine().random();
    PickableItemNew* offer = pickableItemNew.Get();
    for (platform::SceneObject* child : std::vector<platform::SceneObject*>(gameObject().children())) {
        // A broken item is offered no more: its volume goes, it does not fly with
        // the shards.
        if (offer && child == &offer->gameObject()) {
            child->SetActive(false);
            continue;
        }
        if (auto* mesh = child->GetComponent<platform::MeshShape>()) mesh->SetEnabled(true);
        // Shards land on the floor: their colliders join them as they fly off.
        for (auto* c : child->GetComponents<platform::Collider>()) c->SetEnabled(true);
        auto* rb = child->GetComponent<platform::Rigidbody>();
        if (!rb) rb = child->AddComponent<platform::Rigidbody>();
        glm::vec3 r(random.RangeFloatInclusive(-scatterRange.x, scatterRange.x),
                    random.RangeFloatInclusive(-scatterRange.y, scatterRange.y),
                    random.RangeFloatInclusive(-scatterRange.z, scatterRange.z));
        rb->AddForce(r * scatterForce, platform::ForceMode::Impulse);
    }
    if (auto* mesh = parentRenderer.Get()) mesh->SetEnabled(false);
    gameObject().tag = "Untagged";
    gameObject().layer = 0;
    Invoke([this] { DisableColliders(); }, kShardCollidersDelay);
}

void PickableItem::DisableColliders() {
    if (auto* rb = gameObject().GetComponent<platform::Rigidbody>()) engine().Destroy(rb);
    if (itemName != ItemsEnums::Vase)
        if (auto* c = parentColliders.Get()) c->SetEnabled(false);
}

bool PickableItem::Offers(PickableTypes type) const {
    const PickableItemNew* offer = pickableItemNew.Get();
    return offer && offer->itemType == type;
}

void PickableItem::FixedUpdate() {
    // Below this pace (m/s) an item lies still; a settled item jitters well under it.
    constexpr float kStillSpeed = 0.1f;
    const auto* rb = gameObject().GetComponent<platform::Rigidbody>();
    movingBeforeStep_ = rb && !rb->isKinematic && glm::length(rb->velocity()) > kStillSpeed;
    if (!movingBeforeStep_) kickedByKid_ = false;
    // Thrown over a wall or the play area's fence, an item falls past the edge of the grounds for ever:
    // once it is this far below every floor it is back where the level placed it, as the cat could never
    // fetch it again and a level counting on it could not be finished. A breakable one smashed out there
    // (its break counted as it left the paw) and is gone.
    constexpr float kLostDepth = -10.0f;  // metres
    if (rb && !rb->isKinematic && transform().position().y < kLostDepth) {
        isThrownByPlayer = false;
        isBreakItem = false;
        if (IsBreakableKind(itemName)) {
            engine().log().Info(gameObject().name + " fell out of the grounds and smashed");
            Disable();
            return;
        }
        engine().log().Info(gameObject().name + " fell out of the grounds and is back in its place");
        if (auto* offer = pickableItemNew.Get()) offer->PutBack();
    }
}

void PickableItem::OnCollisionEnter(const platform::Collision& collision) {
    if (collision.gameObject) PickableItemImpact::OnContact(*this, *collision.gameObject, collision);
}

void PickableItem::DisableIn(float seconds) {
    Invoke([this] { Disable(); }, seconds);
}

void PickableItem::DelayedTaskStep(TaskKind kind) {
    // Only if the hit's kind of task is still the current one by now.
    if (LevelData* level = Level()) TaskProtocol::DelayedStep(*level, kind);
}

void PickableItem::KetchUpTaskDelay() {
    DelayedTaskStep(TaskKind::Ketchup);
}

void PickableItem::FartBombTaskDelay() {
    DelayedTaskStep(TaskKind::FartBomb);
}

void PickableItem::PlungerTaskDelay() {
    DelayedTaskStep(TaskKind::Plunger);
}

void PickableItem::ChangeTask() {
    if (LevelData* level = Level()) TaskProtocol::ChangeTask(*level);
}

void PickableItem::CheckLevelComplete() {
    LevelData* level = Level();
    if (level && TaskProtocol::CompleteWhenAllDone(*level, *this, TaskProtocol::kThrownHitCompleteDelay))
        checkTask = false;
}

void PickableItem::TaskComplete() {
    if (LevelData* level = Level()) TaskProtocol::Complete(*level);
}

void PickableItem::Register(platform::ContentRegistry& registry) {
    registry.Register<PickableItem>("PickableItem")
        .Field("itemName", &PickableItem::itemName)
        .Field("dependencyItemToCheck", &PickableItem::dependencyItemToCheck)
        .Field("isRayCasted", &PickableItem::isRayCasted)
        .Field("isWithinRange", &PickableItem::isWithinRange)
        .Field("shouldTurnOffObject", &PickableItem::shouldTurnOffObject)
        .Field("effect", &PickableItem::effect)
        .Field("isAbility", &PickableItem::isAbility)
        .Field("scatterForce", &PickableItem::scatterForce)
        .Field("scatterRange", &PickableItem::scatterRange)
        .Field("throwForce", &PickableItem::throwForce)
        .Field("trailRenderer", &PickableItem::trailRenderer)
        .Field("isTaskItem", &PickableItem::isTaskItem)
        .Op("Disable", &PickableItem::Disable)
        .Op("ReturnToPos", &PickableItem::ReturnToPos)
        .Op("ResetScale", &PickableItem::ResetScale)
        .Op("ActiveCollider", &PickableItem::ActiveCollider)
        .Op("DisableColliders", &PickableItem::DisableColliders)
        .Op("ScatterItem", &PickableItem::ScatterItem)
        .Op("KetchUpTaskDelay", &PickableItem::KetchUpTaskDelay)
        .Op("FartBombTaskDelay", &PickableItem::FartBombTaskDelay)
        .Op("PlungerTaskDelay", &PickableItem::PlungerTaskDelay)
        .Op("ChangeTask", &PickableItem::ChangeTask)
        .Op("CheckLevelComplete", &PickableItem::CheckLevelComplete)
        .Op("TaskComplete", &PickableItem::TaskComplete);
}

}  // namespace tabby
