// What the cafeteria's hitters (thrown food, a ketchup runner's slaps) share: which kid a contact is, and
// knocking it over as a rag doll and standing it up again where it fell.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Collider;
}

namespace tabby {

class KidHitReaction;

class KidKnockOver {
  public:
    // The kid whose body `other` is (tag "KidAI", its reactions below it), unless that kid is slapping
    // itself just now (its own slap volume shown); nullptr otherwise.
    static KidHitReaction* HitKid(platform::Collider& other);
    // The kid's bones handed to physics: walk, animator and body off.
    static void Ragdoll(KidHitReaction& kid);
    // After the next physics step, the kid's body capsule goes off too (it would hold the bones up).
    static platform::Routine DisableCapsuleAfterStep(platform::Handle<KidHitReaction> kid);
    // `seconds` later the kid stands up where it lies, if its root is still in the scene; it is not
    // restarted.
    static platform::Routine StandUpAfter(platform::Handle<KidHitReaction> kid, float seconds);
};

}  // namespace tabby
