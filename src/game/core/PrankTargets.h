// What the prank props ask of the characters they catch: a kid (its hit reaction answers) and Miss Krumb
// (her brain answers). The props sit above core and reach the characters only through these.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>

namespace tabby {

class KidPrankTarget {
  public:
    virtual ~KidPrankTarget() = default;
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
    // Back to its round once a trap is gone: the water cover off and the walking loop restarted.
    virtual void HandBackFromPrank() = 0;
};

class TeacherPrankTarget {
  public:
    virtual ~TeacherPrankTarget() = default;
    // Her model: the animator and the hit box.
    virtual platform::SceneObject* PrankModel() = 0;
    // Under an ability (disco ball, bee hive...): scratches do not reach her then.
    virtual bool UnderAbility() const = 0;
    // She already has a cause to chase (a prank's, or a kid's slap): a kid does not dare slap her then.
    virtual bool OnTheWarpath() const = 0;
    // The cat's scratch (or a kid's slap): she stops where she is with a cause to chase.
    virtual void ScratchedHalt() = 0;
    // Slips: on water, and on pencils (as on a banana).
    virtual void SlipInPuddle(platform::SceneObject* slipPos) = 0;
    virtual void SlipOnPencils(platform::SceneObject* slipPos) = 0;
};

// The first component of `object` or of its subtree (the object first) that is an `I`; nullptr when none.
template <class I>
I* FindPrankTarget(platform::SceneObject& object) {
    for (auto& c : object.components())
        if (auto* i = dynamic_cast<I*>(c.get())) return i;
    for (auto* child : object.children())
        if (I* i = FindPrankTarget<I>(*child)) return i;
    return nullptr;
}

// The first `I` on `object` or among its parents.
template <class I>
I* FindPrankTargetAbove(platform::SceneObject& object) {
    for (platform::SceneObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* i = dynamic_cast<I*>(c.get())) return i;
    return nullptr;
}

}  // namespace tabby
