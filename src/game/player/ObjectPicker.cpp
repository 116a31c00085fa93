// The cat's picker.
#include "player/ObjectPicker.h"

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
#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/Outline.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"

#include <algorithm>

namespace tabby {

namespace {
// Finds what the centre of the screen points at, offers it for picking, and keeps the record of
// what the paw holds until it is thrown. HighlightInteractable stores its find in selectedItem,
// pickItem puts an item in the hand and sets m_Pick, and ThrowItem releases the selected item and
// clears both. While m_Pick is set the highlighter selects nothing new, so the held item remains
// the one to be thrown. The throw direction comes from the same centre ray.
constexpr float kMinDirection = 1e-5f;  // metres

// Null when there is no loader or it has no level, so callers test the result before use.
LevelData* CurrentLevel() {
    auto* loader = LevelManager::Instance.Get();
    return loader ? loader->currentLevel.Get() : nullptr;
}

// The centre of the screen as the camera sees it: whole pixels, as the screen
// counts them.
bool CentreRay(platform::Engine& engine, platform::Ray& ray, platform::Camera*& camera) {
    // The camera is written even on failure, as null, while the ray is left untouched; callers
    // must check the result before reading either.
    camera = platform::Camera::Main(engine);
    if (!camera) return false;
    glm::ivec2 size = camera->pixelSize();
    // Integer division drops the half pixel: a width of 1081 gives 540.
    ray = camera->ScreenPointToRay(glm::vec2(size.x / 2, size.y / 2));
    return true;
}
}  // namespace

void ObjectPicker::Awake() {
    instance = this;
}

void ObjectPicker::Start() {
    levelManager = LevelManager::Instance;
}

// The selection changes even when the pick-up is then refused, and a null argument just clears it.
void ObjectPicker::pickItem(PickableItem* select) {
    selectedItem = select;
    if (!select) return;
    Hud* ui = Hud::instance.Get();
    // An item paid for with an advert is taken whatever the paw and its
    // dependency say.
    const bool paidFor = ui && ui->VGPUsed;
    if (paidFor || (select->CanPickUp() && !m_Pick)) {
        pickedItem = &select->gameObject();
        select->PickUpItem(handPosition.Get());
        m_Pick = true;
    }
}

void ObjectPicker::ThrowItem() {
    GameManager* gm = GameManager::instance.Get();
    // Holds the throw back while the tutorial is showing and unfinished, unless the game manager
    // lets the camera turn. A missing manager counts as not letting it. PickUpItem marks the
    // tutorial finished, which lifts this block.
    if (!PrefManager::isTeacherThrowTutorial() && PrefManager::isTeacherThrowTutorialShowing() &&
        !(gm && gm->playerCameraCanRotateExternally))
        return;
    if (gm && gm->isPlayerCaught) return;
    Hud* ui = Hud::instance.Get();
    // The advert's pass ends here, before the item is looked up, so a throw with nothing selected
    // still uses it up.
    if (ui) ui->VGPUsed = false;
    if (auto* teacher = MissKrumb::instance.Get()) {
        teacher->isRandomRunning = false;
        teacher->hitByAbility = false;
    }
    PickableItem* item = selectedItem.Get();
    if (!item) return;

    LevelData* level = CurrentLevel();
    if (level) {
        switch (TaskProtocol::ThrowOrBreakAtThrow(*level, item->itemName)) {
            case TaskProtocol::Count::NoTask:
            case TaskProtocol::Count::NotListed:
                break;
            case TaskProtocol::Count::Counted:
                item->checkTask = true;
                break;
            case TaskProtocol::Count::TargetReached:
                // The throw's own chime, over the task-done feedback's.
                if (auto* bank = SoundBank::instance.Get())
                    SoundBank::PlayOneShot(bank->genericAudioSource, bank->completeTask);
                item->checkTask = false;
                break;
        }
    }

    // Must come before the detaching below: DropItem puts the item back under its original parent,
    // which would undo a move to the scene root made earlier.
    item->DropItem();
    if (LevelManager::PlayingRules().tutorialObjectsOnThrow && !PrefManager::IsTutorialLevel() && level)
        SetActive(level->objectsForTutorial, true);
    item->isThrownByPlayer = true;
    item->checkTask = true;
    if (item->gameObject().GetComponent<platform::Rigidbody>()) {
        item->gameObject().SetParent(nullptr);
        m_Pick = false;
        selectedItem.Reset();
        pickedItem.Reset();
    }
}

// Forgets the item without touching it: its parent, scale and physics stay as they are, so a
// caller must put the item away itself, as UseUpCarriedItem does.
void ObjectPicker::ResetState() {
    selectedItem.Reset();
    pickedItem.Reset();
    m_Pick = false;
}

glm::vec3 ObjectPicker::GetThrowDirectionFromTap() const {
    platform::Ray ray;
    platform::Camera* camera = nullptr;
    // With no camera there is no view to aim along, so the world's +z stands in.
    if (!CentreRay(engine(), ray, camera)) return glm::vec3(0.0f, 0.0f, 1.0f);
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(engine(), ray.origin, ray.direction, hit, rayDistance, rayLayer)) {
        // The ray starts at the camera but the throw starts at the hand, so the direction is
        // measured from the hand to the hit point. A hand at (0, 1, 0) and a hit at (0, 1, 2) give
        // (0, 0, 1).
        glm::vec3 from = handPosition ? handPosition->transform().position() : ray.origin;
        glm::vec3 d = hit.point - from;
        // A hit practically on the hand has no usable direction, and normalizing it would divide
        // by almost zero; the caller gets a zero vector instead of a unit one.
        return glm::length(d) < kMinDirection ? glm::vec3(0.0f) : glm::normalize(d);
    }
    return camera->transform().forward();
}

