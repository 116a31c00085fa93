// A kid's reactions as the rest of the game sees them: what the level controller's blasts, dances and food
// fight, the cat's thrown items, the prank props and the teacher's catch ask of a kid. The kids subsystem
// implements them on each kid's model.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace tabby {

class KidReactions : public platform::Component {
  public:
    // A thrown item hit the kid (a disco ball or a bee hive play their own reaction).
    virtual void OnHitReactionKid(bool isDiscoBall, bool isBeeHive) = 0;
    // The reactions of the items that have their own.
    virtual void OnKetchupHitReaction() = 0;
    virtual void MoveKidToBananaSlipPosition() = 0;
    virtual void MakeKidCount() = 0;
    virtual void KidPlungerHit() = 0;
    virtual void KidFartBombReaction() = 0;
    virtual void KidSneezeReaction() = 0;
    virtual void OnColorBottleHit() = 0;
    // What a hit tells the kid's walking loop: ketchup on its face; it is out of the food queue.
    virtual void MarkKetchupHit() = 0;
    virtual void LeaveQueue() = 0;
    // Any other item thrown at the kid: a rag doll pushed by `force` (N·s, up and back), put back together
    // and onto its round again by ReassembleAfterThrow.
    virtual void ThrowAsRagdoll(float force) = 0;
    virtual void ReassembleAfterThrow() = 0;
    // The level controller's crowd scenes.
    virtual void DanceIndiaDance() = 0;
    virtual void OnMicrowaveBlastReaction() = 0;
    virtual void OnSodaBlast() = 0;
    virtual void OnSandTubBlastReaction() = 0;
    virtual void StartFoodFight() = 0;
    virtual void RestartAfterRagDollEffect() = 0;
    // Back to the kid's own round after the teacher put it down.
    virtual void RestartKidAI() = 0;

    // The prank props' side of the kid (a prop finds it on the kid's root or below with
    // GetComponentInChildren<KidReactions>(true)).
    // The kid's model (the object with its animator), and its root (tag "KidAI").
    virtual platform::SceneObject* PrankModel() = 0;
    virtual platform::SceneObject* PrankRoot() = 0;
    // Slapped by the cat's paw or by another kid.
    virtual void PrankSlap() = 0;
    // Slips: sliding to `slipPos` on water or pencils, on the spot on a banana peel.
    virtual void SlipInPuddle(platform::SceneObject* slipPos) = 0;
    virtual void SlipOnPencils(platform::SceneObject* slipPos) = 0;
    virtual void SlipOnBanana() = 0;
    // A trap's lure: the kid leaves its round and walks, distracted, to `where` at `speed` m/s.
    virtual void WalkDistractedTo(const glm::vec3& where, float speed) = 0;
    // Where the kid stands and what it does, for the gather volumes: in the cafeteria, in the play area,
    // dancing alone.
    virtual bool InCafe() const = 0;
    virtual bool InPlayArea() const = 0;
    virtual bool SoloDancing() const = 0;
    // The rocking horse's crowd: the kids that go to laugh are held like kids in a puddle; the confetti
    // launcher's and the soaped slide's chosen kid dances.
    virtual void MarkInWaterPuddle() = 0;
    virtual void MarkDancing() = 0;
    // A blast throws the kid: its shadow off, a rag doll whose hips take `hipsImpulse` (N·s, world), its
    // walk and animator off, the capsule off after the next physics step. The prop's reset brings it back
    // with RestartAfterRagDollEffect.
    virtual void ThrowByBlast(const glm::vec3& hipsImpulse) = 0;
    // A soda can knocks the kid over along `direction` (a unit vector, every bone pushed the same).
    virtual void ThrowBySodaCan(const glm::vec3& direction) = 0;
    // Back to its round once a trap is gone: the water cover off and the walking loop restarted.
    virtual void HandBackFromPrank() = 0;
    // The play area's rides and throws.
    // Pulled onto the glued ride: moved to `seat`, turned to `facing`, and flailing there.
    virtual void MoveKidToSeeSawPosition(platform::SceneObject* seat, platform::SceneObject* facing) = 0;
    // Taken into the loaded confetti castle, which goes off a second later.
    virtual void MoveKidToConfettiBlastPosition() = 0;
    // Thrown by a prop as a rag doll as a blast throws it, but every bone launched along the kid's facing
    // and up. ReassembleAfterThrow puts the kid together again.
    virtual void TumbleAsRagdoll(float forwardForce, float upwardForce) = 0;
};

}  // namespace tabby
