// The cat's paw and throw: shows the model of the carried item in the paw, and
// on the throw button turns the real item into a projectile with one impulse,
// at the target in front of the cat or along a fixed angle.
#pragma once

#include "core/GameLayer.h"

#include <glm/glm.hpp>
#include "core/GameTypes.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class ContentRegistry;
class CharacterController;
class Rigidbody;
class Transform;
}  // namespace platform

namespace tabby {

class ObjectPicker;
class PickableItemNew;

class ThrowObject : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;

    // Elevation and impulse of a throw at a target (degrees; N·s), whatever the
    // thrower's own values.
    static constexpr float kTargetedAngle = 20.0f;
    static constexpr float kTargetedForce = 9.0f;

    // The real item to throw, set by the pick-up.
    ObjectHandle throwablePrefab;
    // The launch point: its position, rotation, forward and up drive the throw
    // and the arc.
    ObjectHandle throwPoint;
    float throwForce = 15.0f;  // N·s of an untargeted throw; also the arc's launch speed for 1 kg
    platform::Handle<platform::CharacterController> tpController;
    float throwAngle = 45.0f;  // degrees of elevation of an untargeted throw

    // The models shown in the paw, one per kind of item.
    ObjectHandle inHandBurger, inHandBook, inHandPaperBall, inHandDiscoBall, inHandBeehive, inHandWaterBottle,
        inHandKetchupBottle, inHandCube, inHandTriangle, inHandCalculator, inHandGeometryBox, inHandGlobe,
        inHandPurpleBottle, inHandDustbin, inHandBanana, inHandPlunger, inHandFartBomb, inHandChalkPowder,
        inHandSpoon, inHandScrewdriver, inHandFireCracker, inHandSoap, inHandGlue, inHandConfetti,
        inHandChestKey;
    // Colour variants of the bottle that no kind selects.
    ObjectHandle inHandPinkBottle, inHandGreenBottle, inHandYellowBottle, inHandRedBottle;

    ObjectHandle handObject;  // the model now selected
    PickableTypes currentPickable = PickableTypes::Burger;
    platform::Handle<ObjectPicker> picker;
    // The offer volume of the carried item; the held-item reset returns the item
    // through it.
    platform::Handle<PickableItemNew> pickableItemNew;

    void Awake() override;
    void Start() override;

    // Selects the paw model of a kind; None and unknown kinds change nothing.
    void SetThrowablePrefab(PickableTypes type);
    // The paw model a kind shows (Burger's for the tutorial burger); nullptr for
    // None and unknown kinds.
    ObjectHandle* HandModelFor(PickableTypes type);
    void ActivateHandObject();
    void DeActivateHandObject();
    void SetPickableToNull() { currentPickable = PickableTypes::None; }
    void SetHandobjectToNull() { handObject.Reset(); }

    // The throw button.
    void Throw();
    // One impulse: at `target` at 20 degrees and 9 N·s, else along the launch
    // point's forward at `angle` degrees and `force`. A dustbin also tumbles.
    void ThrowItem(platform::Rigidbody* rb, platform::Transform* point, platform::Transform* target,
                   float angle, float force, PickableTypes thrownKind);
    // Where a throw at this target aims: the middle of its body (its first solid collider), else its
    // origin.
    static glm::vec3 AimPoint(const platform::Transform& target);
    // The impulse ThrowItem gives (N·s, world).
    static glm::vec3 ThrowImpulse(const platform::Transform& point, const platform::Transform* target,
                                  float angle, float force);
    // Ends the in-flight window of a throw.
    void DisableCheck();
    void DisableTrail();

    // The target a throw now would fly at: the one the cat's detection cone
    // holds at this moment, as the level controller picks it (none: straight out).
    platform::Transform* NearestTarget() const;

  private:
    platform::Routine SpawnTrashfromDustbin(ObjectHandle thrownObject);
};

}  // namespace tabby
