// A kid's reactions as the rest of the game sees them: what the level controller's blasts, dances and food
// fight, the cat's thrown items and the teacher's catch ask of a kid. The kids subsystem implements them on
// each kid's model.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"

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
};

}  // namespace tabby