void ObjectPicker::SetHighlight(const platform::Handle<PickableItem>& item, bool on) {
    if (auto* i = item.Get())
        if (auto* effect = i->effect.Get()) effect->SetEnabled(on);
}

void ObjectPicker::HighlightInteractable() {
    Hud* ui = Hud::instance.Get();
    platform::Ray ray;
    platform::Camera* camera = nullptr;
    platform::RaycastHit hit;
    // The order matters: the ray is only valid once CentreRay has succeeded, and the hit only once
    // the cast has.
    if (!CentreRay(engine(), ray, camera) ||
        !platform::Physics::Raycast(engine(), ray.origin, ray.direction, hit, rayDistance, rayLayer) ||
        !hit.gameObject) {
        SetHighlight(selectedItem, false);
        SetActive(pickButton, false);
        currentTarget.Reset();
        return;
    }
    platform::SceneObject* target = hit.gameObject;
    // Measured to the object's own position, not to the point the ray struck. A wide object struck
    // at 1.8 m whose position lies 2.3 m away is out of reach at the default 2 m.
    const float distance = glm::distance(camera->transform().position(), target->transform().position());
    if (distance <= interactionDistance) {
        currentTarget = target;
        if (target->CompareTag("PowerUp") && !m_Pick) {
            selectedItem = target->GetComponent<PickableItem>();
            SetActive(pickButton, false);
            if (ui) ui->ShowAbilityButton(true);
            return;
        }
        // Lit like an item, but this branch runs on to the end of the method, where the pick
        // button is hidden.
        if (target->CompareTag("Ballon") && !m_Pick) {
            selectedItem = target->GetComponent<PickableItem>();
            SetHighlight(selectedItem, true);
        } else if (target->CompareTag("Item") && !m_Pick) {
            // The old light goes out before the new one comes on, so when the target has not
            // changed it still ends up lit.
            if (auto* previous = previousTarget.Get())
                SetHighlight(previous->GetComponent<PickableItem>(), false);
            selectedItem = target->GetComponent<PickableItem>();
            SetHighlight(selectedItem, true);
            if (!PrefManager::isTeacherThrowTutorial() && PrefManager::isTeacherThrowTutorialShowing() &&
                !logCalled) {
                // Set at once so that later calls with an item in view do not report the step
                // again.
                logCalled = true;
                Constant::LogDesignEvent("Tutorial2:Step2:End");
                Constant::LogDesignEvent("Tutorial2:Step3:Start");
                if (ui) {
                    ui->ShowPickHand(true);
                    ui->ShowLookRegion(false);
                    ui->ShowCameraSwipeHand(false);
                }
                if (auto* dog = GuideDog::instance.Get()) dog->HideInstruction();
            }
            previousTarget = target;
            SetActive(pickButton, true);
            return;
        } else {
            // Also reached by an item or balloon while the paw is full. Only the light goes out;
            // selectedItem is kept because ThrowItem needs it.
            SetHighlight(selectedItem, false);
        }
    } else {
        LevelData* level = CurrentLevel();
        const Tasks* task = level ? level->CurrentTask() : nullptr;
        // A current task with its hint on keeps the selected item lit even when the target is out
        // of reach.
        if (!(task && task->taskOnHint)) SetHighlight(selectedItem, false);
        currentTarget.Reset();
    }
    SetActive(pickButton, false);
}

void ObjectPicker::InteractWithObject(platform::SceneObject* object) {
    // The school's inspectable props, switches, drawers, cabinets and doors have
    // no reaction to the cat yet.
    (void)object;
}

// The selection, target and held-item handles are not listed, as they are run-time state filled in
// by the methods above.
void ObjectPicker::Register(platform::ContentRegistry& registry) {
    registry.Register<ObjectPicker>("ObjectPicker")
        .Field("rayDistance", &ObjectPicker::rayDistance)
        .Field("rayLayer", &ObjectPicker::rayLayer)
        .Field("wallLayer", &ObjectPicker::wallLayer)
        .Field("handPosition", &ObjectPicker::handPosition)
        .Field("interactionDistance", &ObjectPicker::interactionDistance)
        .Field("pickButton", &ObjectPicker::pickButton)
        .Field("tapThreshold", &ObjectPicker::tapThreshold)
        .Field("maxHoldTime", &ObjectPicker::maxHoldTime)
        .Op("ThrowItem", &ObjectPicker::ThrowItem)
        .Op("ResetState", &ObjectPicker::ResetState)
        .Op("HighlightInteractable", &ObjectPicker::HighlightInteractable);
}

}  // namespace tabby
