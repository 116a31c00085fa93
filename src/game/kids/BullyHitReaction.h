// The cafeteria's bully: hit by anything the cat throws (on his level, by anything that touches a kid), he
// starts the food fight, throws food at the cafeteria kids from where he stands while it lasts, and his
// girls run off.
#pragma once

#include "core/GameLayer.h"

#include "core/PropReactions.h"
#include "platform/routine/DelayedCall.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace platform {
class ContentRegistry;
class Animator;
}  // namespace platform

namespace tabby {

class LevelManager;

class BullyHitReaction : public BullyReactions {
  public:
    static void Register(platform::ContentRegistry& registry);
    using ObjectHandle = platform::Handle<platform::SceneObject>;
    using ObjectList = std::vector<ObjectHandle>;

    // Food shown in hand and the food thrown, in the same order.
    ObjectList inHandItems, throwFoodItems;
    platform::Handle<platform::Animator> anim;  // his own, taken at start when not set
    ObjectList kids;                            // the girls around him, each with her BullyGirlHandler
    ObjectHandle directionAI;                   // whom the food is thrown at
    int inHandItemIdx = 0;
    ObjectHandle throwPoint;  // where thrown food starts
    platform::Handle<LevelManager> _levelManager;

    void Start() override;

    void OnHitReaction() override;
    // One round of his food fight: turn to a random cafeteria kid, wind up, and throw after a while.
    void BullyFoodFight();

    // Animation events.
    void TurnOnFoodItem();
    void PlayFoodThrowAnimation();
    void TurnOffRootMotion();
    void FoodFightTaskDelay();

  private:
    // The object that turns to face the target: the bully's root (tag "Bully"), else his own.
    platform::SceneObject& Body() const;
    void TurnOffFoodItems();
    platform::DelayedCall throwCall_;  // the throw after the wind-up
};

}  // namespace tabby
