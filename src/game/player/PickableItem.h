// A throwable item: the pick-up into the cat's paw and the drop at the throw,
// the break of breakable items, and its contacts, which its contact handler
// (player/PickableItemImpact.h) judges.
#pragma once

#include "core/GameLayer.h"
#include "core/HintTarget.h"

#include "core/GameTypes.h"
#include "core/Tasks.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace platform {
class ContentRegistry;
class Collider;
class MeshShape;
class Outline;
struct Collision;
}  // namespace platform

namespace tabby {

class LevelData;
class LevelManager;
class PickableItemNew;

class PickableItem : public HintTarget {
  public:
    platform::Outline* HintOutline() const override { return effect.Get(); }
    bool Offers(PickableTypes type) const override;
    static void Register(platform::ContentRegistry& registry);
    // Seconds a hit kid lies as a rag doll before it gets up.
    static constexpr double kRagdollSeconds = 4.0;
    // Seconds after a ketchup, plunger or fart-bomb hit before its task counts.
    static constexpr float kTaskDelaySeconds = 5.0f;

    ItemsEnums itemName = ItemsEnums::None;
    // The item can be picked only while this object is active.
    platform::Handle<platform::SceneObject> dependencyItemToCheck;
    bool isRayCasted = true;
    bool isWithinRange = false;
    bool shouldTurnOffObject = false;
    // The outline highlight; off when the item is created, except on the
    // tutorial's item.
    platform::Handle<platform::Outline> effect;
    // Armed by the drop at a throw; spent by the first impact of a breakable
    // kind.
    bool isBreakItem = false;
    platform::Handle<platform::SceneObject> originalParent;
    // Set by the throw, cleared by the impact handling.
    bool isThrownByPlayer = false;
    bool isBreakable = false;
    // Thrown by an ability: the teacher is hit without a chase.
    bool isAbility = false;
    float scatterForce = 1.0f;                    // scale of the break's scatter impulse
    glm::vec3 scatterRange{0.05f, 0.05f, 0.05f};  // N·s: half-range per axis of each shard's impulse
    platform::Handle<platform::MeshShape> parentRenderer;
    platform::Handle<platform::Collider> parentColliders;
    // A task check is pending for this item.
    bool checkTask = false;
    float throwForce = 7.0f;
    // The trail shown for 0.5 s after a throw.
    platform::Handle<platform::SceneObject> trailRenderer;
    bool isTaskItem = false;
    platform::Handle<LevelManager> levelManager;
    platform::Handle<PickableItemNew> pickableItemNew;
    glm::vec3 scaleBeforePick{1.0f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    void PickUpItem(platform::SceneObject* handPosition);
    void DropItem();
    bool CanPickUp() const;
    bool CanPickedUp() const { return true; }
    void ResetScale();
    void ActiveCollider();
    void DisableColliders();
    void ScatterItem();
    void ReturnToPos();
    void Disable();

    // The delayed task steps of ketchup, fart bomb and plunger hits, and the task
    // changes they share.
    void KetchUpTaskDelay();
    void FartBombTaskDelay();
    void PlungerTaskDelay();
    void ChangeTask();
    void CheckLevelComplete();
    void TaskComplete();

    // Kinds that break on their first impact after a throw.
    static bool IsBreakableKind(ItemsEnums name);

  private:
    // The contact handler (player/PickableItemImpact.h) works on the item's own state.
    friend class PickableItemImpact;
    void Break();
    void DelayedTaskStep(TaskKind kind);
    void DisableIn(float seconds);
    LevelData* Level() const;
    PickableTypes OfferKind() const;
    // Whether the item was on the move (thrown, falling, rolling) as the physics step began: a kid that
    // walks into an item lying still has not been hit by it.
    bool movingBeforeStep_ = false;
    // Set off by a kid walking into it where it lay, until it lies still again: a rolling item a kid
    // kicked is no more a hit than the kick was.
    bool kickedByKid_ = false;
};

}  // namespace tabby
